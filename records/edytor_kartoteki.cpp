#include "edytor_kartoteki.h"

#include "bledy_okien.h"
#include "okna_wynik.h"
#include "polozenie.h"
#include "przyciski.h"
#include "wyglad.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace kartoteka {

QLabel* EtykietaPola(QWidget* rodzic, podstawa::TGeometria geometria, std::string_view nazwa,
                     const QString& tekst) {
  auto* e = podstawa::Utworz<QLabel>(rodzic, geometria, nazwa);
  e->setText(tekst);
  return e;
}

TEdytorKartoteki::TEdytorKartoteki(TMagazyn& magazyn, const QString& tytul,
                                   podstawa::TGeometria geometria, TPoleKartoteki pierwsze,
                                   QWidget* rodzic)
    : QDialog(rodzic), Magazyn(magazyn), Pierwsze(pierwsze) {
  Zmiany = new TZmianyUzytkownika(*this);
  const QSize rozmiar = podstawa::Miejsce(geometria, "Okno").size();
  podstawa::UstawDialog(*this, tytul, rozmiar.width(), rozmiar.height());
}

void TEdytorKartoteki::UtworzPrzyciski(podstawa::TGeometria geometria) {
  const auto para = podstawa::PrzyciskiEdytora(*this, podstawa::Miejsce(geometria, "ButtonOK"),
                                               podstawa::Miejsce(geometria, "ButtonAnuluj"));
  ButtonOK = para.Ok;
  ButtonAnuluj = para.Anuluj;
  connect(ButtonOK, &QPushButton::clicked, this, [this] { NacisnietoOK(); });
}

std::optional<std::int32_t> TEdytorKartoteki::Dodaj() {
  RozpocznijDodawanie();
  return Pokaz();
}

std::optional<std::int32_t> TEdytorKartoteki::Pokaz() {
  if (exec() != QDialog::Accepted)
    return std::nullopt;
  return IdOstatniego_;
}

void TEdytorKartoteki::Zapisano(std::int32_t id) {
  IdOstatniego_ = id;
  accept();
}

void TEdytorKartoteki::Pokaz(const QString& tekst) {
  WKomunikacie_ = true;
  Komunikaty.Pokaz(this, tekst);
  WKomunikacie_ = false;
}

bool TEdytorKartoteki::Potwierdz(const QString& pytanie) {
  WKomunikacie_ = true;
  const bool tak = Komunikaty.Potwierdz(this, pytanie);
  WKomunikacie_ = false;
  return tak;
}

void TEdytorKartoteki::PokazBlad(const TBlad& blad) {
  if (blad.Rodzaj == TRodzajBledu::Anulowano)
    return;
  Pokaz(TekstBleduOkna(blad));
  UstawFokus(PoleBledu(blad));
}

void TEdytorKartoteki::PokazSprawdzenie(const TBlad& blad) {
  Pokaz(podstawa::TekstBleduOkna(blad));
  UstawFokus(PoleBledu(blad));
}

void TEdytorKartoteki::UstawFokus(TPoleKartoteki pole) {
  if (QWidget* w = Kontrolka(pole))
    w->setFocus(Qt::OtherFocusReason);
}

void TEdytorKartoteki::showEvent(QShowEvent* zdarzenie) {
  QDialog::showEvent(zdarzenie);
  if (!zdarzenie->spontaneous())
    podstawa::RozmiarIPolozenie(*this, size());
  UstawFokus(Pierwsze);
}

void TEdytorKartoteki::reject() {
  if (MoznaPorzucic(*this, *Zmiany, Komunikaty))
    QDialog::reject();
}

std::optional<std::int32_t> TEdytorListy::Zmien(std::int32_t id) {
  if (!RozpocznijZmiane(id))
    return std::nullopt;
  return Pokaz();
}

bool TEdytorListy::Usun(std::int32_t id) {
  // The editor itself stays hidden: the question stands over the list.
  QWidget* nad = parentWidget() ? parentWidget() : QApplication::activeWindow();
  if (!Komunikaty.Potwierdz(nad, PytanieOUsuniecie(id)))
    return false;
  if (auto s = UsunZKartoteki(id); !Udane(s)) {
    Komunikaty.Pokaz(nad, TekstBledu(s));
    return false;
  }
  return true;
}

} // namespace kartoteka
