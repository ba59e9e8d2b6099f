#include "okno_wykresu.h"

#include "bledy_okien.h"
#include "obraz_wykresu.h"
#include "okno_czytania.h"
#include "okno_podpowiedzi.h"
#include "polozenie.h"
#include "wspolne_okien_wykresu.h"
#include "wyglad.h"

#include <QGroupBox>
#include <QPushButton>

namespace okna {

TOknoWykresu::TOknoWykresu(const TOpisOknaWykresu& opis, interpretacja::TZrodloOpisow opisy,
                           TDrukWykresow druk, TDialogiWykresu dialogi, QWidget* rodzic)
    : QDialog(rodzic), Opis_(opis), Opisy_(std::move(opisy)), Druk_(std::move(druk)),
      Dialogi_(std::move(dialogi)) {
  setObjectName(Opis_.Nazwa);
  podstawa::UstawFormeRozciagana(*this, Opis_.Tytul);
  setMaximumSize(Opis_.Najwiekszy);
  setMinimumSize(Opis_.Najmniejszy);
  Tlo_ = podstawa::PowierzchniaFormy(*this, Opis_.Projekt);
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
  podstawa::RozmiarIPolozenie(*this, Opis_.Otwarcie);
}

void TOknoWykresu::Otworz(const kosmotyp::TStatus& przygotowanie) {
  if (podstawa::Zglos(parentWidget(), Dialogi_, przygotowanie))
    exec();
}

void TOknoWykresu::WstawObraz(TObrazWykresu* obraz, const grafika::TRysunek& rysunek) {
  if (obraz)
    obraz->WstawObraz(rysunek.Obraz, rysunek.Plotno);
}

void TOknoWykresu::ZapiszWykres() {
  Schowaj(); // a dialog is about to open
  const int n = WybierzRysunek();
  if (const TObrazWykresu* obraz = Obraz(n))
    ZapiszObrazWykresu(this, Dialogi_, *obraz, Opis_.FiltrBmp, NazwaPliku(), TytulRysunku(n));
}

void TOknoWykresu::DrukujWykres() {
  Schowaj(); // a dialog is about to open
  RysujWykresy(1);
  podstawa::Zglos(this, Dialogi_, DrukujRysunki());
}

void TOknoWykresu::ZapiszInterpretacje() {
  Schowaj(); // a dialog is about to open
  const auto d = InterpretacjaOkna();
  if (!d) {
    podstawa::Zglos(this, Dialogi_, d.Blad());
    return;
  }
  ZapiszPlikTekstowy(this, Dialogi_, NazwaPliku(), d->Zapisz);
}

void TOknoWykresu::DrukujInterpretacje() {
  Schowaj(); // a dialog is about to open
  const auto d = InterpretacjaOkna();
  if (!d) {
    podstawa::Zglos(this, Dialogi_, d.Blad());
    return;
  }
  if (d->Drukuj)
    podstawa::Zglos(this, Dialogi_, d->Drukuj(this));
}

void TOknoWykresu::CzytajInterpretacje() {
  const auto d = InterpretacjaOkna();
  if (!d) {
    podstawa::Zglos(this, Dialogi_, d.Blad());
    return;
  }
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
