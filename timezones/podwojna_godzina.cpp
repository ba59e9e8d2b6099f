#include "podwojna_godzina.h"

#include "bledy_okien.h"
#include "polozenie.h"
#include "przyciski.h"
#include "wyglad.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace strefy {

namespace {
QString ZUtf8(const std::string& tekst) {
  return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
}
} // namespace

TFormPodwojnaGodzina::TFormPodwojnaGodzina(QWidget* rodzic) : QDialog(rodzic) {
  setObjectName(QStringLiteral("FormPodwojnaGodzina"));
  podstawa::UstawDialog(*this, QStringLiteral("Podwójna godzina"), 283, 150);

  LabelPytanie = new QLabel(this);
  LabelPytanie->setObjectName(QStringLiteral("LabelPytanie"));
  LabelPytanie->setGeometry(16, 8, 251, 40);
  LabelPytanie->setWordWrap(true);

  RadioLetni = new QRadioButton(this);
  RadioLetni->setObjectName(QStringLiteral("RadioLetni"));
  RadioLetni->setGeometry(32, 52, 235, 19);
  RadioZimowy = new QRadioButton(this);
  RadioZimowy->setObjectName(QStringLiteral("RadioZimowy"));
  RadioZimowy->setGeometry(32, 76, 235, 19);

  // Esc and "Anuluj" reject; Enter presses OK, the default button, or the focused button.
  const podstawa::TParaOkAnuluj para =
      podstawa::PrzyciskiOkAnuluj(*this, {56, 112, 75, 25}, {152, 112, 75, 25});
  ButtonOK = para.Ok;
  ButtonAnuluj = para.Anuluj;
}

TPodanePrzesuniecie TFormPodwojnaGodzina::WybierzPrzesuniecie(const TPodwojnaGodzina& godzina) {
  LabelPytanie->setText(ZUtf8(PytanieOPodwojnaGodzine(godzina)));
  RadioLetni->setText(ZUtf8(NazwaPrzesunieciaGodziny(godzina, true)));
  RadioZimowy->setText(ZUtf8(NazwaPrzesunieciaGodziny(godzina, false)));
  QRadioButton* proponowany = godzina.Proponowane == godzina.Zimowe ? RadioZimowy : RadioLetni;
  proponowany->setChecked(true);
  proponowany->setFocus();
  podstawa::WysrodkujNaEkranie(*this);
  if (exec() != QDialog::Accepted)
    return {0, true};
  return {RadioLetni->isChecked() ? godzina.Letnie : godzina.Zimowe, false};
}

} // namespace strefy
