#include "okno_wykresu_porown.h"

#include "kontrolki.h"
#include "listy_z_rysunkow.h"
#include "obraz_wykresu.h"
#include "plik_interpretacji.h"
#include "rozklady.h"
#include "teksty_opisow.h"
#include "wspolne_okien_wykresu.h"
#include "wybor_wykresu.h"

#include <QFrame>
#include <QLabel>

#include <memory>

namespace okna {

namespace {

const TOpisOknaWykresu Opis{QStringLiteral("FormWykresPorown"),
                            QStringLiteral("Kosmotyp porównawczy"),
                            {740, 580},
                            {1400, 1050},
                            {913, 700},
                            {1300, 950},
                            QStringLiteral("BMP (*.bmp)")};

// The controls at their design places (a label: its position only).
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
};
const TPrzyciskiOknaWykresu Przyciski{{464, 592}, {640, 592}, {792, 664, 75, 25}};

struct TSlot {
  const char* Nazwa;
  QRect Miejsce;
  const char* Plik;
};
// The twelve drawings in slot order; the last eight are drawn for the printout only.
const TSlot Sloty[12] = {
    {"ImageWykresKolowy", {408, 88, 500, 500}, "kolo"},
    {"ImageTabelaAspektowPorown", {8, 160, 353, 231}, "aspekty_porown"},
    {"ImageTabelaAspektowUrodz", {8, 424, 353, 257}, "aspekty_urodz"},
    {"ImageTabelaAspektowSuma", {384, 524, 73, 125}, "suma_aspektow"},
    {"ImageTabelaPlanet1", {0, 0, 116, 223}, "planety1"},
    {"ImageTabelaPlanet2", {0, 0, 116, 223}, "planety2"},
    {"ImageTabelaDomow1", {0, 0, 89, 105}, "domy1"},
    {"ImageTabelaDomow2", {0, 0, 89, 105}, "domy2"},
    {"ImageTabelaPWZ1", {0, 0, 193, 85}, "pwz1"},
    {"ImageTabelaPWZ2", {0, 0, 193, 85}, "pwz2"},
    {"ImageTabelaPWD1", {0, 0, 193, 85}, "pwd1"},
    {"ImageTabelaPWD2", {0, 0, 193, 85}, "pwd2"},
};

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
  const int poOsobie = 8 + std::max(LabelOsobaA->width(), LabelOsobaB->width()) + 6;
  LabelNazwa = Etykieta(tlo, Geometria, "LabelNazwa", true);
  LabelNazwa->move(poOsobie, LabelNazwa->y());
  LabelDataCzas = Etykieta(tlo, Geometria, "LabelDataCzas");
  LabelMiejsce = Etykieta(tlo, Geometria, "LabelMiejsce");
  LabelNazwa2 = Etykieta(tlo, Geometria, "LabelNazwa2", true);
  LabelNazwa2->move(poOsobie, LabelNazwa2->y());
  LabelDataCzas2 = Etykieta(tlo, Geometria, "LabelDataCzas2");
  LabelMiejsce2 = Etykieta(tlo, Geometria, "LabelMiejsce2");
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

  for (int n = 1; n <= 12; ++n) {
    const TSlot& s = Sloty[n - 1];
    Obrazy_[std::size_t(n - 1)] = okna::Obraz(tlo, QString::fromLatin1(s.Nazwa), s.Miejsce);
    if (n > 4)
      Obrazy_[std::size_t(n - 1)]->hide();
  }
  // The aspect-count table reaches into the wheel's blank lower-left corner:
  // the wheel lies under it.
  ObrazSlotu(1)->lower();

  DodajPrzyciski(Przyciski);
  Podpowiadaj(ObrazSlotu(1), &TFormWykresPorown::ImageWykresKolowyMouseMove);
  Podpowiadaj(ObrazSlotu(2), &TFormWykresPorown::ImageTabelaAspektowPorownMouseMove);
  Podpowiadaj(ObrazSlotu(3), &TFormWykresPorown::ImageTabelaAspektowUrodzMouseMove);
}

