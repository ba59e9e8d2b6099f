// Opens the natal and the comparison window on a data directory, hovers over
// a few symbols and saves what the screen shows, the interpretation files and
// the drawings. Usage: pokaz_okna DANE ZRZUTY (under Xvfb for the hints).
#include "czcionki.h"
#include "magazyn.h"
#include "obraz_wykresu.h"
#include "okno_czytania.h"
#include "okno_podpowiedzi.h"
#include "okno_wykresu_porown.h"
#include "okno_wykresu_urodz.h"
#include "trafienia.h"
#include "urodzenia.h"

#include <QApplication>
#include <QPushButton>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <cstdio>

namespace {

// Wraps przyklady::Osoba and only adds the unknown-time flag.
wykres::TDaneKosmotypuUrodz Osoba(const char* nazwa, const char* miejsce, int r, int m, int d,
                                  int g, int min, bool znany, int przes, int dlug, int szer) {
  wykres::TDaneKosmotypuUrodz o =
      przyklady::Osoba(nazwa, miejsce, r, m, d, g, min, przes, dlug, szer);
  o.CzasNieznany = !znany; // the clock time stays as given
  return o;
}

// Set by main from the second argument before the first screenshot is taken.
QDir Zrzuty;

// Runs pending events and waits 250 ms so repaints and hover hints show first; under xcb it grabs
// the whole screen so separate top-level windows such as the hint appear, elsewhere only the
// widget renders itself.
void Zrzut(QWidget& okno, const char* nazwa) {
  QCoreApplication::processEvents();
  QTest::qWait(250);
  QPixmap obraz;
  if (QGuiApplication::platformName() == QLatin1String("xcb"))
    obraz = okno.screen()->grabWindow(0);
  else
    obraz = okno.grab();
  obraz.save(Zrzuty.filePath(QString::fromLatin1(nazwa) + ".png"));
}

// Picks dot or symbol rectangle i, scales it to an image of size s and returns its centre, where a
// hover is then sent.
template <class K, class S>
QPoint Srodek(const K& kropki, const S& symbole, int i, bool kropka, QSize s) {
  return okna::PudelkoWPikselach(kropka ? kropki[i] : symbole[i], s).center();
}

// The reading window ("Czytaj") beside its chart, its first screen.
void CzytajIZrzuc(okna::TOknoWykresu& okno, const char* nazwa) {
  // The button is found by object name; when no reading window opens, Czytanie returns null and
  // nothing is saved.
  QTest::mouseClick(okno.findChild<QPushButton*>("ButtonCzytajInterpretacje"), Qt::LeftButton);
  okna::TFormCzytaj* c = okno.Czytanie();
  if (!c)
    return;
  (void)QTest::qWaitForWindowExposed(c);
  c->raise();
  c->activateWindow();
  Zrzut(*c, nazwa);
  c->close();
}

} // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Returns 2 for a bad command line or unloaded fonts, and 1 when the store or a chart fails.
  if (argc < 3 || !grafika::ZarejestrujCzcionki()) {
    std::fprintf(stderr, "pokaz_okna DANE ZRZUTY\n");
    return 2;
  }
  Zrzuty = QDir(QString::fromLocal8Bit(argv[2]));
  Zrzuty.mkpath(".");
  auto magazyn = kartoteka::OtworzMagazyn(QString::fromLocal8Bit(argv[1]));
  if (!magazyn) {
    std::fprintf(stderr, "%s\n", magazyn.Blad().Komunikat.c_str());
    return 1;
  }
  const auto opisy = interpretacja::ZrodloZMagazynu(**magazyn);
  // wybor and plik are captured by reference by the print choices and the file dialog below, so
  // main sets them before each save call and no dialog ever waits for input.
  int wybor = 1;
  QString plik;
  okna::TDrukWykresow druk;
  druk.WybierzWykresUrodz = [&](QWidget*) { return wybor; };
  druk.WybierzWykresPorown = [&](QWidget*) { return wybor; };
  okna::TDialogiWykresu dialogi{
      [&](QWidget*, const okna::TZapytaniePliku&) {
        return okna::TWybranyPlik{plik, 0};
      },
      [](QWidget*, const QString& k) { std::fprintf(stderr, "komunikat: %s\n", qPrintable(k)); },
      {},
      {}};

  const auto jan = Osoba("Jan Kowalski", "Kraków", 1980, 5, 17, 14, 25, true, 120, -1197, 3004);
  const auto anna = Osoba("Anna Maria Wiśniewska-Szczepańska", "Gdańsk", 1983, 11, 2, 6, 5, true,
                          60, -1119, 3261);
  const auto bez = Osoba("Konstanty Ildefons Gałczyński-Wielkopolski z Przybyszewic Dolnych",
                         "Szczebrzeszyn", 1975, 11, 2, 0, 0, false, 60, -1370, 3043);

  okna::TFormWykresUrodz u(opisy, druk, dialogi);
  if (!u.Przygotuj(jan))
    return 1;
  u.show();
  (void)QTest::qWaitForWindowExposed(&u);
  Zrzut(u, "urodz");
  // Obraz(1) is the wheel image; index 1 is hovered first on its dot, then on its symbol.
  auto* kolo = u.Obraz(1);
  u.ImageWykresKolowyMouseMove(
      Srodek(u.ProstokatyKropek(), u.ProstokatySymboli(), 1, true, kolo->size()));
  Zrzut(u, "urodz_kropka_slonca");
  u.ImageWykresKolowyMouseMove(
      Srodek(u.ProstokatyKropek(), u.ProstokatySymboli(), 1, false, kolo->size()));
  Zrzut(u, "urodz_znak_slonca");
  // Hovers the grid cell of the first shown aspect among slots 1..90; the grid has 13 columns and
  // 14 rows, with point 15 drawn in row 14, so pair 1–2 is hovered at 0.5/13 of the width and
  // 1.5/14 of the height.
  for (int slot = 1; slot <= 90; ++slot)
    if (u.Pokazane()[slot].Rodzaj >= 0) {
      const auto para = wykres::ParaSlotuWykresu(slot);
      const int wiersz = para.B == 15 ? 14 : para.B;
      auto* siatka = u.Obraz(2);
      u.ImageTabelaAspektowMouseMove(QPoint(int((para.A - 0.5) * siatka->width() / 13.0),
                                            int((wiersz - 0.5) * siatka->height() / 14.0)));
      break;
    }
  Zrzut(u, "urodz_aspekt");
  CzytajIZrzuc(u, "czytanie_urodz");
  plik = Zrzuty.filePath("interpretacja_urodz.txt");
  u.ZapiszInterpretacje();
  // Six drawing choices in three formats give 18 natal files; the comparison loop below gives
  // nine.
  for (wybor = 1; wybor <= 6; ++wybor)
    for (const char* rozszerzenie : {"bmp", "png", "svg"}) {
      plik = Zrzuty.filePath(QStringLiteral("rysunek_urodz_%1.%2").arg(wybor).arg(rozszerzenie));
      u.ZapiszWykres();
    }
  u.hide();

  // The same window is reused for the person without a birth time.
  if (!u.Przygotuj(bez))
    return 1;
  u.show();
  (void)QTest::qWaitForWindowExposed(&u);
  Zrzut(u, "urodz_bez_godziny");
  CzytajIZrzuc(u, "czytanie_bez_godziny");
  plik = Zrzuty.filePath("interpretacja_bez_godziny.txt");
  u.ZapiszInterpretacje();
  u.hide();

  okna::TFormWykresPorown p(opisy, druk, dialogi);
  if (!p.Przygotuj(jan, anna))
    return 1;
  p.show();
  (void)QTest::qWaitForWindowExposed(&p);
  Zrzut(p, "porown");
  CzytajIZrzuc(p, "czytanie_porown");
  auto* kp = p.Obraz(1);
  p.ImageWykresKolowyMouseMove(
      Srodek(p.ProstokatyKropek(), p.ProstokatySymboli(), 1, false, kp->size()));
  Zrzut(p, "porown_znak_slonca_a");
  // Prints whether the hint is visible and its first 60 characters, since an offscreen run may not
  // capture it.
  std::fprintf(stderr, "podpowiedz: %d %s\n", int(p.Podpowiedz()->isVisible()),
               qPrintable(p.Podpowiedz()->text().left(60)));
  p.ImageWykresKolowyMouseMove(
      Srodek(p.ProstokatyKropek(), p.ProstokatySymboli(), 14, true, kp->size()));
  Zrzut(p, "porown_kropka_ksiezyca_b");
  // Entry 1 of the comparison list is hovered at its cell in the 13 by 13 grid: column PunktB, row
  // PunktA; PunktB 0 means the list is empty and the step is skipped.
  const auto w = p.ListaAspektowPorown()[1];
  if (w.PunktB != 0) {
    auto* s = p.Obraz(2);
    p.ImageTabelaAspektowPorownMouseMove(QPoint(int((w.PunktB + 0.5) * s->width() / 13.0),
                                                int((w.PunktA + 0.5) * s->height() / 13.0)));
    Zrzut(p, "porown_aspekt");
  }
  plik = Zrzuty.filePath("interpretacja_porown.txt");
  p.ZapiszInterpretacje();
  for (wybor = 1; wybor <= 3; ++wybor)
    for (const char* rozszerzenie : {"bmp", "png", "svg"}) {
      plik = Zrzuty.filePath(QStringLiteral("rysunek_porown_%1.%2").arg(wybor).arg(rozszerzenie));
      p.ZapiszWykres();
    }
  p.hide();
  // The comparison is rebuilt with the person without a birth time as the first partner.
  if (!p.Przygotuj(bez, anna))
    return 1;
  p.show();
  (void)QTest::qWaitForWindowExposed(&p);
  Zrzut(p, "porown_bez_godziny");
  return 0;
}
