// Not a test: opens the "Solariusz", "Lunariusz" and "Progresje" windows on
// a fresh data folder for a person with a long name (and once without a
// birth time) and saves what the screen shows, window manager included.
//
//   QT_QPA_PLATFORM=xcb DISPLAY=:17 pokaz_powrotow KATALOG_WYJSCIA
#include "czcionki.h"
#include "magazyn.h"
#include "okno_powrotu.h"
#include "okno_progresji.h"
#include "przesuniecie_chwili.h"
#include "wspolne_powrotow.h"
#include "zrodlo_opisow.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every window gets the same long name, so the shots show how each layout copes with it. Passing
// false gives the person with no birth time.
wykres::TDaneKosmotypuUrodz Osoba(bool czasZnany) {
  return powroty::testy::Osoba(czasZnany, "Maria Magdalena Konstancja Aleksandrowicz-Wielopolska");
}

// The window is shown, then the code waits for it to be exposed and 600 ms more. It grabs the
// whole screen (window 0), frame included, and hides the window so the next shot shows only the
// next one. A timed-out wait still leads to a shot.
void Zrzut(QWidget& okno, const QString& plik) {
  okno.show();
  (void)QTest::qWaitForWindowExposed(&okno);
  QTest::qWait(600);
  okno.screen()->grabWindow(0).save(plik);
  okno.hide();
}

} // namespace

// Exit codes: 2 when the output folder argument is missing or the fonts fail to register, 1 when
// the store cannot open or any window fails to prepare, and 0 after all six shots.
int main(int argc, char** argv) {
  QApplication aplikacja(argc, argv);
  if (argc < 2 || !grafika::ZarejestrujCzcionki())
    return 2;
  const QDir wyjscie(QString::fromLocal8Bit(argv[1]));
  // The data folder lies inside a temporary directory that is removed on exit, so every run starts
  // empty.
  QTemporaryDir tmp;
  auto mag = kartoteka::OtworzMagazyn(tmp.filePath("dane"));
  if (!mag)
    return 1;
  const auto opisy = interpretacja::ZrodloZMagazynu(**mag);
  const strefy::TDialogiStref bezPytan = strefy::DialogiBezPytan();
  const double dzien = 61406.0; // 2027-01-01
  // The second pass adds "_bez_godziny" to its file names. All three windows are built anew in
  // each pass.
  for (const bool czasZnany : {true, false}) {
    const QString przyrostek = czasZnany ? QString() : QStringLiteral("_bez_godziny");
    powroty::TFormPowrot solariusz(powroty::TRodzajPowrotu::Solariusz, **mag, opisy, {},
                                   okna::DialogiStandardowe(), bezPytan);
    auto z = powroty::ZadanieNaDzien(powroty::TRodzajPowrotu::Solariusz, Osoba(czasZnany), dzien);
    // With a known birth time the solar return is laid out within the natal chart, and without one
    // it stands alone.
    z.Uklad = czasZnany ? powroty::TUkladPowrotu::WUrodzeniowym : powroty::TUkladPowrotu::Sam;
    if (!solariusz.Przygotuj(z))
      return 1;
    Zrzut(solariusz, wyjscie.filePath("solariusz" + przyrostek + ".png"));
    powroty::TFormPowrot lunariusz(powroty::TRodzajPowrotu::Lunariusz, **mag, opisy, {},
                                   okna::DialogiStandardowe(), bezPytan);
    if (!lunariusz.Przygotuj(
            powroty::ZadanieNaDzien(powroty::TRodzajPowrotu::Lunariusz, Osoba(czasZnany), dzien)))
      return 1;
    Zrzut(lunariusz, wyjscie.filePath("lunariusz" + przyrostek + ".png"));
    progresje::TFormProgresje progresje(**mag, opisy, {}, okna::DialogiStandardowe());
    progresje::TZadanieProgresji p;
    p.Osoba = Osoba(czasZnany);
    p.NaDzien = progresje::PoludnieDnia({2020, 5, 17}, 120);
    if (!progresje.Przygotuj(p))
      return 1;
    Zrzut(progresje, wyjscie.filePath("progresje" + przyrostek + ".png"));
  }
  return 0;
}