kosmotyp::TStatus TFormWykresPorown::Przygotuj(const wykres::TDaneKosmotypuUrodz& a,
                                               const wykres::TDaneKosmotypuUrodz& b) {
  const auto wynik = wykres::ObliczWykresPorown(a, b);
  if (!wynik)
    return wynik.Blad();
  DaneA_ = a;
  DaneB_ = b;
  Porown_ = *wynik;
  RysujWykresy(0);
  for (int n = 1; n <= 12; ++n)
    WstawObraz(ObrazSlotu(n), Rysunki_[std::size_t(n - 1)]);
  const interpretacja::TNaglowekOsoby na = interpretacja::NaglowekOsoby(DaneA_, Porown_.Wykres1);
  const interpretacja::TNaglowekOsoby nb = interpretacja::NaglowekOsoby(DaneB_, Porown_.Wykres2);
  LabelNazwa->setText(na.Nazwa);
  LabelNazwa_2->setText(QStringLiteral("A: ") + na.Nazwa);
  LabelDataCzas->setText(na.DataCzas);
  LabelMiejsce->setText(na.Miejsce);
  LabelNazwa2->setText(nb.Nazwa);
  LabelNazwa2_2->setText(QStringLiteral("B: ") + nb.Nazwa);
  LabelDataCzas2->setText(nb.DataCzas);
  LabelMiejsce2->setText(nb.Miejsce);
  for (QLabel* l : {LabelNazwa, LabelNazwa_2, LabelDataCzas, LabelMiejsce, LabelNazwa2,
                    LabelNazwa2_2, LabelDataCzas2, LabelMiejsce2})
    l->adjustSize();
  PoObliczeniu();
  return {};
}

void TFormWykresPorown::PokazWykres(const wykres::TDaneKosmotypuUrodz& a,
                                    const wykres::TDaneKosmotypuUrodz& b) {
  Otworz(Przygotuj(a, b));
}

void TFormWykresPorown::RysujWykresy(int tryb) {
  grafika::UstawPalete(Stan_.Paleta, tryb == 1,
                       tryb == 1 && Druk_.RodzajDruku ? Druk_.RodzajDruku()
                                                      : grafika::DrukKolorowy);
  const grafika::TPaletaWykresu& p = Stan_.Paleta;
  const wykres::TWykresUrodz& a = Porown_.Wykres1;
  const wykres::TWykresUrodz& b = Porown_.Wykres2;
  const auto rysunek = [this](int n, QPicture obraz) {
    const TObrazWykresu* o = ObrazSlotu(n);
    const QSize plotno = n == 1 ? QSize(grafika::RozmiarKola, grafika::RozmiarKola) : o->size() * 2;
    Rysunki_[std::size_t(n - 1)] = {
        QString::fromLatin1(Sloty[n - 1].Plik), std::move(obraz), plotno, o->size(), {}};
  };
  const auto w2 = [this](int n) { return ObrazSlotu(n)->width() * 2; };
  const auto h2 = [this](int n) { return ObrazSlotu(n)->height() * 2; };
  rysunek(1, grafika::RysujKoloPorown(Stan_, a, b, Porown_.AspektyPorown, ProstokatySymboli_,
                                      ProstokatyKropek_));
  rysunek(2, grafika::RysujTabeleAspektowPorown(Stan_, Porown_.AspektyPorown, w2(2), h2(2),
                                                SiatkaPorown_.UlamekKolumny,
                                                SiatkaPorown_.UlamekWiersza));
  rysunek(3,
          grafika::RysujTabeleAspektowUrodz(Stan_, a, b, w2(3), h2(3), SiatkaUrodz_.UlamekKolumny,
                                            SiatkaUrodz_.UlamekWiersza));
  rysunek(4, grafika::RysujSumeAspektow(p, Porown_.AspektyPorown, w2(4), h2(4)));
  for (int osoba = 0; osoba < 2; ++osoba) {
    const wykres::TWykresUrodz& w = osoba == 0 ? a : b;
    rysunek(5 + osoba, grafika::RysujTabelePlanet(p, w, w2(5 + osoba), h2(5 + osoba)));
    rysunek(7 + osoba, grafika::RysujTabeleDomowPorown(p, w, w2(7 + osoba), h2(7 + osoba)));
    rysunek(9 + osoba, grafika::RysujPlanetyWZnakach(p, w, w2(9 + osoba), h2(9 + osoba)));
    rysunek(11 + osoba, grafika::RysujPlanetyWDomach(p, w, w2(11 + osoba), h2(11 + osoba)));
  }
  ListaPorown_ = interpretacja::ListaPorownZRysunku(Stan_);
  ListaUrodzA_ = interpretacja::ListaUrodzZRysunku(Stan_.ListaAspektowUrodz1);
  ListaUrodzB_ = interpretacja::ListaUrodzZRysunku(Stan_.ListaAspektowUrodz2);
}

