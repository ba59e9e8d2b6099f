#include "okno_wykresu_urodz.h"

#include "kontrolki.h"
#include "obraz_wykresu.h"
#include "plik_interpretacji.h"
#include "rozklady.h"
#include "tabele.h"
#include "teksty_opisow.h"
#include "wybor_wykresu.h"
#include "wykres_urodz.h"

#include <QFrame>
#include <QLabel>

#include <memory>

namespace okna {

namespace {

const TOpisOknaWykresu Opis{
    QStringLiteral("FormWykresUrodz"),
    QStringLiteral("Kosmotyp urodzeniowy - najedź kursorem myszki na symbole w kosmotypie"),
    {540, 380},
    {1300, 950},
    {960, 690},
    {1300, 950},
    QStringLiteral("Pliki BMP (*.bmp)")};

// The controls at their design places (a label: its position only).
constexpr podstawa::TMiejsce Geometria[] = {
    {"LabelNazwa", {18, 0, 0, 0}},
    {"LabelDataCzas", {18, 16, 0, 0}},
    {"LabelMiejsce", {330, 16, 0, 0}},
    {"Bevel2", {10, 40, 940, 2}},
    {"ImageTabelaPlanetWDomach", {16, 51, 193, 85}},
    {"ImageTabelaPlanetWZnakach", {226, 51, 193, 85}},
    {"ImageTabelaPlanet", {16, 168, 116, 223}},
    {"ImageTabelaDomow", {154, 168, 89, 195}},
    {"ImageTabelaAspektow", {8, 432, 521, 231}},
    {"ImageWykresKolowy", {394, 80, 500, 500}},
};
const TPrzyciskiOknaWykresu Przyciski{{532, 584}, {706, 584}, {878, 654, 75, 25}};

} // namespace

TFormWykresUrodz::TFormWykresUrodz(interpretacja::TZrodloOpisow opisy, TDrukWykresow druk,
                                   TDialogiWykresu dialogi, QWidget* rodzic)
    : TOknoWykresu(Opis, std::move(opisy), std::move(druk), std::move(dialogi), rodzic) {
  using podstawa::Etykieta;
  using podstawa::Utworz;
  QWidget* tlo = Tlo();
  LabelNazwa = Etykieta(tlo, Geometria, "LabelNazwa", true);
  LabelDataCzas = Etykieta(tlo, Geometria, "LabelDataCzas");
  LabelMiejsce = Etykieta(tlo, Geometria, "LabelMiejsce");
  Bevel2 = podstawa::LiniaWklesla(tlo, Geometria, "Bevel2");

  ImageTabelaPlanetWDomach = Utworz<TObrazWykresu>(tlo, Geometria, "ImageTabelaPlanetWDomach");
  ImageTabelaPlanetWZnakach = Utworz<TObrazWykresu>(tlo, Geometria, "ImageTabelaPlanetWZnakach");
  ImageTabelaPlanet = Utworz<TObrazWykresu>(tlo, Geometria, "ImageTabelaPlanet");
  ImageTabelaDomow = Utworz<TObrazWykresu>(tlo, Geometria, "ImageTabelaDomow");
  ImageTabelaAspektow = Utworz<TObrazWykresu>(tlo, Geometria, "ImageTabelaAspektow");
  ImageWykresKolowy = Utworz<TObrazWykresu>(tlo, Geometria, "ImageWykresKolowy");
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
  const auto wynik = wykres::ObliczWykresUrodz(dane);
  if (!wynik)
    return wynik.Blad();
  Dane_ = dane;
  Wykres_ = *wynik;
  RysujWykresy(0);
  // Wheel, planet table, house table, aspect table, planets in houses, in signs.
  for (const int n : {1, 4, 3, 2, 5, 6})
    WstawObraz(Obraz(n), Rysunki_[std::size_t(n - 1)]);
  const interpretacja::TNaglowekOsoby n = interpretacja::NaglowekOsoby(Dane_, Wykres_);
  LabelNazwa->setText(n.Nazwa);
  LabelDataCzas->setText(n.DataCzas);
  LabelMiejsce->setText(n.Miejsce);
  for (QLabel* l : {LabelNazwa, LabelDataCzas, LabelMiejsce})
    l->adjustSize();
  PoObliczeniu();
  return {};
}

void TFormWykresUrodz::PokazWykres(const wykres::TDaneKosmotypuUrodz& dane) {
  Otworz(Przygotuj(dane));
}

void TFormWykresUrodz::RysujWykresy(int tryb) {
  grafika::UstawPalete(Stan_.Paleta, tryb == 1,
                       tryb == 1 && Druk_.RodzajDruku ? Druk_.RodzajDruku()
                                                      : grafika::DrukKolorowy);
  const grafika::TPaletaWykresu& p = Stan_.Paleta;
  const auto tabela = [](const char* nazwa, QPicture obraz, const TObrazWykresu* o) {
    return grafika::TRysunek{
        QString::fromLatin1(nazwa), std::move(obraz), o->size() * 2, o->size(), {}};
  };
  const QSize kolo(grafika::RozmiarKola, grafika::RozmiarKola);
  Rysunki_[0] = {QStringLiteral("kolo"),
                 grafika::RysujKolo(Stan_, Wykres_, ProstokatySymboli_, ProstokatyKropek_),
                 kolo,
                 ImageWykresKolowy->size(),
                 {}};
  const auto w2 = [](const TObrazWykresu* o) { return o->width() * 2; };
  const auto h2 = [](const TObrazWykresu* o) { return o->height() * 2; };
  Rysunki_[3] =
      tabela("planety",
             grafika::RysujTabelePlanet(p, Wykres_, w2(ImageTabelaPlanet), h2(ImageTabelaPlanet)),
             ImageTabelaPlanet);
  Rysunki_[2] = tabela(
      "domy", grafika::RysujTabeleDomow(p, Wykres_, w2(ImageTabelaDomow), h2(ImageTabelaDomow)),
      ImageTabelaDomow);
  Rysunki_[1] = tabela("aspekty",
                       grafika::RysujTabeleAspektow(
                           p, Wykres_, w2(ImageTabelaAspektow), h2(ImageTabelaAspektow), Pokazane_,
                           SiatkaAspektow_.UlamekKolumny, SiatkaAspektow_.UlamekWiersza),
                       ImageTabelaAspektow);
  Rysunki_[4] = tabela("planety_w_domach",
                       grafika::RysujPlanetyWDomach(p, Wykres_, w2(ImageTabelaPlanetWDomach),
                                                    h2(ImageTabelaPlanetWDomach)),
                       ImageTabelaPlanetWDomach);
  Rysunki_[5] = tabela("planety_w_znakach",
                       grafika::RysujPlanetyWZnakach(p, Wykres_, w2(ImageTabelaPlanetWZnakach),
                                                     h2(ImageTabelaPlanetWZnakach)),
                       ImageTabelaPlanetWZnakach);
}

TObrazWykresu* TFormWykresUrodz::Obraz(int n) const {
  switch (n) {
  case 1:
    return ImageWykresKolowy;
  case 2:
    return ImageTabelaAspektow;
  case 3:
    return ImageTabelaDomow;
  case 4:
    return ImageTabelaPlanet;
  case 5:
    return ImageTabelaPlanetWDomach;
  case 6:
    return ImageTabelaPlanetWZnakach;
  default:
    return nullptr;
  }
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

QString TFormWykresUrodz::TytulRysunku(int n) const {
  return QStringLiteral("%1 – kosmotyp urodzeniowy: %2")
      .arg(wydruki::NazwyRysunkowUrodz().value(n - 1), LabelNazwa->text());
}

kosmotyp::TStatus TFormWykresUrodz::DrukujRysunki() {
  if (!Druk_.DrukujWykresUrodz)
    return {};
  const auto r = [this](int n) { return Rysunki_[std::size_t(n - 1)]; };
  return Druk_.DrukujWykresUrodz(this, interpretacja::Obetnij100(LabelNazwa->text()),
                                 interpretacja::Obetnij100(LabelMiejsce->text()),
                                 interpretacja::Obetnij100(LabelDataCzas->text()),
                                 {r(1), r(4), r(3), r(2), r(5), r(6)});
}

kosmotyp::TWynik<TInterpretacjaOkna> TFormWykresUrodz::InterpretacjaOkna() const {
  auto d = ZbudujInterpretacje();
  if (!d)
    return d.Blad();
  const auto dane = std::make_shared<const wydruki::TDaneWydrukInterpret>(std::move(*d));
  TInterpretacjaOkna w;
  w.TytulCzytania = QStringLiteral("Interpretacja – %1").arg(LabelNazwa->text());
  w.Zapisz = [dane](const QString& sciezka, interpretacja::TKodowaniePliku kodowanie) {
    return interpretacja::ZapiszInterpretacje(sciezka, *dane, kodowanie);
  };
  if (Druk_.DrukujInterpretacje)
    w.Drukuj = [dane, druk = Druk_.DrukujInterpretacje](QWidget* rodzic) {
      return druk(rodzic, *dane);
    };
  w.Akapity = [dane] { return interpretacja::AkapityInterpretacji(*dane); };
  return w;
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
