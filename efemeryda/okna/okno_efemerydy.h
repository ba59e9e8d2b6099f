#pragma once
// "Efemeryda": one month of the ephemeris as it prints (the table of days
// and bodies, the month's events beside it), stepped month by month and
// printed through the report layer. The month comes from the sky calendar's
// library and its drawing from the print; the window only arranges them.
#include "dialogi.h"
#include "efemeryda_miesiecy.h"
#include "rysunek_miesiaca.h"
#include "silnik_wydrukow.h"
#include "wynik.h"

#include <QDialog>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace efemeryda {

// What the window uses of the program.
struct TUslugiEfemerydy {
  podstawa::TDialogi Dialogi;
  wydruki::TSilnikWydrukow* Silnik = nullptr; // "Drukuj" goes to its output
  // The calculation settings in force (ΔT, the true node); unset: the defaults.
  std::function<kosmotyp::TWynik<TUstawieniaEfemerydy>()> Ustawienia;
  // The place whose local time the events are shown in; unset: Warsaw.
  std::optional<TMiejsceCzasu> Miejsce;
};

// The month's two drawings side by side as on the page, scaled together
// into the widget keeping their shape.
class TPoleMiesiaca : public QWidget {
  Q_OBJECT
public:
  explicit TPoleMiesiaca(QWidget* rodzic = nullptr);
  void Ustaw(TRysunkiMiesiaca rysunki);

protected:
  void paintEvent(QPaintEvent* e) override;

private:
  TRysunkiMiesiaca Rysunki_;
};

class TFormEfemeryda : public QDialog {
  Q_OBJECT
public:
  explicit TFormEfemeryda(TUslugiEfemerydy uslugi, QWidget* rodzic = nullptr);

  // Computes the month and shows the window (stand-alone, beside the others).
  void Pokaz(TMiesiac miesiac);
  // Computes and shows the month (its controls follow).
  void UstawMiesiac(TMiesiac miesiac);
  // After the calculation settings changed: the same month computed again.
  kosmotyp::TStatus PrzeliczZUstawieniami();

  TMiesiac Miesiac() const { return Efemeryda_.Miesiace.front().Miesiac; }
  // What the window shows: the same as the command line's for that month.
  const TEfemerydaMiesiecy& Efemeryda() const { return Efemeryda_; }

  QComboBox* ComboMiesiac;
  QSpinBox* EditRok;
  QPushButton* ButtonPoprzedni;
  QPushButton* ButtonNastepny;
  QCheckBox* CheckCzasLokalny; // checked: the place's local time, else UT
  QLabel* LabelUwagi;
  TPoleMiesiaca* PoleMiesiaca;
  QPushButton* ButtonDrukuj;
  QPushButton* ButtonZamknij;

private:
  void ZKontrolek();
  // The place of the local times, or nullptr for UT.
  const TMiejsceCzasu* MiejsceCzasu() const;
  void Drukuj();

  TUslugiEfemerydy Uslugi_;
  TUstawieniaEfemerydy Ustawienia_;
  TEfemerydaMiesiecy Efemeryda_;
  bool Ustawiam_ = false; // the controls are being set from the month
};

} // namespace efemeryda
