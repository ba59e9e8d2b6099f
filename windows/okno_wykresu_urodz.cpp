#include "okno_wykresu_urodz.h"

#include "obraz_wykresu.h"
#include "okno_czytania.h"
#include "okno_podpowiedzi.h"
#include "plik_interpretacji.h"
#include "rozklady.h"
#include "tabele.h"
#include "teksty_opisow.h"
#include "wspolne_okien_wykresu.h"
#include "wybor_wykresu.h"
#include "wykres_urodz.h"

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

} // namespace

TFormWykresUrodz::TFormWykresUrodz(interpretacja::TZrodloOpisow opisy, TDrukWykresow druk,
                                   TDialogiWykresu dialogi, QWidget* rodzic)
    : QDialog(rodzic), Opisy_(std::move(opisy)), Druk_(std::move(druk)),
      Dialogi_(std::move(dialogi)) {
  setObjectName(QStringLiteral("FormWykresUrodz"));
  UstawFormeWykresu(
      *this,
      QStringLiteral("Kosmotyp urodzeniowy - najedź kursorem myszki na symbole w kosmotypie"));
  setMaximumSize(1300, 950);
  setMinimumSize(540, 380);
  QWidget* tlo = PowierzchniaFormy(*this, {960, 690});

  LabelNazwa = Etykieta(tlo, QStringLiteral("LabelNazwa"), {18, 0}, true);
  LabelDataCzas = Etykieta(tlo, QStringLiteral("LabelDataCzas"), {18, 16});
  LabelMiejsce = Etykieta(tlo, QStringLiteral("LabelMiejsce"), {330, 16});
  Bevel2 = new QFrame(tlo);
  Bevel2->setObjectName(QStringLiteral("Bevel2"));
  Bevel2->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  Bevel2->setGeometry(10, 40, 940, 2);

  ImageTabelaPlanetWDomach =
      okna::Obraz(tlo, QStringLiteral("ImageTabelaPlanetWDomach"), {16, 51, 193, 85});
  ImageTabelaPlanetWZnakach =
      okna::Obraz(tlo, QStringLiteral("ImageTabelaPlanetWZnakach"), {226, 51, 193, 85});
  ImageTabelaPlanet = okna::Obraz(tlo, QStringLiteral("ImageTabelaPlanet"), {16, 168, 116, 223});
  ImageTabelaDomow = okna::Obraz(tlo, QStringLiteral("ImageTabelaDomow"), {154, 168, 89, 195});
  ImageTabelaAspektow = okna::Obraz(tlo, QStringLiteral("ImageTabelaAspektow"), {8, 432, 521, 231});
  ImageWykresKolowy = okna::Obraz(tlo, QStringLiteral("ImageWykresKolowy"), {394, 80, 500, 500});
  // Two tables reach into the wheel's square, each where the other drawing
  // is blank: the wheel's white corner under the planets-in-signs table, the
  // aspect grid's empty corner under the wheel. Stacked from the bottom: the
  // aspect grid, the wheel, the other tables; every drawing shows whole.
  ImageWykresKolowy->lower();
  ImageTabelaAspektow->lower();

  GroupBoxWykres =
      GrupaPrzyciskow(tlo, QStringLiteral("GroupBoxWykres"), QStringLiteral("Wykres"), {532, 584},
                      QStringLiteral("ButtonZapiszWykres"), QStringLiteral("ButtonDrukujWykres"),
                      ButtonZapiszWykres, ButtonDrukujWykres, 2);
  GroupBoxInterpretacja = GrupaPrzyciskow(
      tlo, QStringLiteral("GroupBoxInterpretacja"), QStringLiteral("Interpretacja"), {706, 584},
      QStringLiteral("ButtonZapiszInterpretacje"), QStringLiteral("ButtonDrukujInterpretacje"),
      ButtonZapiszInterpretacje, ButtonDrukujInterpretacje, 2);
  ButtonCzytajInterpretacje =
      PrzyciskCzytaj(GroupBoxInterpretacja, QStringLiteral("ButtonCzytajInterpretacje"));
  ButtonZamknij = Przycisk(tlo, QStringLiteral("ButtonZamknij"), QStringLiteral("Zamknij"),
                           {878, 654, 75, 25}, 4);

  Podpowiedz_ = new TOknoPodpowiedzi(this);
  StrazPodpowiedzi_ = UkrywajPodpowiedz(*this, [this] { Schowaj(); });

  connect(ButtonZapiszWykres, &QPushButton::clicked, this, &TFormWykresUrodz::ZapiszWykres);
  connect(ButtonDrukujWykres, &QPushButton::clicked, this, &TFormWykresUrodz::DrukujWykres);
  connect(ButtonZapiszInterpretacje, &QPushButton::clicked, this,
          &TFormWykresUrodz::ZapiszInterpretacje);
  connect(ButtonDrukujInterpretacje, &QPushButton::clicked, this,
          &TFormWykresUrodz::DrukujInterpretacje);
  connect(ButtonCzytajInterpretacje, &QPushButton::clicked, this,
          &TFormWykresUrodz::CzytajInterpretacje);
  connect(ButtonZamknij, &QPushButton::clicked, this, &QDialog::accept);
  connect(ImageWykresKolowy, &TObrazWykresu::RuchMyszy, this,
          &TFormWykresUrodz::ImageWykresKolowyMouseMove);
  connect(ImageTabelaAspektow, &TObrazWykresu::RuchMyszy, this,
          &TFormWykresUrodz::ImageTabelaAspektowMouseMove);
  connect(ImageWykresKolowy, &TObrazWykresu::Opuszczony, this, &TFormWykresUrodz::Schowaj);
  connect(ImageTabelaAspektow, &TObrazWykresu::Opuszczony, this, &TFormWykresUrodz::Schowaj);
}

