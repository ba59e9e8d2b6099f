#include "przes_gmt.h"

#include "bledy_okien.h"
#include "geometria.h"
#include "kontrolki.h"
#include "polozenie.h"
#include "przesuniecie_tekst.h"
#include "przyciski.h"
#include "wyglad.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace strefy {

namespace {
constexpr podstawa::TMiejsce Geometria[] = {
    {"Label2", {16, 16, 0, 0}},       {"Label1", {16, 36, 0, 0}},
    {"EditPrzes", {216, 32, 41, 21}}, {"Label3", {16, 72, 0, 0}},
    {"Label4", {32, 92, 0, 0}},       {"Label5", {32, 108, 0, 0}},
    {"ButtonOK", {56, 136, 75, 25}},  {"ButtonAnuluj", {152, 136, 75, 25}},
};

std::string Utf8(const QString& tekst) {
  return tekst.toUtf8().toStdString();
}
QString ZUtf8(std::string_view tekst) {
  return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
}
} // namespace

TFormPrzesGMT::TFormPrzesGMT(QWidget* rodzic) : QDialog(rodzic) {
  setObjectName(QStringLiteral("FormPrzesGMT"));
  podstawa::UstawDialog(*this, QStringLiteral("Przesunięcie GMT"), 283, 171);

  const auto etykieta = [this](std::string_view nazwa, const QString& tekst) {
    QLabel* l = podstawa::Etykieta(this, Geometria, nazwa);
    l->setText(tekst);
    l->adjustSize();
    return l;
  };
  Label2 = etykieta("Label2", QStringLiteral("Podaj przesunięcie względem czasu GMT"));
  Label1 = etykieta("Label1", QStringLiteral("dla miejsca i momentu urodzenia osoby:"));

  EditPrzes = podstawa::Utworz<QLineEdit>(this, Geometria, "EditPrzes");
  EditPrzes->setMaxLength(6);
  EditPrzes->installEventFilter(this);

  Label3 = etykieta("Label3", QStringLiteral("Typowe przesunięcia GMT w Polsce:"));
  Label4 = etykieta("Label4", QStringLiteral("+1: czas środkowoeuropejski"));
  Label5 = etykieta("Label5", QStringLiteral("+2: czas wschodnioeuropejski"));

  // Esc and "Anuluj" reject; Enter presses OK, the default button, or the focused button.
  const podstawa::TParaOkAnuluj para =
      podstawa::PrzyciskiOkAnuluj(*this, podstawa::Miejsce(Geometria, "ButtonOK"),
                                  podstawa::Miejsce(Geometria, "ButtonAnuluj"));
  ButtonOK = para.Ok;
  ButtonAnuluj = para.Anuluj;
}

TPodanePrzesuniecie TFormPrzesGMT::PodajPrzesuniecie() {
  EditPrzes->setText(QStringLiteral("+1"));
  EditPrzes->setFocus();
  EditPrzes->selectAll();
  podstawa::WysrodkujNaEkranie(*this);
  if (exec() != QDialog::Accepted)
    return {0, true};
  // The close check has accepted the text, so it reads as a number in range.
  const auto minuty = MinutyZTekstu(Utf8(EditPrzes->text().trimmed()));
  return {static_cast<std::int32_t>(minuty.value_or(0)), false};
}

bool TFormPrzesGMT::EditPrzesKeyPress(const QString& tekst) const {
  for (const QChar znak : tekst) {
    // Backspace and the control characters of editing shortcuts pass.
    if (znak.unicode() < 0x20 || znak.unicode() == 0x7f)
      continue;
    if (!CzyZnakPrzesuniecia(znak.unicode()))
      return false;
  }
  return true;
}

bool TFormPrzesGMT::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt == EditPrzes) {
    if (zdarzenie->type() == QEvent::KeyPress &&
        !EditPrzesKeyPress(static_cast<QKeyEvent*>(zdarzenie)->text()))
      return true;
    if (zdarzenie->type() == QEvent::InputMethod &&
        !EditPrzesKeyPress(static_cast<QInputMethodEvent*>(zdarzenie)->commitString()))
      return true;
  }
  return QDialog::eventFilter(obiekt, zdarzenie);
}

bool TFormPrzesGMT::FormCloseQuery(int wynik) {
  if (wynik != QDialog::Accepted)
    return true;
  const std::string_view komunikat = SprawdzPrzesuniecie(Utf8(EditPrzes->text()));
  if (komunikat.empty())
    return true;
  podstawa::PokazKomunikat(this, ZUtf8(komunikat));
  EditPrzes->setFocus();
  return false;
}

void TFormPrzesGMT::done(int wynik) {
  if (FormCloseQuery(wynik))
    QDialog::done(wynik);
}

} // namespace strefy
