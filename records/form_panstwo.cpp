#include "form_panstwo.h"

#include "okna_wynik.h"
#include "panstwa.h"

#include <QLabel>
#include <QLineEdit>

namespace kartoteka::okna {

TFormPanstwo::TFormPanstwo(TMagazyn& magazyn, QWidget* rodzic)
    : TEdytorKartoteki(magazyn, "Państwo", {328, 96}, TPoleKartoteki::Nazwa, rodzic) {
  setObjectName("FormPanstwo");
  LabelNazwa = new QLabel("&Nazwa:", this);
  LabelNazwa->setObjectName("LabelNazwa");
  LabelNazwa->setGeometry(16, 18, 50, 17);
  DBEditNazwa = new QLineEdit(this);
  DBEditNazwa->setObjectName("DBEditNazwa");
  DBEditNazwa->setGeometry(72, 14, 240, 22);
  DBEditNazwa->setMaxLength(DlugoscNazwyPanstwa);
  LabelNazwa->setBuddy(DBEditNazwa);
  UtworzPrzyciski({156, 60});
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
  if (nazwa != DBEditNazwa->text())
    DBEditNazwa->setText(nazwa);
  // The store checks the name (empty, taken in any letter case) and adds it.
  auto w = DodajPanstwo(Magazyn, nazwa);
  if (!Udane(w)) {
    PokazBlad(w.Blad());
    UstawFokus(TPoleKartoteki::Nazwa);
    return;
  }
  Zapisano(Wartosc(w));
}

} // namespace kartoteka::okna
