#pragma once
// Enter (and the keypad's Enter) on a focused push button presses that
// button, in every window of the program, as Space does: a message box
// closes with the button it shows focused, a list's "Zmień" runs when it has
// the focus, whatever button the window takes as its default.
#include <QObject>

class QCoreApplication;

namespace podstawa {

class TEnterNaPrzycisku : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
};

// Installs one filter on the application for its whole run.
void EnterNaPrzyciskach(QCoreApplication& aplikacja);

} // namespace podstawa
