#include "form_panstwo.h"

#include "okna_wynik.h"
#include "panstwa.h"
#include "polozenie.h"
#include "wyglad.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kartoteka::okna {

TFormPanstwo::TFormPanstwo(TMagazyn& magazyn, QWidget* rodzic) : QDialog(rodzic), Magazyn(magazyn) {
  setObjectName("FormPanstwo");
  Zmiany_ = new TZmianyUzytkownika(*this);
  podstawa::UstawDialog(*this, "Państwo", 328, 96);
  LabelNazwa = new QLabel("&Nazwa:", this);
  LabelNazwa->setObjectName("LabelNazwa");
  LabelNazwa->setGeometry(16, 18, 50, 17);
  DBEditNazwa = new QLineEdit(this);
  DBEditNazwa->setObjectName("DBEditNazwa");
  DBEditNazwa->setGeometry(72, 14, 240, 22);
  DBEditNazwa->setMaxLength(DlugoscNazwyPanstwa);
  LabelNazwa->setBuddy(DBEditNazwa);
  ButtonOK = new QPushButton("OK", this);
  ButtonOK->setObjectName("ButtonOK");
  ButtonOK->setGeometry(156, 60, 75, 25);
  ButtonOK->setAutoDefault(false);
  ButtonAnuluj = new QPushButton("&Anuluj", this);
  ButtonAnuluj->setObjectName("ButtonAnuluj");
  ButtonAnuluj->setGeometry(237, 60, 75, 25);
  ButtonAnuluj->setAutoDefault(false);
  (new TEnterJakTab(*this))->Zainstaluj();
  connect(ButtonOK, &QPushButton::clicked, this, &TFormPanstwo::NacisnietoOK);
  connect(ButtonAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormPanstwo::Rozpocznij() {
  DBEditNazwa->clear();
}

std::optional<std::int32_t> TFormPanstwo::NowePanstwo() {
  Rozpocznij();
  podstawa::WysrodkujNaEkranie(*this);
  if (exec() != QDialog::Accepted)
    return std::nullopt;
  return IdOstatniego_;
}

void TFormPanstwo::NacisnietoOK() {
  const QString nazwa = DBEditNazwa->text().trimmed();
  if (nazwa != DBEditNazwa->text())
    DBEditNazwa->setText(nazwa);
  // The store checks the name (empty, taken in any letter case) and adds it.
  auto w = DodajPanstwo(Magazyn, nazwa);
  if (!Udane(w)) {
    Komunikaty.Pokaz(this, TekstBledu(w));
    DBEditNazwa->setFocus(Qt::OtherFocusReason);
    return;
  }
  IdOstatniego_ = Wartosc(w);
  accept();
}

void TFormPanstwo::showEvent(QShowEvent* zdarzenie) {
  QDialog::showEvent(zdarzenie);
  DBEditNazwa->setFocus(Qt::OtherFocusReason);
}

void TFormPanstwo::reject() {
  if (MoznaPorzucic(*this, *Zmiany_, Komunikaty))
    QDialog::reject();
}

} // namespace kartoteka::okna
