// Screenshots of the two transit windows for a person with a long name and
// an unknown birth time: zrzuty_tranzytow FOLDER (run under a real window
// manager to see the frames; offscreen gives the client area only).
#include "czas.h"
#include "czcionki.h"
#include "okno_kalendarza.h"
#include "okno_wykresu_tranzytowego.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char** argv) {
  QApplication aplikacja(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "Użycie: zrzuty_tranzytow KATALOG\n");
    return 2;
  }
  (void)grafika::ZarejestrujCzcionki();
  const QDir cel(QString::fromLocal8Bit(argv[1]));
  QTemporaryDir dane;
  kartoteka::TOpcjeMagazynu opcje;
  opcje.Zasiej = false;
  auto mag = kartoteka::OtworzMagazyn(dane.filePath("dane"), opcje);
  if (!mag) {
    std::fprintf(stderr, "%s\n", mag.Blad().Komunikat.c_str());
    return 1;
  }
  wykres::TDaneKosmotypuUrodz u;
  u.Nazwa = "Aleksandra Bożena Konstancja Wierzchosławska-Szczebrzeszyńska";
  u.Miejsce = "Szczebrzeszyn";
  u.DataCzas = obliczenia::ZakodujDateCzas({1980, 5, 17});
  u.CzasNieznany = true;
  u.PrzesGMT = 120;
  u.Dlug = -1357;
  u.Szer = 3042;
  const tranzyty::TStrefaMiejsca strefa{tranzyty::TStrefaMiejsca::RegulyPolskie, {}, 120};
  const double teraz = obliczenia::ObliczMJD(21, 4, 2027, 10.0);

  tranzyty::okna::TFormWykresTranzytowy wykres(mag->get(), {});
  const auto s = wykres.Przygotuj(
      tranzyty::okna::TranzytyNadMiejscemUrodzenia(u, strefa, wykres::UstawieniaDomyslne()), teraz);
  if (!s) {
    std::fprintf(stderr, "%s\n", s.Blad().Komunikat.c_str());
    return 1;
  }
  wykres.show();
  (void)QTest::qWaitForWindowExposed(&wykres);
  QTest::qWait(500);
  wykres.screen()->grabWindow(0).save(cel.filePath("kosmotyp_tranzytowy.png"));

  tranzyty::okna::TUslugiKalendarza uslugi;
  uslugi.Magazyn = mag->get();
  uslugi.Teraz = [teraz] { return teraz; };
  tranzyty::okna::TFormKalendarzTranzytow kalendarz(uslugi);
  kalendarz.show();
  kalendarz.Przygotuj({u, strefa, wykres::UstawieniaDomyslne()});
  QSignalSpy gotowe(kalendarz.Wyszukiwanie, &tranzyty::TSzukanieWTle::Gotowe);
  if (kalendarz.Wyszukiwanie->Trwa())
    gotowe.wait(30000);
  (void)QTest::qWaitForWindowExposed(&kalendarz);
  QTest::qWait(500);
  kalendarz.screen()->grabWindow(0).save(cel.filePath("kalendarz_tranzytow.png"));
  return 0;
}
