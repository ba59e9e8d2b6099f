#include "podwojna_godzina.h"

#include "bledy_okien.h"
#include "geometria.h"
#include "polozenie.h"
#include "przyciski.h"
#include "wyglad.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace strefy {

namespace {
constexpr int Szerokosc = 283, Wysokosc = 150;
constexpr podstawa::TMiejsce Geometria[] = {
    {"LabelPytanie", {16, 8, 251, 40}},   {"RadioLetni", {32, 52, 235, 19}},
    {"RadioZimowy", {32, 76, 235, 19}},   {"ButtonOK", {56, 112, 75, 25}},
    {"ButtonAnuluj", {152, 112, 75, 25}},
};

QString ZUtf8(const std::string& tekst) {
  return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
}
} // namespace

TFormPodwojnaGodzina::TFormPodwojnaGodzina(QWidget* rodzic) : QDialog(rodzic) {
  setObjectName(QStringLiteral("FormPodwojnaGodzina"));
  podstawa::UstawDialog(*this, QStringLiteral("Podwójna godzina"), Szerokosc, Wysokosc);

  LabelPytanie = podstawa::Utworz<QLabel>(this, Geometria, "LabelPytanie");
  LabelPytanie->setWordWrap(true);

  RadioLetni = podstawa::Utworz<QRadioButton>(this, Geometria, "RadioLetni");
  RadioZimowy = podstawa::Utworz<QRadioButton>(this, Geometria, "RadioZimowy");

  // Esc and "Anuluj" reject; Enter presses OK, the default button, or the focused button.
  const podstawa::TParaOkAnuluj para =
      podstawa::PrzyciskiOkAnuluj(*this, podstawa::Miejsce(Geometria, "ButtonOK"),
                                  podstawa::Miejsce(Geometria, "ButtonAnuluj"));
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
