/*
 * Builds the comparison chart window on the chart-window base. The constructor lays out the A/B
 * legend, both person headers and the image controls from the geometry table, then hands the
 * buttons and hover hints to the base. Przygotuj is the one path that computes and shows a chart;
 * opening, the settings recompute and the card-index recompute all call it. RysujWykresy leaves
 * its drawing geometry in Rysowane_ and rebuilds the three aspect lists, and the hint handlers and
 * Interpretacja() read them, so hints and readings follow the last drawing.
 */
#include "okno_wykresu_porown.h"

#include "kontrolki.h"
#include "listy_z_rysunkow.h"
#include "obraz_wykresu.h"

#include <QFrame>
#include <QLabel>

namespace okna {

namespace {

// Opens at 1300×950 (capped to the work area) on a 913×700 design surface, and can be sized
// between 740×580 and 1400×1050; when a drawing is saved, slots 1..3 are offered through
// WybierzWykresPorown.
const TOpisOknaWykresu Opis{QStringLiteral("FormWykresPorown"),
                            QStringLiteral("Kosmotyp porównawczy"),
                            {740, 580},
                            {1400, 1050},
                            {913, 700},
                            {1300, 950},
                            QStringLiteral("BMP (*.bmp)"),
                            QStringLiteral("kosmotyp porównawczy"),
                            grafika::TablicaRysunkowPorown(),
                            3,
                            &TDrukWykresow::WybierzWykresPorown};

// The controls at their design places (a label, an image: its position only;
// an image takes the size of its drawing).
constexpr podstawa::TMiejsce Geometria[] = {
    {"LabelOsobaA", {8, 0, 0, 0}},
    {"LabelOsobaB", {8, 40, 0, 0}},
    // Beside the wider of "Osoba A:" and "Osoba B:", at this height.
    {"LabelNazwa", {0, 0, 0, 0}},
    {"LabelDataCzas", {8, 16, 0, 0}},
    {"LabelMiejsce", {320, 16, 0, 0}},
    {"LabelNazwa2", {0, 40, 0, 0}},
    {"LabelDataCzas2", {8, 56, 0, 0}},
    {"LabelMiejsce2", {320, 56, 0, 0}},
    {"Bevel2", {0, 80, 913, 2}},
    {"LabelNazwa2_2", {48, 112, 0, 0}},
    {"LabelNazwa_2", {8, 136, 0, 0}},
    {"Shape1", {16, 120, 1, 14}},
    {"Shape2", {16, 120, 30, 1}},
    {"LabelAspektyUrodzeniowe", {8, 408, 0, 0}},
    {"ImageWykresKolowy", {408, 88, 0, 0}},
    {"ImageTabelaAspektowPorown", {8, 160, 0, 0}},
    {"ImageTabelaAspektowUrodz", {8, 424, 0, 0}},
    {"ImageTabelaAspektowSuma", {384, 524, 0, 0}},
};
// The image controls of the slots shown; the rest are ObrazyPorownDoDruku.
constexpr std::string_view ObrazySlotow[grafika::RysunkiPorownWOknie] = {
    "ImageWykresKolowy", "ImageTabelaAspektowPorown", "ImageTabelaAspektowUrodz",
    "ImageTabelaAspektowSuma"};
// The "Wykres" group at (464, 592), the "Interpretacja" group at (640, 592), and Zamknij as a
// 75×25 button at (792, 664).
const TPrzyciskiOknaWykresu Przyciski{{464, 592}, {640, 592}, {792, 664, 75, 25}};

} // namespace

TFormWykresPorown::TFormWykresPorown(interpretacja::TZrodloOpisow opisy, TDrukWykresow druk,
                                     TDialogiWykresu dialogi, QWidget* rodzic)
    : TOknoWykresu(Opis, std::move(opisy), std::move(druk), std::move(dialogi), rodzic) {
  using podstawa::Etykieta;
  QWidget* tlo = Tlo();
  // Who is A and who is B: the grids, the hints and the texts name them so.
  LabelOsobaA = Etykieta(tlo, Geometria, "LabelOsobaA", true);
  LabelOsobaA->setText(QStringLiteral("Osoba A:"));
  LabelOsobaA->adjustSize();
  LabelOsobaB = Etykieta(tlo, Geometria, "LabelOsobaB", true);
  LabelOsobaB->setText(QStringLiteral("Osoba B:"));
  LabelOsobaB->adjustSize();
  // Must follow the adjustSize calls, since the widths come from the fitted texts: labels 52 and
  // 54 wide give 8 + 54 + 6 = 68, so both name labels start 6 pixels right of the wider legend.
  const int poOsobie = 8 + std::max(LabelOsobaA->width(), LabelOsobaB->width()) + 6;
  // A's header takes the plain names and B's the "2"-suffixed ones; each name label is made at x 0
  // and then moved to poOsobie, keeping its row (0 for A, 40 for B).
  Osoba_ = DodajNaglowekOsoby(Geometria);
  Osoba_.Nazwa->move(poOsobie, Osoba_.Nazwa->y());
  OsobaB_ = DodajNaglowekOsoby(Geometria, "2");
  OsobaB_.Nazwa->move(poOsobie, OsobaB_.Nazwa->y());
  Bevel2 = podstawa::LiniaWklesla(tlo, Geometria, "Bevel2");
  // The columns of the cross-aspect table are B's, the rows A's.
  LabelNazwa2_2 = Etykieta(tlo, Geometria, "LabelNazwa2_2");
  LabelNazwa_2 = Etykieta(tlo, Geometria, "LabelNazwa_2");
  Shape1 = podstawa::Kreska(tlo, Geometria, "Shape1");
  Shape2 = podstawa::Kreska(tlo, Geometria, "Shape2");
  LabelAspektyUrodzeniowe = Etykieta(tlo, Geometria, "LabelAspektyUrodzeniowe");
  // One grid holds both natal charts, one per triangle.
  LabelAspektyUrodzeniowe->setText(
      QStringLiteral(" Aspekty urodzeniowe: osoby A pod przekątną, osoby B nad nią"));
  LabelAspektyUrodzeniowe->adjustSize();

  // Shown slot n gets ObrazySlotow[n - 1]: 1 wheel, 2 cross-aspect grid, 3 natal grid, 4
  // aspect-count table; the print-only controls then take slots from PierwszySlotDoDruku (5) on.
  for (int n = 1; n <= grafika::RysunkiPorownWOknie; ++n)
    DodajObraz(n, Geometria, ObrazySlotow[n - 1]);
  DodajObrazyDoDruku(PierwszySlotDoDruku, ObrazyPorownDoDruku);
  // The aspect-count table reaches into the wheel's blank lower-left corner:
  // the wheel lies under it.
  ObrazSlotu(1)->lower();

  // After every control of the window, so the tab key reaches them before the buttons; only slots
  // 1..3 get hover hints, the aspect-count table none.
  DodajPrzyciski(Przyciski);
  Podpowiadaj(ObrazSlotu(1), &TFormWykresPorown::ImageWykresKolowyMouseMove);
  Podpowiadaj(ObrazSlotu(2), &TFormWykresPorown::ImageTabelaAspektowPorownMouseMove);
  Podpowiadaj(ObrazSlotu(3), &TFormWykresPorown::ImageTabelaAspektowUrodzMouseMove);
}

// Nothing in the window changes until both the comparison and, when Liczenie.UkladyPorown is set,
// its patterns succeed. A failure returns its status and leaves the previous data, chart and
// drawings in place, as the recomputes need. With no pattern function, Uklady_ becomes empty.
kosmotyp::TStatus TFormWykresPorown::Przygotuj(const wykres::TDaneKosmotypuUrodz& a,
                                               const wykres::TDaneKosmotypuUrodz& b) {
  const auto wynik = Liczenie.Porown(a, b);
  if (!wynik)
    return wynik.Blad();
  std::optional<std::vector<wykres::TUklad>> uklady;
  if (Liczenie.UkladyPorown) {
    auto u = Liczenie.UkladyPorown(*wynik);
    if (!u)
      return u.Blad();
    uklady = std::move(*u);
  }
  // The data and chart are stored before drawing because RysujWykresy and the headers read Porown_
  // and DaneA_/DaneB_.
  DaneA_ = a;
  DaneB_ = b;
  Porown_ = *wynik;
  Uklady_ = std::move(uklady);
  RysujWykresy(0);
  WstawRysunki();
  const interpretacja::TNaglowekOsoby na = interpretacja::NaglowekOsoby(DaneA_, Porown_.Wykres1);
  const interpretacja::TNaglowekOsoby nb = interpretacja::NaglowekOsoby(DaneB_, Porown_.Wykres2);
  UstawNaglowekOsoby(Osoba_, na);
  UstawNaglowekOsoby(OsobaB_, nb);
  // The grid legends read "A: <name>" and "B: <name>", refitted to the new text.
  LabelNazwa_2->setText(QStringLiteral("A: ") + na.Nazwa);
  LabelNazwa2_2->setText(QStringLiteral("B: ") + nb.Nazwa);
  for (QLabel* l : {LabelNazwa_2, LabelNazwa2_2})
    l->adjustSize();
  // Last, once the drawings and headers are in place: the hint is hidden and the window sized when
  // it is still to open.
  PoObliczeniu();
  return {};
}

kosmotyp::TStatus TFormWykresPorown::PrzeliczZUstawieniami() {
  return PrzygotujWMiejscu([this] { return Przygotuj(DaneA_, DaneB_); });
}

// Exactly two persons, A then B in the order given to SledzKartoteke; any other count returns
// false before anything is computed.
bool TFormWykresPorown::PrzeliczDlaOsob(const std::vector<wykres::TDaneKosmotypuUrodz>& osoby) {
  return osoby.size() == 2 && PrzygotujWMiejscu([&] { return Przygotuj(osoby[0], osoby[1]); });
}

void TFormWykresPorown::PokazWykres(const wykres::TDaneKosmotypuUrodz& a,
                                    const wykres::TDaneKosmotypuUrodz& b) {
  // Otworz gets Przygotuj's status: it shows the window on success, or reports the failure and
  // closes it.
  Otworz(Przygotuj(a, b));
}

// The mode picks the palette (0 screen, 1 print). The drawings move out of Rysowane_ into
// Rysunki_, so later code reads only the dots, symbols and grid fractions from Rysowane_.
void TFormWykresPorown::RysujWykresy(int tryb) {
  UstawPaleteTrybu(Stan_.Paleta, tryb);
  Rysowane_ =
      grafika::RysujWykresPorown(Stan_, Porown_.Wykres1, Porown_.Wykres2, Porown_.AspektyPorown);
  Rysunki_ = std::move(Rysowane_.Rysunki);
  // The lists are rebuilt from the state the drawing just left, so the interpretation names what
  // the grids show.
  ListaPorown_ = interpretacja::ListaPorownZRysunku(Stan_);
  ListaUrodzA_ = interpretacja::ListaUrodzZRysunku(Stan_.ListaAspektowUrodz1);
  ListaUrodzB_ = interpretacja::ListaUrodzZRysunku(Stan_.ListaAspektowUrodz2);
}

// A fresh view on every call; the patterns pointer aims into Uklady_, so the value must not be
// kept past the next Przygotuj.
interpretacja::TInterpretacjaPorown TFormWykresPorown::Interpretacja() const {
  return {Porown_.Wykres1,
          Porown_.Wykres2,
          ListaPorown_,
          ListaUrodzA_,
          ListaUrodzB_,
          Opisy_,
          Uklady_ ? &*Uklady_ : nullptr};
}

kosmotyp::TWynik<wydruki::TDaneWydrukPorownInterpret>
TFormWykresPorown::ZbudujInterpretacjePorown() const {
  return interpretacja::ZbudujInterpretacjePorown(Interpretacja(), NaglowekZEtykiet(Osoba_),
                                                  NaglowekZEtykiet(OsobaB_));
}

// "<A> i <B>" from the header labels, so the name follows what the window shows.
QString TFormWykresPorown::NazwaPliku() const {
  return NazwaOsoby() + QStringLiteral(" i ") + OsobaB_.Nazwa->text();
}

// With no comparison print function set, printing the drawings is a success that prints nothing.
kosmotyp::TStatus TFormWykresPorown::DrukujRysunki() {
  if (!Druk_.DrukujWykresPorown)
    return {};
  return Druk_.DrukujWykresPorown(
      this, NaglowkiDrukuPorown(NaglowekZEtykiet(Osoba_), NaglowekZEtykiet(OsobaB_)),
      RysunkiDoDruku());
}

// A failed build of the record returns its error; otherwise the reading window's caption is
// "Interpretacja porównawcza – <A> i <B>".
kosmotyp::TWynik<TInterpretacjaOkna> TFormWykresPorown::InterpretacjaOkna() const {
  auto d = ZbudujInterpretacjePorown();
  if (!d)
    return d.Blad();
  return InterpretacjaZRekordu(std::move(*d),
                               QStringLiteral("Interpretacja porównawcza – %1").arg(NazwaPliku()),
                               Druk_.DrukujInterpretacjePorown);
}

// Each handler passes the pointer, the size of its image and what the last drawing left to a hint
// function, and applies the result to that same image.
void TFormWykresPorown::ImageWykresKolowyMouseMove(QPoint punkt) {
  ZastosujPodpowiedz(PodpowiedzKolaPorown(OstatniSymbol_, Rysowane_.Kropki, Rysowane_.Symbole,
                                          ObrazSlotu(1)->size(), punkt, Interpretacja()),
                     *ObrazSlotu(1));
}

void TFormWykresPorown::ImageTabelaAspektowPorownMouseMove(QPoint punkt) {
  // The cross-aspect grid's column and row fractions let the hint function map a point to a cell.
  const TSiatka siatka{Rysowane_.UlamekKolumnyPorown, Rysowane_.UlamekWierszaPorown};
  ZastosujPodpowiedz(
      PodpowiedzSiatkiPorown(OstatniSymbol_, siatka, ObrazSlotu(2)->size(), punkt, Interpretacja()),
      *ObrazSlotu(2));
}

void TFormWykresPorown::ImageTabelaAspektowUrodzMouseMove(QPoint punkt) {
  // The natal grid has its own fractions, separate from the cross-aspect grid's.
  const TSiatka siatka{Rysowane_.UlamekKolumnyUrodz, Rysowane_.UlamekWierszaUrodz};
  ZastosujPodpowiedz(PodpowiedzSiatkiUrodzPorown(OstatniSymbol_, siatka, ObrazSlotu(3)->size(),
                                                 punkt, Interpretacja()),
                     *ObrazSlotu(3));
}

} // namespace okna
