#include "okno_wykresu_urodz.h"

#include "kontrolki.h"
#include "naglowek_wydruku.h"
#include "obraz_wykresu.h"
#include "plik_interpretacji.h"
#include "wykres_urodz.h"

#include <QFrame>
#include <QLabel>

namespace okna {

namespace {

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
    6};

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
const TPrzyciskiOknaWykresu Przyciski{{532, 584}, {706, 584}, {878, 654, 75, 25}};

} // namespace

TFormWykresUrodz::TFormWykresUrodz(interpretacja::TZrodloOpisow opisy, TDrukWykresow druk,
                                   TDialogiWykresu dialogi, QWidget* rodzic)
    : TOknoWykresu(Opis, std::move(opisy), std::move(druk), std::move(dialogi), rodzic) {
  using podstawa::Etykieta;
  QWidget* tlo = Tlo();
  LabelNazwa = Etykieta(tlo, Geometria, "LabelNazwa", true);
  LabelDataCzas = Etykieta(tlo, Geometria, "LabelDataCzas");
  LabelMiejsce = Etykieta(tlo, Geometria, "LabelMiejsce");
  Bevel2 = podstawa::LiniaWklesla(tlo, Geometria, "Bevel2");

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
  ImageTabelaAspektow->lower();

  DodajPrzyciski(Przyciski);
  Podpowiadaj(ImageWykresKolowy, &TFormWykresUrodz::ImageWykresKolowyMouseMove);
  Podpowiadaj(ImageTabelaAspektow, &TFormWykresUrodz::ImageTabelaAspektowMouseMove);
}

kosmotyp::TStatus TFormWykresUrodz::Przygotuj(const wykres::TDaneKosmotypuUrodz& dane) {
  const auto wynik = Liczenie.Urodz(dane);
  if (!wynik)
    return wynik.Blad();
  Dane_ = dane;
  Wykres_ = *wynik;
  RysujWykresy(0);
  WstawRysunki();
  const interpretacja::TNaglowekOsoby n = interpretacja::NaglowekOsoby(Dane_, Wykres_);
  LabelNazwa->setText(n.Nazwa);
  LabelDataCzas->setText(n.DataCzas);
  LabelMiejsce->setText(n.Miejsce);
  for (QLabel* l : {LabelNazwa, LabelDataCzas, LabelMiejsce})
    l->adjustSize();
  PoObliczeniu();
  return {};
}

kosmotyp::TStatus TFormWykresUrodz::PrzeliczZUstawieniami() {
  return PrzygotujWMiejscu([this] { return Przygotuj(Dane_); });
}

void TFormWykresUrodz::PokazWykres(const wykres::TDaneKosmotypuUrodz& dane) {
  Otworz(Przygotuj(dane));
}

void TFormWykresUrodz::RysujWykresy(int tryb) {
  UstawPaleteTrybu(Stan_.Paleta, tryb);
  grafika::TRysunkiWykresuUrodz w = grafika::RysujWykresUrodz(Stan_, Wykres_);
  Rysunki_ = std::move(w.Rysunki);
  ProstokatySymboli_ = w.Symbole;
  ProstokatyKropek_ = w.Kropki;
  Pokazane_ = w.Pokazane;
  SiatkaAspektow_ = {w.UlamekKolumny, w.UlamekWiersza};
}

interpretacja::TInterpretacjaUrodz TFormWykresUrodz::Interpretacja() const {
  return {Wykres_, Pokazane_, Opisy_};
}

interpretacja::TNaglowekOsoby TFormWykresUrodz::Naglowek() const {
  return {LabelNazwa->text(), LabelDataCzas->text(), LabelMiejsce->text()};
}

kosmotyp::TWynik<wydruki::TDaneWydrukInterpret> TFormWykresUrodz::ZbudujInterpretacje() const {
  return interpretacja::ZbudujInterpretacje(Interpretacja(), Naglowek());
}

int TFormWykresUrodz::WybierzRysunek() {
  return Druk_.WybierzWykresUrodz ? Druk_.WybierzWykresUrodz(this) : 0;
}

QString TFormWykresUrodz::NazwaPliku() const {
  return LabelNazwa->text();
}

kosmotyp::TStatus TFormWykresUrodz::DrukujRysunki() {
  if (!Druk_.DrukujWykresUrodz)
    return {};
  using wydruki::ObetnijNaglowek;
  return Druk_.DrukujWykresUrodz(this, ObetnijNaglowek(LabelNazwa->text()),
                                 ObetnijNaglowek(LabelMiejsce->text()),
                                 ObetnijNaglowek(LabelDataCzas->text()), RysunkiDoDruku());
}

kosmotyp::TWynik<TInterpretacjaOkna> TFormWykresUrodz::InterpretacjaOkna() const {
  auto d = ZbudujInterpretacje();
  if (!d)
    return d.Blad();
  return InterpretacjaZRekordu(
      std::move(*d), QStringLiteral("Interpretacja – %1").arg(LabelNazwa->text()),
      [](const QString& sciezka, const wydruki::TDaneWydrukInterpret& r,
         interpretacja::TKodowaniePliku k) {
        return interpretacja::ZapiszInterpretacje(sciezka, r, k);
      },
      Druk_.DrukujInterpretacje);
}

void TFormWykresUrodz::ImageWykresKolowyMouseMove(QPoint punkt) {
  ZastosujPodpowiedz(PodpowiedzKolaUrodz(OstatniSymbol_, ProstokatyKropek_, ProstokatySymboli_,
                                         ImageWykresKolowy->size(), punkt, Interpretacja()),
                     *ImageWykresKolowy);
}

void TFormWykresUrodz::ImageTabelaAspektowMouseMove(QPoint punkt) {
  ZastosujPodpowiedz(PodpowiedzSiatkiUrodz(OstatniSymbol_, SiatkaAspektow_,
                                           ImageTabelaAspektow->size(), punkt, Interpretacja()),
                     *ImageTabelaAspektow);
}

} // namespace okna
