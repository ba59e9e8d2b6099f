#include "okno_ustaw_druk.h"

#include "polozenie.h"
#include "przyciski.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wydruki {

kosmotyp::TStatus ZatwierdzRodzajDruku(TUstawieniaDruku& ustawienia, int wybranaPozycja) {
  if (wybranaPozycja == 0)
    ustawienia.RodzajDruk = RodzajDrukuKolorowy;
  else if (wybranaPozycja == 1)
    ustawienia.RodzajDruk = RodzajDrukuCzarnoBialy;
  return ZapiszUstawieniaDruku(ustawienia);
}

TFormUstawDruk::TFormUstawDruk(TUstawieniaDruku& ustawienia, QWidget* rodzic)
    : QDialog(rodzic), Ustawienia_(ustawienia) {
  setObjectName(QStringLiteral("FormUstawDruk"));
  setWindowTitle(QStringLiteral("Ustawienia wydruku"));
  setFixedSize(177, 116);
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(8, 6, 8, 8);
  auto* ramka = new QGroupBox(this);
  ramka->setObjectName(QStringLiteral("RadioGroup1"));
  auto* ukladRamki = new QVBoxLayout(ramka);
  ukladRamki->setContentsMargins(8, 4, 8, 4);
  Kolorowy_ = new QRadioButton(QStringLiteral("wydruk kolorowy"), ramka);
  Kolorowy_->setObjectName(QStringLiteral("RadioKolorowy"));
  CzarnoBialy_ = new QRadioButton(QStringLiteral("wydruk czarno-biały"), ramka);
  CzarnoBialy_->setObjectName(QStringLiteral("RadioCzarnoBialy"));
  ukladRamki->addWidget(Kolorowy_);
  ukladRamki->addWidget(CzarnoBialy_);
  Grupa_ = new QButtonGroup(this);
  Grupa_->addButton(Kolorowy_, 0);
  Grupa_->addButton(CzarnoBialy_, 1);
  uklad->addWidget(ramka);
  uklad->addWidget(podstawa::RzadOkAnuluj(*this, [this] { Zatwierdz(); }).Rzad);
}

void TFormUstawDruk::showEvent(QShowEvent* zdarzenie) {
  if (Ustawienia_.RodzajDruk == RodzajDrukuKolorowy)
    Kolorowy_->setChecked(true);
  else if (Ustawienia_.RodzajDruk == RodzajDrukuCzarnoBialy)
    CzarnoBialy_->setChecked(true);
  else {
    // No item for a value the dialog does not offer.
    Grupa_->setExclusive(false);
    Kolorowy_->setChecked(false);
    CzarnoBialy_->setChecked(false);
    Grupa_->setExclusive(true);
  }
  podstawa::WysrodkujNaEkranie(*this);
  QDialog::showEvent(zdarzenie);
}

void TFormUstawDruk::Zatwierdz() {
  const auto status = ZatwierdzRodzajDruku(Ustawienia_, Grupa_->checkedId());
  if (!status) {
    OstatniBlad_ = QString::fromStdString(status.Blad().Komunikat);
    QMessageBox::warning(this, windowTitle(), OstatniBlad_);
    return;
  }
  OstatniBlad_.clear();
  accept();
}

} // namespace wydruki
