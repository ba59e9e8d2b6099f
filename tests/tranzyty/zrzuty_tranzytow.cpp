// Screenshots of the two transit windows for a person with a long name and
// an unknown birth time: zrzuty_tranzytow FOLDER (run under a real window
// manager to see the frames; offscreen gives the client area only).
#include "czas.h"
#include "czcionki.h"
#include "okno_kalendarza.h"
#include "okno_wykresu_tranzytowego.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDir>
#include <QHelpEvent>
#include <QProgressBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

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

  tranzyty::TFormWykresTranzytowy wykres(**mag, {});
  const auto s = wykres.Przygotuj(
      tranzyty::TranzytyNadMiejscemUrodzenia(u, strefa, wykres::UstawieniaDomyslne()), teraz);
  if (!s) {
    std::fprintf(stderr, "%s\n", s.Blad().Komunikat.c_str());
    return 1;
  }
  wykres.show();
  (void)QTest::qWaitForWindowExposed(&wykres);
  QTest::qWait(500);
  wykres.screen()->grabWindow(0).save(cel.filePath("kosmotyp_tranzytowy.png"));

  tranzyty::TUslugiKalendarza uslugi;
  uslugi.Magazyn = mag->get();
  uslugi.Teraz = [teraz] { return teraz; };
  tranzyty::TFormKalendarzTranzytow kalendarz(uslugi);
  kalendarz.show();
  kalendarz.Przygotuj({u, strefa, wykres::UstawieniaDomyslne()});
  QSignalSpy gotowe(kalendarz.Wyszukiwanie, &tranzyty::TSzukanieWTle::Gotowe);
  if (kalendarz.Wyszukiwanie->Trwa())
    gotowe.wait(30000);
  (void)QTest::qWaitForWindowExposed(&kalendarz);
  QTest::qWait(500);
  kalendarz.screen()->grabWindow(0).save(cel.filePath("kalendarz_tranzytow.png"));

  // The hover of a list row, as the view shows it: the first row of a kind
  // (an aspect of an outer planet, a sign ingress, a station).
  const auto zapisz = [&](const char* plik) {
    QTest::qWait(700);
    kalendarz.screen()->grabWindow(0).save(cel.filePath(QString::fromLatin1(plik)));
  };
  const auto najedz = [&](auto pasuje, const char* plik) {
    for (int r = 0; r < kalendarz.Model->rowCount(); ++r) {
      if (!pasuje(kalendarz.Model->Wiersz(r)->Zdarzenie))
        continue;
      const QModelIndex i = kalendarz.Model->index(r, tranzyty::KolPunkt);
      kalendarz.Lista->scrollTo(i);
      QTest::qWait(300); // the scroll hides a hint shown before it
      const QPoint p = kalendarz.Lista->visualRect(i).center();
      // The cursor over the cell first: a hint leaves as the cursor leaves its cell.
      QCursor::setPos(kalendarz.Lista->viewport()->mapToGlobal(p));
      QTest::qWait(200);
      QHelpEvent podpowiedz(QEvent::ToolTip, p, kalendarz.Lista->viewport()->mapToGlobal(p));
      QApplication::sendEvent(kalendarz.Lista->viewport(), &podpowiedz);
      zapisz(plik);
      QToolTip::hideText();
      QTest::qWait(300);
      return;
    }
  };
  using prognozy::TRodzajZdarzenia;
  najedz(
      [](const prognozy::TZdarzenie& e) {
        return e.Rodzaj == TRodzajZdarzenia::Aspekt && e.Planeta >= 6;
      },
      "kalendarz_podpowiedz.png");
  najedz([](const prognozy::TZdarzenie& e) { return e.Rodzaj == TRodzajZdarzenia::Znak; },
         "kalendarz_podpowiedz_znak.png");
  najedz([](const prognozy::TZdarzenie& e) { return e.Rodzaj == TRodzajZdarzenia::Postoj; },
         "kalendarz_podpowiedz_postoj.png");

  // A year the zone rules cannot settle alone (several areas in 1941): the
  // times keep the birth's offset and are marked.
  kalendarz.EditOd->setDate(QDate(1941, 1, 1));
  kalendarz.EditDo->setDate(QDate(1941, 12, 31));
  kalendarz.Szukaj();
  if (kalendarz.Wyszukiwanie->Trwa())
    gotowe.wait(30000);
  zapisz("kalendarz_1941.png");

  // A century with the Moon: the progress a third of the way.
  kalendarz.EditOd->setDate(QDate(1950, 1, 1));
  kalendarz.EditDo->setDate(QDate(2049, 12, 31));
  kalendarz.CheckKsiezyc->setChecked(true);
  kalendarz.Szukaj();
  (void)QTest::qWaitFor([&] { return kalendarz.PasekPostepu->value() >= 30; }, 60000);
  kalendarz.screen()->grabWindow(0).save(cel.filePath("kalendarz_postep.png"));
  kalendarz.Przerwij();
  QSignalSpy anulowane(kalendarz.Wyszukiwanie, &tranzyty::TSzukanieWTle::Anulowane);
  if (kalendarz.Wyszukiwanie->Trwa())
    anulowane.wait(30000);
  kalendarz.close();

  // Saturn's loop of 2027–28 over a natal Sun at 24° Aries: three passes.
  wykres::TDaneKosmotypuUrodz w62;
  w62.Nazwa = "Katarzyna Małgorzata Przybyszewska-Dąbrowska";
  w62.Miejsce = "Warszawa";
  w62.DataCzas = obliczenia::ZakodujDateCzas({1962, 4, 14}, {8, 40});
  w62.PrzesGMT = 60;
  w62.Dlug = -1260;
  w62.Szer = 3134;
  uslugi.Teraz = [] { return obliczenia::ObliczMJD(1, 4, 2027, 10.0); };
  tranzyty::TFormKalendarzTranzytow petla(uslugi);
  petla.show();
  petla.Przygotuj({w62, strefa, wykres::UstawieniaDomyslne()});
  QSignalSpy gotowePetli(petla.Wyszukiwanie, &tranzyty::TSzukanieWTle::Gotowe);
  if (petla.Wyszukiwanie->Trwa())
    gotowePetli.wait(30000);
  petla.ComboPlaneta->setCurrentIndex(petla.ComboPlaneta->findData(7));
  petla.ComboPunkt->setCurrentIndex(petla.ComboPunkt->findData(1));
  QTest::qWait(500);
  petla.screen()->grabWindow(0).save(cel.filePath("kalendarz_petla_saturna.png"));
  petla.close();

  // The transit chart of a moment in 1941: its offset kept from the birth, marked.
  wykres.EditChwila->setDateTime(QDateTime(QDate(1941, 6, 1), QTime(12, 0)));
  wykres.PokazChwile();
  QTest::qWait(300);
  wykres.screen()->grabWindow(0).save(cel.filePath("kosmotyp_tranzytowy_1941.png"));
  return 0;
}
