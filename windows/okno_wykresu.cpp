#include "okno_wykresu.h"

#include "bledy_okien.h"
#include "kontrolki.h"
#include "naglowek_wydruku.h"
#include "obraz_wykresu.h"
#include "okna_samodzielne.h"
#include "okno_czytania.h"
#include "okno_podpowiedzi.h"
#include "polozenie.h"
#include "straz_kartoteki.h"
#include "wspolne_okien_wykresu.h"
#include "wyglad.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <string>

namespace okna {

void UstawNaglowekOsoby(const TEtykietyOsoby& etykiety, const interpretacja::TNaglowekOsoby& n) {
  etykiety.Nazwa->setText(n.Nazwa);
  etykiety.DataCzas->setText(n.DataCzas);
  etykiety.Miejsce->setText(n.Miejsce);
  for (QLabel* l : {etykiety.Nazwa, etykiety.DataCzas, etykiety.Miejsce})
    l->adjustSize();
}

interpretacja::TNaglowekOsoby NaglowekZEtykiet(const TEtykietyOsoby& etykiety) {
  return {etykiety.Nazwa->text(), etykiety.DataCzas->text(), etykiety.Miejsce->text()};
}

interpretacja::TNaglowekOsoby NaglowekDoDruku(const interpretacja::TNaglowekOsoby& n) {
  using wydruki::ObetnijNaglowek;
  return {ObetnijNaglowek(n.Nazwa), ObetnijNaglowek(n.DataCzas), ObetnijNaglowek(n.Miejsce)};
}

namespace {

template <class D>
using TZapisRekordu = kosmotyp::TStatus (*)(const QString& sciezka, const D&,
                                            interpretacja::TKodowaniePliku);

template <class D>
TInterpretacjaOkna Interpretacja(D rekord, QString tytulCzytania, TZapisRekordu<D> zapisz,
                                 const TDrukRekordu<D>& druk) {
  const auto d = std::make_shared<const D>(std::move(rekord));
  TInterpretacjaOkna w;
  w.TytulCzytania = std::move(tytulCzytania);
  w.Zapisz = [d, zapisz](const QString& sciezka, interpretacja::TKodowaniePliku kodowanie) {
    return zapisz(sciezka, *d, kodowanie);
  };
  if (druk)
    w.Drukuj = [d, druk](QWidget* rodzic) { return druk(rodzic, *d); };
  w.Akapity = [d] { return interpretacja::AkapityInterpretacji(*d); };
  return w;
}

} // namespace

TInterpretacjaOkna InterpretacjaZRekordu(wydruki::TDaneWydrukInterpret rekord,
                                         QString tytulCzytania,
                                         const TDrukRekordu<wydruki::TDaneWydrukInterpret>& druk) {
  return Interpretacja(std::move(rekord), std::move(tytulCzytania),
                       &interpretacja::ZapiszInterpretacje, druk);
}

TInterpretacjaOkna
InterpretacjaZRekordu(wydruki::TDaneWydrukPorownInterpret rekord, QString tytulCzytania,
                      const TDrukRekordu<wydruki::TDaneWydrukPorownInterpret>& druk) {
  return Interpretacja(std::move(rekord), std::move(tytulCzytania),
                       &interpretacja::ZapiszInterpretacjePorown, druk);
}

std::array<QString, 6> NaglowkiDrukuPorown(const interpretacja::TNaglowekOsoby& a,
                                           const interpretacja::TNaglowekOsoby& b) {
  const interpretacja::TNaglowekOsoby da = NaglowekDoDruku(a), db = NaglowekDoDruku(b);
  return {da.Nazwa, da.Miejsce, da.DataCzas, db.Nazwa, db.Miejsce, db.DataCzas};
}

TOknoWykresu::TOknoWykresu(const TOpisOknaWykresu& opis, interpretacja::TZrodloOpisow opisy,
                           TDrukWykresow druk, TDialogiWykresu dialogi, QWidget* rodzic)
    : QDialog(rodzic), Opis_(opis), Opisy_(std::move(opisy)), Druk_(std::move(druk)),
      Dialogi_(std::move(dialogi)) {
  setObjectName(Opis_.Nazwa);
  podstawa::UstawFormeRozciagana(*this, Opis_.Tytul);
  setMaximumSize(Opis_.Najwiekszy);
  setMinimumSize(Opis_.Najmniejszy);
  Tlo_ = podstawa::PowierzchniaFormy(*this, Opis_.Projekt);
  Obrazy_.resize(Opis_.Rysunki.size());
}

TOknoWykresu::~TOknoWykresu() {
  delete StrazPodpowiedzi_;
}

void TOknoWykresu::DodajPrzyciski(const TPrzyciskiOknaWykresu& miejsca) {
  GroupBoxWykres =
      GrupaPrzyciskow(Tlo_, QStringLiteral("GroupBoxWykres"), QStringLiteral("Wykres"),
                      miejsca.GrupaWykres, QStringLiteral("ButtonZapiszWykres"),
                      QStringLiteral("ButtonDrukujWykres"), ButtonZapiszWykres, ButtonDrukujWykres);
  GroupBoxInterpretacja = GrupaPrzyciskow(
      Tlo_, QStringLiteral("GroupBoxInterpretacja"), QStringLiteral("Interpretacja"),
      miejsca.GrupaInterpretacja, QStringLiteral("ButtonZapiszInterpretacje"),
      QStringLiteral("ButtonDrukujInterpretacje"), ButtonZapiszInterpretacje,
      ButtonDrukujInterpretacje);
  ButtonCzytajInterpretacje =
      PrzyciskCzytaj(GroupBoxInterpretacja, QStringLiteral("ButtonCzytajInterpretacje"));
  ButtonZamknij = Przycisk(Tlo_, QStringLiteral("ButtonZamknij"), QStringLiteral("Zamknij"),
                           miejsca.Zamknij, TIkonaPrzycisku::Zamknij);

  Podpowiedz_ = new TOknoPodpowiedzi(this);
  StrazPodpowiedzi_ = UkrywajPodpowiedz(*this, [this] { Schowaj(); });

  connect(ButtonZapiszWykres, &QPushButton::clicked, this, &TOknoWykresu::ZapiszWykres);
  connect(ButtonDrukujWykres, &QPushButton::clicked, this, &TOknoWykresu::DrukujWykres);
  connect(ButtonZapiszInterpretacje, &QPushButton::clicked, this,
          &TOknoWykresu::ZapiszInterpretacje);
  connect(ButtonDrukujInterpretacje, &QPushButton::clicked, this,
          &TOknoWykresu::DrukujInterpretacje);
  connect(ButtonCzytajInterpretacje, &QPushButton::clicked, this,
          &TOknoWykresu::CzytajInterpretacje);
  connect(ButtonZamknij, &QPushButton::clicked, this, &QDialog::accept);
}

void TOknoWykresu::OferujUstawienia(std::function<void(QWidget*)> otworz) {
  auto* akcja = new QAction(QStringLiteral("Ustawienia obliczeń…"), this);
  akcja->setObjectName(QStringLiteral("ActionUstawieniaObliczen"));
  connect(akcja, &QAction::triggered, this, [this, otworz = std::move(otworz)] {
    Schowaj();
    otworz(this);
  });
  addAction(akcja);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

TObrazWykresu* TOknoWykresu::DodajObraz(int slot, podstawa::TGeometria geometria,
                                        std::string_view nazwa) {
  auto* o = new TObrazWykresu(Tlo_);
  o->setObjectName(QString::fromUtf8(nazwa.data(), qsizetype(nazwa.size())));
  o->setGeometry(QRect(podstawa::Miejsce(geometria, nazwa).topLeft(),
                       Opis_.Rysunki[std::size_t(slot - 1)].Piksele));
  Obrazy_[std::size_t(slot - 1)] = o;
  return o;
}

void TOknoWykresu::DodajObrazyDoDruku(int pierwszy, podstawa::TGeometria geometria) {
  for (std::size_t i = 0; i < geometria.size(); ++i)
    DodajObraz(pierwszy + int(i), geometria, geometria[i].Nazwa)->hide();
}

TEtykietyOsoby TOknoWykresu::DodajNaglowekOsoby(podstawa::TGeometria geometria,
                                                std::string_view przyrostek) {
  const auto etykieta = [&](std::string nazwa, bool pogrubiona = false) {
    nazwa += przyrostek;
    return podstawa::Etykieta(Tlo_, geometria, nazwa, pogrubiona);
  };
  return {etykieta("LabelNazwa", true), etykieta("LabelDataCzas"), etykieta("LabelMiejsce")};
}

TObrazWykresu* TOknoWykresu::ObrazSlotu(int n) const {
  return n >= 1 && n <= int(Obrazy_.size()) ? Obrazy_[std::size_t(n - 1)] : nullptr;
}

TObrazWykresu* TOknoWykresu::Obraz(int n) const {
  return n <= Opis_.RysunkiDoWyboru ? ObrazSlotu(n) : nullptr;
}

int TOknoWykresu::WybierzRysunek() {
  if (!Opis_.Wybor || !(Druk_.*Opis_.Wybor))
    return 0;
  const int n = (Druk_.*Opis_.Wybor)(this);
  return n >= 1 && n <= Opis_.RysunkiDoWyboru ? n : 0;
}

QString TOknoWykresu::NazwaOsoby() const {
  return Osoba_.Nazwa ? Osoba_.Nazwa->text() : QString();
}

QString TOknoWykresu::NazwaPliku() const {
  return NazwaOsoby();
}

void TOknoWykresu::UstawPaleteTrybu(grafika::TPaletaWykresu& paleta, int tryb) const {
  grafika::UstawPalete(paleta, tryb == 1,
                       tryb == 1 && Druk_.RodzajDruku ? Druk_.RodzajDruku()
                                                      : grafika::DrukKolorowy);
}

void TOknoWykresu::WstawObraz(TObrazWykresu* obraz, const grafika::TRysunek& rysunek) {
  if (obraz)
    obraz->WstawObraz(rysunek.Obraz, rysunek.Plotno);
}

void TOknoWykresu::WstawRysunki() {
  for (std::size_t i = 0; i < Rysunki_.size() && i < Obrazy_.size(); ++i)
    WstawObraz(Obrazy_[i], Rysunki_[i]);
}

TRysunkiDruku TOknoWykresu::RysunkiDoDruku() const {
  return grafika::WKolejnosciKolumn(Rysunki_, Opis_.Rysunki);
}

void TOknoWykresu::PodpowiadajObraz(TObrazWykresu* obraz, std::function<void(QPoint)> ruch) {
  connect(obraz, &TObrazWykresu::RuchMyszy, this, std::move(ruch));
  connect(obraz, &TObrazWykresu::Opuszczony, this, &TOknoWykresu::Schowaj);
}

void TOknoWykresu::ZastosujPodpowiedz(const TPodpowiedz& p, const TObrazWykresu& obraz) {
  okna::ZastosujPodpowiedz(*Podpowiedz_, p, obraz);
}

void TOknoWykresu::PoObliczeniu() {
  OstatniSymbol_ = 0;
  Podpowiedz_->Ukryj();
  // An open window computed anew stays where the user put it.
  // It opens at its design size at most, so that others fit beside it.
  if (!isVisible())
    podstawa::RozmiarIPolozenie(*this, Opis_.Otwarcie.boundedTo(Opis_.Projekt));
}

void TOknoWykresu::Otworz(const kosmotyp::TStatus& przygotowanie) {
  if (podstawa::Zglos(parentWidget(), Dialogi_, przygotowanie))
    podstawa::PokazSamodzielne(*this);
  else
    close();
}

bool TOknoWykresu::PrzeliczDlaOsob(const std::vector<wykres::TDaneKosmotypuUrodz>&) {
  return false;
}

void TOknoWykresu::SledzKartoteke(const kartoteka::TMagazyn& magazyn,
                                  std::vector<kartoteka::TOsobaWykresu> osoby) {
  new TStrazKartoteki(*this, magazyn, std::move(osoby),
                      [this](const std::vector<wykres::TDaneKosmotypuUrodz>& nowe) {
                        return PrzeliczDlaOsob(nowe);
                      });
}

kosmotyp::TStatus
TOknoWykresu::PrzygotujWMiejscu(const std::function<kosmotyp::TStatus()>& przygotuj) {
  const QRect miejsce = geometry();
  const kosmotyp::TStatus s = przygotuj();
  setGeometry(miejsce);
  return s;
}

void TOknoWykresu::ZapiszWykres() {
  Schowaj(); // a dialog is about to open
  const int n = WybierzRysunek();
  if (const TObrazWykresu* obraz = Obraz(n))
    ZapiszObrazWykresu(this, Dialogi_, *obraz, Opis_.FiltrBmp, NazwaPliku(), TytulRysunku(n));
}

QString TOknoWykresu::TytulZTablicy(int n) const {
  return n >= 1 && n <= int(Opis_.Rysunki.size())
             ? QString::fromUtf8(Opis_.Rysunki[std::size_t(n - 1)].Tytul)
             : QString();
}

QString TOknoWykresu::TytulRysunku(int n) const {
  return QStringLiteral("%1 – %2: %3").arg(TytulZTablicy(n), Opis_.Rodzaj, NazwaPliku());
}

void TOknoWykresu::DrukujWykres() {
  Schowaj(); // a dialog is about to open
  RysujWykresy(1);
  podstawa::Zglos(this, Dialogi_, DrukujRysunki());
}

std::optional<TInterpretacjaOkna> TOknoWykresu::InterpretacjaLubBlad() {
  auto d = InterpretacjaOkna();
  if (!d) {
    podstawa::Zglos(this, Dialogi_, d.Blad());
    return std::nullopt;
  }
  return std::move(*d);
}

void TOknoWykresu::ZapiszInterpretacje() {
  Schowaj(); // a dialog is about to open
  if (const auto d = InterpretacjaLubBlad())
    ZapiszPlikTekstowy(this, Dialogi_, NazwaPliku(), d->Zapisz);
}

void TOknoWykresu::DrukujInterpretacje() {
  Schowaj(); // a dialog is about to open
  if (const auto d = InterpretacjaLubBlad(); d && d->Drukuj)
    podstawa::Zglos(this, Dialogi_, d->Drukuj(this));
}

void TOknoWykresu::CzytajInterpretacje() {
  const auto d = InterpretacjaLubBlad();
  if (!d)
    return;
  if (!Czytanie_)
    Czytanie_ = new TFormCzytaj(this);
  Czytanie_->Pokaz(d->TytulCzytania, d->Akapity());
}

void TOknoWykresu::Schowaj() {
  OstatniSymbol_ = 0;
  Podpowiedz_->Ukryj();
}

void TOknoWykresu::hideEvent(QHideEvent* e) {
  Schowaj();
  if (Czytanie_)
    Czytanie_->close();
  QDialog::hideEvent(e);
}

} // namespace okna