TObrazWykresu* TFormWykresPorown::Obraz(int n) const {
  return n >= 1 && n <= 3 ? ObrazSlotu(n) : nullptr;
}

TObrazWykresu* TFormWykresPorown::ObrazSlotu(int n) const {
  return n >= 1 && n <= 12 ? Obrazy_[std::size_t(n - 1)] : nullptr;
}

interpretacja::TInterpretacjaPorown TFormWykresPorown::Interpretacja() const {
  return {Porown_.Wykres1, Porown_.Wykres2, ListaPorown_, ListaUrodzA_, ListaUrodzB_, Opisy_};
}

kosmotyp::TWynik<wydruki::TDaneWydrukPorownInterpret>
TFormWykresPorown::ZbudujInterpretacjePorown() const {
  return interpretacja::ZbudujInterpretacjePorown(
      Interpretacja(), {LabelNazwa->text(), LabelDataCzas->text(), LabelMiejsce->text()},
      {LabelNazwa2->text(), LabelDataCzas2->text(), LabelMiejsce2->text()});
}

int TFormWykresPorown::WybierzRysunek() {
  return Druk_.WybierzWykresPorown ? Druk_.WybierzWykresPorown(this) : 0;
}

QString TFormWykresPorown::NazwaPliku() const {
  return LabelNazwa->text() + QStringLiteral(" i ") + LabelNazwa2->text();
}

QString TFormWykresPorown::TytulRysunku(int n) const {
  return QStringLiteral("%1 – kosmotyp porównawczy: %2")
      .arg(wydruki::NazwyRysunkowPorown().value(n - 1), NazwaPliku());
}

kosmotyp::TStatus TFormWykresPorown::DrukujRysunki() {
  if (!Druk_.DrukujWykresPorown)
    return {};
  using interpretacja::Obetnij100;
  return Druk_.DrukujWykresPorown(
      this,
      {Obetnij100(LabelNazwa->text()), Obetnij100(LabelMiejsce->text()),
       Obetnij100(LabelDataCzas->text()), Obetnij100(LabelNazwa2->text()),
       Obetnij100(LabelMiejsce2->text()), Obetnij100(LabelDataCzas2->text())},
      TRysunkiDruku(Rysunki_.begin(), Rysunki_.end()));
}

kosmotyp::TWynik<TInterpretacjaOkna> TFormWykresPorown::InterpretacjaOkna() const {
  auto d = ZbudujInterpretacjePorown();
  if (!d)
    return d.Blad();
  const auto dane = std::make_shared<const wydruki::TDaneWydrukPorownInterpret>(std::move(*d));
  TInterpretacjaOkna w;
  w.TytulCzytania = QStringLiteral("Interpretacja porównawcza – %1").arg(NazwaPliku());
  w.Zapisz = [dane](const QString& sciezka, interpretacja::TKodowaniePliku kodowanie) {
    return interpretacja::ZapiszInterpretacjePorown(sciezka, *dane, kodowanie);
  };
  if (Druk_.DrukujInterpretacjePorown)
    w.Drukuj = [dane, druk = Druk_.DrukujInterpretacjePorown](QWidget* rodzic) {
      return druk(rodzic, *dane);
    };
  w.Akapity = [dane] { return interpretacja::AkapityInterpretacji(*dane); };
  return w;
}

void TFormWykresPorown::ImageWykresKolowyMouseMove(QPoint punkt) {
  ZastosujPodpowiedz(PodpowiedzKolaPorown(OstatniSymbol_, ProstokatyKropek_, ProstokatySymboli_,
                                          ObrazSlotu(1)->size(), punkt, Interpretacja()),
                     *ObrazSlotu(1));
}

void TFormWykresPorown::ImageTabelaAspektowPorownMouseMove(QPoint punkt) {
  ZastosujPodpowiedz(PodpowiedzSiatkiPorown(OstatniSymbol_, SiatkaPorown_, ObrazSlotu(2)->size(),
                                            punkt, Interpretacja()),
                     *ObrazSlotu(2));
}

void TFormWykresPorown::ImageTabelaAspektowUrodzMouseMove(QPoint punkt) {
  ZastosujPodpowiedz(PodpowiedzSiatkiUrodzPorown(OstatniSymbol_, SiatkaUrodz_,
                                                 ObrazSlotu(3)->size(), punkt, Interpretacja()),
                     *ObrazSlotu(3));
}

} // namespace okna
