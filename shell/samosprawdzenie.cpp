#include "samosprawdzenie.h"

#include "bledy_okien.h"
#include "czcionki.h"
#include "komunikat_bledu.h"
#include "ksiazki_pomocy.h"
#include "magazyn.h"
#include "silnik_wydrukow.h"
#include "tlumaczenia_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace powloka {

namespace {

bool Wypisz(std::FILE* wyjscie, bool dobrze, const QString& tekst) {
  std::fprintf(wyjscie, "%s %s\n", dobrze ? "[ok]  " : "[BŁĄD]", tekst.toUtf8().constData());
  return dobrze;
}

} // namespace

int Samosprawdzenie(const QString& katalogDanych, std::FILE* wyjscie) {
  bool wszystko = true;

  const QString projekty = wydruki::KatalogProjektowDomyslny();
  for (const QString& plik : {wydruki::PlikProjektuWydrukow, wydruki::PlikProjektuWydrukowPorown}) {
    const QString sciezka = QDir(projekty).filePath(plik);
    const bool jest = QFileInfo(sciezka).isReadable();
    wszystko &= Wypisz(
        wyjscie, jest,
        jest ? QStringLiteral("projekt wydruków: %1").arg(sciezka)
             : QStringLiteral("brak projektu wydruków \"%1\" (szukano w %2)").arg(plik, projekty));
  }

  const QStringList foldery = FolderyKsiazek(QCoreApplication::applicationDirPath());
  for (const TKsiazka k : {TKsiazka::Pomoc, TKsiazka::Samouczek, TKsiazka::Literatura}) {
    const TOpisKsiazki& opis = OpisKsiazki(k);
    const QString folder = ZnajdzKsiazke(opis, foldery);
    wszystko &=
        Wypisz(wyjscie, !folder.isEmpty(),
               folder.isEmpty() ? QStringLiteral("brak pliku pomocy \"%1\" (szukano w: %2)")
                                      .arg(opis.Nazwa, foldery.join(QStringLiteral(", ")))
                                : QStringLiteral("plik pomocy \"%1\": %2").arg(opis.Nazwa, folder));
  }

  const auto czcionki = grafika::ZarejestrujCzcionki();
  wszystko &= Wypisz(wyjscie, czcionki.Ok(),
                     czcionki ? QStringLiteral("czcionki \"%1\" i \"%2\" zarejestrowane")
                                    .arg(grafika::CzcionkaSymboli, grafika::CzcionkaTekstu)
                              : podstawa::TekstBleduOkna(czcionki.Blad()));

  const auto tlumaczenia = WczytajTlumaczeniaQt();
  wszystko &=
      Wypisz(wyjscie, tlumaczenia.Ok(),
             tlumaczenia ? QStringLiteral("tłumaczenia Qt: %1").arg((*tlumaczenia)->filePath())
                         : podstawa::TekstBleduOkna(tlumaczenia.Blad()));

  const auto magazyn = kartoteka::OtworzMagazyn(katalogDanych, {.PelneSprawdzenie = true});
  wszystko &= Wypisz(wyjscie, magazyn.Ok(),
                     magazyn ? QStringLiteral("katalog danych: %1").arg(katalogDanych)
                             : podstawa::TekstBleduOkna(magazyn.Blad()));
  return wszystko ? 0 : 1;
}

} // namespace powloka
