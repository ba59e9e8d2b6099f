#include "okno_wykresu_porown.h"

#include "listy_z_rysunkow.h"
#include "obraz_wykresu.h"
#include "okno_czytania.h"
#include "okno_podpowiedzi.h"
#include "plik_interpretacji.h"
#include "rozklady.h"
#include "teksty_opisow.h"
#include "wspolne_okien_wykresu.h"
#include "wybor_wykresu.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace okna {

namespace {

QLabel* Etykieta(QWidget* rodzic, const QString& nazwa, QPoint miejsce, bool pogrubiona = false) {
  auto* l = new QLabel(rodzic);
  l->setObjectName(nazwa);
  l->move(miejsce);
  if (pogrubiona) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

QFrame* Kreska(QWidget* rodzic, const QString& nazwa, QRect miejsce) {
  auto* f = new QFrame(rodzic);
  f->setObjectName(nazwa);
  f->setFrameStyle(QFrame::Box | QFrame::Plain);
  f->setGeometry(miejsce);
  return f;
}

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
    : QDialog(rodzic), Opisy_(std::move(opisy)), Druk_(std::move(druk)),
      Dialogi_(std::move(dialogi)) {
  setObjectName(QStringLiteral("FormWykresPorown"));
  UstawFormeWykresu(*this, QStringLiteral("Kosmotyp porównawczy"));
  setMaximumSize(1400, 1050);
  setMinimumSize(740, 580);
  QWidget* tlo = PowierzchniaFormy(*this, {913, 700});

  // Who is A and who is B: the grids, the hints and the texts name them so.
  LabelOsobaA = Etykieta(tlo, QStringLiteral("LabelOsobaA"), {8, 0}, true);
  LabelOsobaA->setText(QStringLiteral("Osoba A:"));
  LabelOsobaA->adjustSize();
  LabelOsobaB = Etykieta(tlo, QStringLiteral("LabelOsobaB"), {8, 40}, true);
  LabelOsobaB->setText(QStringLiteral("Osoba B:"));
  LabelOsobaB->adjustSize();
  const int poOsobie = 8 + std::max(LabelOsobaA->width(), LabelOsobaB->width()) + 6;
  LabelNazwa = Etykieta(tlo, QStringLiteral("LabelNazwa"), {poOsobie, 0}, true);
  LabelDataCzas = Etykieta(tlo, QStringLiteral("LabelDataCzas"), {8, 16});
  LabelMiejsce = Etykieta(tlo, QStringLiteral("LabelMiejsce"), {320, 16});
  LabelNazwa2 = Etykieta(tlo, QStringLiteral("LabelNazwa2"), {poOsobie, 40}, true);
  LabelDataCzas2 = Etykieta(tlo, QStringLiteral("LabelDataCzas2"), {8, 56});
  LabelMiejsce2 = Etykieta(tlo, QStringLiteral("LabelMiejsce2"), {320, 56});
  Bevel2 = new QFrame(tlo);
  Bevel2->setObjectName(QStringLiteral("Bevel2"));
  Bevel2->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  Bevel2->setGeometry(0, 80, 913, 2);
  // The columns of the cross-aspect table are B's, the rows A's.
  LabelNazwa2_2 = Etykieta(tlo, QStringLiteral("LabelNazwa2_2"), {48, 112});
  LabelNazwa_2 = Etykieta(tlo, QStringLiteral("LabelNazwa_2"), {8, 136});
  Shape1 = Kreska(tlo, QStringLiteral("Shape1"), {16, 120, 1, 14});
  Shape2 = Kreska(tlo, QStringLiteral("Shape2"), {16, 120, 30, 1});
  LabelAspektyUrodzeniowe = Etykieta(tlo, QStringLiteral("LabelAspektyUrodzeniowe"), {8, 408});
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

  GroupBoxWykres =
      GrupaPrzyciskow(tlo, QStringLiteral("GroupBoxWykres"), QStringLiteral("Wykres"), {464, 592},
                      QStringLiteral("ButtonZapiszWykres"), QStringLiteral("ButtonDrukujWykres"),
                      ButtonZapiszWykres, ButtonDrukujWykres, 1);
  GroupBoxInterpretacja = GrupaPrzyciskow(
      tlo, QStringLiteral("GroupBoxInterpretacja"), QStringLiteral("Interpretacja"), {640, 592},
      QStringLiteral("ButtonZapiszInterpretacje"), QStringLiteral("ButtonDrukujInterpretacje"),
      ButtonZapiszInterpretacje, ButtonDrukujInterpretacje, 1);
  ButtonCzytajInterpretacje =
      PrzyciskCzytaj(GroupBoxInterpretacja, QStringLiteral("ButtonCzytajInterpretacje"));
  ButtonZamknij = Przycisk(tlo, QStringLiteral("ButtonZamknij"), QStringLiteral("Zamknij"),
                           {792, 664, 75, 25}, 6);

  Podpowiedz_ = new TOknoPodpowiedzi(this);
  StrazPodpowiedzi_ = UkrywajPodpowiedz(*this, [this] { Schowaj(); });

  connect(ButtonZapiszWykres, &QPushButton::clicked, this, &TFormWykresPorown::ZapiszWykres);
  connect(ButtonDrukujWykres, &QPushButton::clicked, this, &TFormWykresPorown::DrukujWykres);
  connect(ButtonZapiszInterpretacje, &QPushButton::clicked, this,
          &TFormWykresPorown::ZapiszInterpretacje);
  connect(ButtonDrukujInterpretacje, &QPushButton::clicked, this,
          &TFormWykresPorown::DrukujInterpretacje);
  connect(ButtonCzytajInterpretacje, &QPushButton::clicked, this,
          &TFormWykresPorown::CzytajInterpretacje);
  connect(ButtonZamknij, &QPushButton::clicked, this, &QDialog::accept);
  connect(ObrazSlotu(1), &TObrazWykresu::RuchMyszy, this,
          &TFormWykresPorown::ImageWykresKolowyMouseMove);
  connect(ObrazSlotu(2), &TObrazWykresu::RuchMyszy, this,
          &TFormWykresPorown::ImageTabelaAspektowPorownMouseMove);
  connect(ObrazSlotu(3), &TObrazWykresu::RuchMyszy, this,
          &TFormWykresPorown::ImageTabelaAspektowUrodzMouseMove);
  for (int n = 1; n <= 3; ++n)
    connect(ObrazSlotu(n), &TObrazWykresu::Opuszczony, this, &TFormWykresPorown::Schowaj);
}

kosmotyp::TStatus TFormWykresPorown::Przygotuj(const wykres::TDaneKosmotypuUrodz& a,
                                               const wykres::TDaneKosmotypuUrodz& b) {
  const auto wynik = Liczenie.Porown(a, b);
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
  OstatniSymbol_ = 0;
  Podpowiedz_->Ukryj();
  RozmiarIPolozenie(*this, 1300, 950);
  return {};
}

kosmotyp::TStatus TFormWykresPorown::Przelicz() {
  const QRect miejsce = geometry();
  const kosmotyp::TStatus s = Przygotuj(DaneA_, DaneB_);
  setGeometry(miejsce);
  return s;
}

void TFormWykresPorown::PokazWykres(const wykres::TDaneKosmotypuUrodz& a,
                                    const wykres::TDaneKosmotypuUrodz& b) {
  if (Zglos(parentWidget(), Dialogi_, Przygotuj(a, b)))
    exec();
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

void TFormWykresPorown::WstawObraz(TObrazWykresu* obraz, const grafika::TRysunek& rysunek) {
  if (obraz)
    obraz->WstawObraz(rysunek.Obraz, rysunek.Plotno);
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

QString TFormWykresPorown::NazwyOsob() const {
  return LabelNazwa->text() + QStringLiteral(" i ") + LabelNazwa2->text();
}

void TFormWykresPorown::ZapiszWykres() {
  Schowaj(); // a dialog is about to open
  if (!Druk_.WybierzWykresPorown)
    return;
  const int n = Druk_.WybierzWykresPorown(this);
  const TObrazWykresu* obraz = Obraz(n);
  if (obraz)
    ZapiszObrazWykresu(this, Dialogi_, *obraz, QStringLiteral("BMP (*.bmp)"), NazwyOsob(),
                       QStringLiteral("%1 – kosmotyp porównawczy: %2")
                           .arg(wydruki::NazwyRysunkowPorown().value(n - 1), NazwyOsob()));
}

void TFormWykresPorown::DrukujWykres() {
  Schowaj(); // a dialog is about to open
  RysujWykresy(1);
  if (!Druk_.DrukujWykresPorown)
    return;
  using interpretacja::Obetnij100;
  ZglosWydruk(this, Dialogi_,
              Druk_.DrukujWykresPorown(
                  this,
                  {Obetnij100(LabelNazwa->text()), Obetnij100(LabelMiejsce->text()),
                   Obetnij100(LabelDataCzas->text()), Obetnij100(LabelNazwa2->text()),
                   Obetnij100(LabelMiejsce2->text()), Obetnij100(LabelDataCzas2->text())},
                  TRysunkiDruku(Rysunki_.begin(), Rysunki_.end())));
}

void TFormWykresPorown::ZapiszInterpretacje() {
  Schowaj(); // a dialog is about to open
  const auto d = ZbudujInterpretacjePorown();
  if (!d) {
    Zglos(this, Dialogi_, d.Blad());
    return;
  }
  ZapiszPlikTekstowy(this, Dialogi_, NazwyOsob(),
                     [&](const QString& sciezka, interpretacja::TKodowaniePliku kodowanie) {
                       return interpretacja::ZapiszInterpretacjePorown(sciezka, *d, kodowanie);
                     });
}

void TFormWykresPorown::DrukujInterpretacje() {
  Schowaj(); // a dialog is about to open
  const auto d = ZbudujInterpretacjePorown();
  if (!d) {
    Zglos(this, Dialogi_, d.Blad());
    return;
  }
  if (Druk_.DrukujInterpretacjePorown)
    ZglosWydruk(this, Dialogi_, Druk_.DrukujInterpretacjePorown(this, *d));
}

void TFormWykresPorown::CzytajInterpretacje() {
  const auto d = ZbudujInterpretacjePorown();
  if (!d) {
    Zglos(this, Dialogi_, d.Blad());
    return;
  }
  if (!Czytanie_)
    Czytanie_ = new TFormCzytaj(this);
  Czytanie_->Pokaz(QStringLiteral("Interpretacja porównawcza – %1").arg(NazwyOsob()),
                   interpretacja::AkapityInterpretacji(*d));
}

void TFormWykresPorown::ImageWykresKolowyMouseMove(QPoint punkt) {
  ZastosujPodpowiedz(*Podpowiedz_,
                     PodpowiedzKolaPorown(OstatniSymbol_, ProstokatyKropek_, ProstokatySymboli_,
                                          ObrazSlotu(1)->size(), punkt, Interpretacja()),
                     *ObrazSlotu(1));
}

void TFormWykresPorown::ImageTabelaAspektowPorownMouseMove(QPoint punkt) {
  ZastosujPodpowiedz(*Podpowiedz_,
                     PodpowiedzSiatkiPorown(OstatniSymbol_, SiatkaPorown_, ObrazSlotu(2)->size(),
                                            punkt, Interpretacja()),
                     *ObrazSlotu(2));
}

void TFormWykresPorown::ImageTabelaAspektowUrodzMouseMove(QPoint punkt) {
  ZastosujPodpowiedz(*Podpowiedz_,
                     PodpowiedzSiatkiUrodzPorown(OstatniSymbol_, SiatkaUrodz_,
                                                 ObrazSlotu(3)->size(), punkt, Interpretacja()),
                     *ObrazSlotu(3));
}

TFormWykresPorown::~TFormWykresPorown() {
  delete StrazPodpowiedzi_;
}

void TFormWykresPorown::Schowaj() {
  OstatniSymbol_ = 0;
  Podpowiedz_->Ukryj();
}

void TFormWykresPorown::hideEvent(QHideEvent* e) {
  Schowaj();
  if (Czytanie_)
    Czytanie_->close();
  QDialog::hideEvent(e);
}

} // namespace okna