kosmotyp::TStatus TFormWykresUrodz::Przygotuj(const wykres::TDaneKosmotypuUrodz& dane) {
  const auto wynik = Liczenie.Urodz(dane);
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
  OstatniSymbol_ = 0;
  Podpowiedz_->Ukryj();
  RozmiarIPolozenie(*this, 1300, 950);
  return {};
}

kosmotyp::TStatus TFormWykresUrodz::Przelicz() {
  const QRect miejsce = geometry();
  const kosmotyp::TStatus s = Przygotuj(Dane_);
  setGeometry(miejsce);
  return s;
}

void TFormWykresUrodz::PokazWykres(const wykres::TDaneKosmotypuUrodz& dane) {
  if (Zglos(parentWidget(), Dialogi_, Przygotuj(dane)))
    exec();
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

void TFormWykresUrodz::WstawObraz(TObrazWykresu* obraz, const grafika::TRysunek& rysunek) {
  if (obraz)
    obraz->WstawObraz(rysunek.Obraz, rysunek.Plotno);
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

void TFormWykresUrodz::ZapiszWykres() {
  Schowaj(); // a dialog is about to open
  if (!Druk_.WybierzWykresUrodz)
    return;
  const int n = Druk_.WybierzWykresUrodz(this);
  const TObrazWykresu* obraz = Obraz(n);
  if (obraz)
    ZapiszObrazWykresu(this, Dialogi_, *obraz, QStringLiteral("Pliki BMP (*.bmp)"),
                       LabelNazwa->text(),
                       QStringLiteral("%1 – kosmotyp urodzeniowy: %2")
                           .arg(wydruki::NazwyRysunkowUrodz().value(n - 1), LabelNazwa->text()));
}

void TFormWykresUrodz::DrukujWykres() {
  Schowaj(); // a dialog is about to open
  RysujWykresy(1);
  if (!Druk_.DrukujWykresUrodz)
    return;
  const auto r = [this](int n) { return Rysunki_[std::size_t(n - 1)]; };
  ZglosWydruk(this, Dialogi_,
              Druk_.DrukujWykresUrodz(this, interpretacja::Obetnij100(LabelNazwa->text()),
                                      interpretacja::Obetnij100(LabelMiejsce->text()),
                                      interpretacja::Obetnij100(LabelDataCzas->text()),
                                      {r(1), r(4), r(3), r(2), r(5), r(6)}));
}

void TFormWykresUrodz::ZapiszInterpretacje() {
  Schowaj(); // a dialog is about to open
  const auto d = ZbudujInterpretacje();
  if (!d) {
    Zglos(this, Dialogi_, d.Blad());
    return;
  }
  ZapiszPlikTekstowy(this, Dialogi_, LabelNazwa->text(),
                     [&](const QString& sciezka, interpretacja::TKodowaniePliku kodowanie) {
                       return interpretacja::ZapiszInterpretacje(sciezka, *d, kodowanie);
                     });
}

void TFormWykresUrodz::DrukujInterpretacje() {
  Schowaj(); // a dialog is about to open
  const auto d = ZbudujInterpretacje();
  if (!d) {
    Zglos(this, Dialogi_, d.Blad());
    return;
  }
  if (Druk_.DrukujInterpretacje)
    ZglosWydruk(this, Dialogi_, Druk_.DrukujInterpretacje(this, *d));
}

void TFormWykresUrodz::CzytajInterpretacje() {
  const auto d = ZbudujInterpretacje();
  if (!d) {
    Zglos(this, Dialogi_, d.Blad());
    return;
  }
  if (!Czytanie_)
    Czytanie_ = new TFormCzytaj(this);
  Czytanie_->Pokaz(QStringLiteral("Interpretacja – %1").arg(LabelNazwa->text()),
                   interpretacja::AkapityInterpretacji(*d));
}

void TFormWykresUrodz::ImageWykresKolowyMouseMove(QPoint punkt) {
  ZastosujPodpowiedz(*Podpowiedz_,
                     PodpowiedzKolaUrodz(OstatniSymbol_, ProstokatyKropek_, ProstokatySymboli_,
                                         ImageWykresKolowy->size(), punkt, Interpretacja()),
                     *ImageWykresKolowy);
}

void TFormWykresUrodz::ImageTabelaAspektowMouseMove(QPoint punkt) {
  ZastosujPodpowiedz(*Podpowiedz_,
                     PodpowiedzSiatkiUrodz(OstatniSymbol_, SiatkaAspektow_,
                                           ImageTabelaAspektow->size(), punkt, Interpretacja()),
                     *ImageTabelaAspektow);
}

TFormWykresUrodz::~TFormWykresUrodz() {
  delete StrazPodpowiedzi_;
}

void TFormWykresUrodz::Schowaj() {
  OstatniSymbol_ = 0;
  Podpowiedz_->Ukryj();
}

void TFormWykresUrodz::hideEvent(QHideEvent* e) {
  Schowaj();
  if (Czytanie_)
    Czytanie_->close();
  QDialog::hideEvent(e);
}

} // namespace okna
