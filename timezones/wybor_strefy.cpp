#include "wybor_strefy.h"

#include "bledy_okien.h"
#include "geometria.h"
#include "kontrolki.h"
#include "polozenie.h"
#include "przyciski.h"
#include "wyglad.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace strefy {

namespace {
constexpr podstawa::TMiejsce Geometria[] = {
    {"Label1", {16, 8, 0, 0}},
    {"Label2", {16, 24, 0, 0}},
    {"ComboBoxStrefy", {16, 56, 217, 21}},
    {"ButtonOK", {40, 96, 75, 25}},
    {"ButtonAnuluj", {136, 96, 75, 25}},
};
} // namespace

TFormWyborStrefy::TFormWyborStrefy(QWidget* rodzic) : QDialog(rodzic) {
  setObjectName(QStringLiteral("FormWyborStrefy"));
  podstawa::UstawDialog(*this, QStringLiteral("Wybór obszaru"), 251, 132);

  Label1 = podstawa::Etykieta(this, Geometria, "Label1");
  Label1->setText(QStringLiteral("Wybierz obszar, w którym znajdowała się"));
  Label1->adjustSize();
  Label2 = podstawa::Etykieta(this, Geometria, "Label2");
  Label2->setText(QStringLiteral("miejscowość w dniu urodzenia osoby."));
  Label2->adjustSize();

  // not editable: a drop-down list
  ComboBoxStrefy = podstawa::Utworz<QComboBox>(this, Geometria, "ComboBoxStrefy");

  // Esc and "Anuluj" reject; Enter presses OK, the default button, or the focused button.
  const podstawa::TParaOkAnuluj para =
      podstawa::PrzyciskiOkAnuluj(*this, podstawa::Miejsce(Geometria, "ButtonOK"),
                                  podstawa::Miejsce(Geometria, "ButtonAnuluj"));
  ButtonOK = para.Ok;
  ButtonAnuluj = para.Anuluj;
}

std::int32_t TFormWyborStrefy::WybierzObszar(const std::vector<TOpisStrefy>& lista) {
  Lista = lista;
  ComboBoxStrefy->clear();
  for (const TOpisStrefy& opis : Lista)
    ComboBoxStrefy->addItem(
        QString::fromUtf8(opis.Nazwa.data(), static_cast<qsizetype>(opis.Nazwa.size())));
  ComboBoxStrefy->setCurrentIndex(-1); // the first item added would be selected otherwise
  ComboBoxStrefy->setFocus();
  podstawa::WysrodkujNaEkranie(*this);
  if (exec() != QDialog::Accepted)
    return -1;
  const int pozycja = ComboBoxStrefy->currentIndex();
  return Lista[static_cast<std::size_t>(pozycja)].Strefa;
}

bool TFormWyborStrefy::FormCloseQuery(int wynik) {
  if (wynik != QDialog::Accepted || ComboBoxStrefy->currentIndex() >= 0)
    return true;
  podstawa::PokazKomunikat(this, QStringLiteral("Wybierz obszar."));
  ComboBoxStrefy->setFocus();
  return false;
}

void TFormWyborStrefy::done(int wynik) {
  if (FormCloseQuery(wynik))
    QDialog::done(wynik);
}

} // namespace strefy
