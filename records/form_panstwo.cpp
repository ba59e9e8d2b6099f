/*
 * Edits a new country through a single name field laid out from the Geometria table; OK passes the
 * trimmed name to the store and either reports the store's error or hands on the new country's id.
 */
#include "form_panstwo.h"

#include "okna_wynik.h"
#include "panstwa.h"

#include <QLabel>
#include <QLineEdit>

namespace kartoteka {

namespace {

constexpr podstawa::TMiejsce Geometria[] = {
    {"Okno", {0, 0, 328, 96}},           {"LabelNazwa", {16, 18, 50, 17}},
    {"DBEditNazwa", {72, 14, 240, 22}},  {"ButtonOK", {156, 60, 75, 25}},
    {"ButtonAnuluj", {237, 60, 75, 25}},
};

} // namespace

TFormPanstwo::TFormPanstwo(TMagazyn& magazyn, QWidget* rodzic)
    : TEdytorKartoteki(magazyn, "Państwo", Geometria, TPoleKartoteki::Nazwa, rodzic) {
  setObjectName("FormPanstwo");
  LabelNazwa = EtykietaPola(this, Geometria, "LabelNazwa", "&Nazwa:");
  DBEditNazwa = podstawa::Utworz<QLineEdit>(this, Geometria, "DBEditNazwa");
  DBEditNazwa->setMaxLength(DlugoscNazwyPanstwa);
  // The buddy makes the label's &N mnemonic move focus to the field.
  LabelNazwa->setBuddy(DBEditNazwa);
  UtworzPrzyciski(Geometria);
  (new TEnterJakTab(*this))->Zainstaluj();
}

void TFormPanstwo::RozpocznijDodawanie() {
  DBEditNazwa->clear();
}

QWidget* TFormPanstwo::Kontrolka(TPoleKartoteki pole) const {
  return pole == TPoleKartoteki::Nazwa ? DBEditNazwa : nullptr;
}

void TFormPanstwo::NacisnietoOK() {
  const QString nazwa = DBEditNazwa->text().trimmed();
  // The trimmed name is written back only when it differs, so the field shows exactly what was
  // sent to the store.
  if (nazwa != DBEditNazwa->text())
    DBEditNazwa->setText(nazwa);
  // The store checks the name (empty, taken in any letter case) and adds it.
  auto w = DodajPanstwo(Magazyn, nazwa);
  if (!Udane(w)) {
    PokazBlad(w.Blad());
    // On refusal the dialog stays open with focus on the name, ready for correction.
    UstawFokus(TPoleKartoteki::Nazwa);
    return;
  }
  Zapisano(Wartosc(w));
}

} // namespace kartoteka
