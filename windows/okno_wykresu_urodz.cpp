/*
 * Builds the natal chart window on the chart-window base. The constructor places the header, a
 * sunken line and six image controls from the geometry table, sets their stacking order, then
 * hands the buttons and hover hints to the base. Przygotuj is the one path that computes and shows
 * a chart, shared by opening, the settings recompute and the card-index recompute. The hint
 * handlers and Interpretacja() read what the last RysujWykresy left in Rysowane_.
 */
#include "okno_wykresu_urodz.h"

#include "kontrolki.h"
#include "obraz_wykresu.h"
#include "plik_interpretacji.h"
#include "wykres_urodz.h"

#include <QFrame>

namespace okna {

namespace {

// Opens at 1300×950 (capped to the work area) on a 960×690 design surface; when a drawing is
// saved, slots 1..6 are offered through WybierzWykresUrodz.
const TOpisOknaWykresu Opis{
    QStringLiteral("FormWykresUrodz"),
    QStringLiteral("Kosmotyp urodzeniowy - najedź kursorem myszki na symbole w kosmotypie"),
    {540, 380},
    {1300, 950},
    {960, 690},
    {1300, 950},
    QStringLiteral("Pliki BMP (*.bmp)"),
    QStringLiteral("kosmotyp urodzeniowy"),
    grafika::TablicaRysunkowUrodz(),
    6,
    &TDrukWykresow::WybierzWykresUrodz};

// The controls at their design places (a label, an image: its position only;
// an image takes the size of its drawing).
constexpr podstawa::TMiejsce Geometria[] = {
    {"LabelNazwa", {18, 0, 0, 0}},
    {"LabelDataCzas", {18, 16, 0, 0}},
    {"LabelMiejsce", {330, 16, 0, 0}},
    {"Bevel2", {10, 40, 940, 2}},
    {"ImageTabelaPlanetWDomach", {16, 51, 0, 0}},
    {"ImageTabelaPlanetWZnakach", {226, 51, 0, 0}},
    {"ImageTabelaPlanet", {16, 168, 0, 0}},
    {"ImageTabelaDomow", {154, 168, 0, 0}},
    {"ImageTabelaAspektow", {8, 432, 0, 0}},
    {"ImageWykresKolowy", {394, 80, 0, 0}},
};
// The "Wykres" group at (532, 584), the "Interpretacja" group at (706, 584), and Zamknij as a
// 75×25 button at (878, 654).
const TPrzyciskiOknaWykresu Przyciski{{532, 584}, {706, 584}, {878, 654, 75, 25}};

} // namespace

TFormWykresUrodz::TFormWykresUrodz(interpretacja::TZrodloOpisow opisy, TDrukWykresow druk,
                                   TDialogiWykresu dialogi, QWidget* rodzic)
    : TOknoWykresu(Opis, std::move(opisy), std::move(druk), std::move(dialogi), rodzic) {
  Osoba_ = DodajNaglowekOsoby(Geometria);
  Bevel2 = podstawa::LiniaWklesla(Tlo(), Geometria, "Bevel2");

  // Slots of the drawing table: 1 wheel, 2 aspects, 3 houses, 4 planets,
  // 5 planets in houses, 6 in signs.
  ImageTabelaPlanetWDomach = DodajObraz(5, Geometria, "ImageTabelaPlanetWDomach");
  ImageTabelaPlanetWZnakach = DodajObraz(6, Geometria, "ImageTabelaPlanetWZnakach");
  ImageTabelaPlanet = DodajObraz(4, Geometria, "ImageTabelaPlanet");
  ImageTabelaDomow = DodajObraz(3, Geometria, "ImageTabelaDomow");
  ImageTabelaAspektow = DodajObraz(2, Geometria, "ImageTabelaAspektow");
  ImageWykresKolowy = DodajObraz(1, Geometria, "ImageWykresKolowy");
  // Two tables reach into the wheel's square, each where the other drawing
  // is blank: the wheel's white corner under the planets-in-signs table, the
  // aspect grid's empty corner under the wheel. Stacked from the bottom: the
  // aspect grid, the wheel, the other tables; every drawing shows whole.
  ImageWykresKolowy->lower();
  // Lowered after the wheel, so it ends up beneath it; in the reverse order the wheel would be at
  // the bottom and cover the grid's part.
  ImageTabelaAspektow->lower();

  // After the image controls, so the tab key reaches them before the buttons.
  DodajPrzyciski(Przyciski);
  Podpowiadaj(ImageWykresKolowy, &TFormWykresUrodz::ImageWykresKolowyMouseMove);
  Podpowiadaj(ImageTabelaAspektow, &TFormWykresUrodz::ImageTabelaAspektowMouseMove);
}

// The chart and, when Liczenie.Calosc is set, the whole-chart portrait must both succeed before
// anything is stored. A failure returns its status and leaves the shown chart as it was.
kosmotyp::TStatus TFormWykresUrodz::Przygotuj(const wykres::TDaneKosmotypuUrodz& dane) {
  const auto wynik = Liczenie.Urodz(dane);
  if (!wynik)
    return wynik.Blad();
  std::optional<wykres::TCaloscWykresu> calosc;
  if (Liczenie.Calosc) {
    auto c = Liczenie.Calosc(*wynik);
    if (!c)
      return c.Blad();
    calosc = std::move(*c);
  }
  Dane_ = dane;
  Wykres_ = *wynik;
  Calosc_ = std::move(calosc);
  // Screen palette first; WstawRysunki then copies the new Rysunki_ into the image controls.
  RysujWykresy(0);
  WstawRysunki();
  UstawNaglowekOsoby(Osoba_, interpretacja::NaglowekOsoby(Dane_, Wykres_));
  PoObliczeniu();
  return {};
}

kosmotyp::TStatus TFormWykresUrodz::PrzeliczZUstawieniami() {
  return PrzygotujWMiejscu([this] { return Przygotuj(Dane_); });
}

// Exactly one person; any other count returns false without computing.
bool TFormWykresUrodz::PrzeliczDlaOsob(const std::vector<wykres::TDaneKosmotypuUrodz>& osoby) {
  return osoby.size() == 1 && PrzygotujWMiejscu([&] { return Przygotuj(osoby[0]); });
}

void TFormWykresUrodz::PokazWykres(const wykres::TDaneKosmotypuUrodz& dane) {
  Otworz(Przygotuj(dane));
}

// The drawings move out of Rysowane_ into Rysunki_; the hints read only the dots, symbols and grid
// fractions left behind.
void TFormWykresUrodz::RysujWykresy(int tryb) {
  UstawPaleteTrybu(Stan_.Paleta, tryb);
  Rysowane_ = grafika::RysujWykresUrodz(Stan_, Wykres_);
  Rysunki_ = std::move(Rysowane_.Rysunki);
}

// The portrait pointer aims into Calosc_, or is null when no portrait was computed.
interpretacja::TInterpretacjaUrodz TFormWykresUrodz::Interpretacja() const {
  return {Wykres_, Rysowane_.Pokazane, Opisy_, Calosc_ ? &*Calosc_ : nullptr};
}

kosmotyp::TWynik<wydruki::TDaneWydrukInterpret> TFormWykresUrodz::ZbudujInterpretacje() const {
  return interpretacja::ZbudujInterpretacje(Interpretacja(), NaglowekZEtykiet(Osoba_));
}

// Without a natal print function, printing is a success that prints nothing. The header is cut as
// captions and passed in the order name, place, date.
kosmotyp::TStatus TFormWykresUrodz::DrukujRysunki() {
  if (!Druk_.DrukujWykresUrodz)
    return {};
  const interpretacja::TNaglowekOsoby n = NaglowekDoDruku(NaglowekZEtykiet(Osoba_));
  return Druk_.DrukujWykresUrodz(this, n.Nazwa, n.Miejsce, n.DataCzas, RysunkiDoDruku());
}

// A failed build returns its error; otherwise the reading window's caption is "Interpretacja –
// <name>".
kosmotyp::TWynik<TInterpretacjaOkna> TFormWykresUrodz::InterpretacjaOkna() const {
  auto d = ZbudujInterpretacje();
  if (!d)
    return d.Blad();
  return InterpretacjaZRekordu(std::move(*d),
                               QStringLiteral("Interpretacja – %1").arg(NazwaOsoby()),
                               Druk_.DrukujInterpretacje);
}

void TFormWykresUrodz::ImageWykresKolowyMouseMove(QPoint punkt) {
  ZastosujPodpowiedz(PodpowiedzKolaUrodz(OstatniSymbol_, Rysowane_.Kropki, Rysowane_.Symbole,
                                         ImageWykresKolowy->size(), punkt, Interpretacja()),
                     *ImageWykresKolowy);
}

void TFormWykresUrodz::ImageTabelaAspektowMouseMove(QPoint punkt) {
  // The aspect grid's column and row fractions from the last drawing let the hint function map a
  // point to a cell.
  const TSiatka siatka{Rysowane_.UlamekKolumny, Rysowane_.UlamekWiersza};
  ZastosujPodpowiedz(PodpowiedzSiatkiUrodz(OstatniSymbol_, siatka, ImageTabelaAspektow->size(),
                                           punkt, Interpretacja()),
                     *ImageTabelaAspektow);
}

} // namespace okna
