#pragma once
// The application object: an error raised while an event of a user action is
// handled stops that action and is shown in a message box with its text.
#include <QApplication>

namespace powloka {

class TAplikacja : public QApplication {
  Q_OBJECT
public:
  TAplikacja(int& argc, char** argv);
  bool notify(QObject* odbiorca, QEvent* zdarzenie) override;

  // Shows a failure's text over the active window.
  static void PokazBlad(const QString& tekst);
};

// Without any display the desktop program cannot start: true when no display
// is reachable and no Qt platform was chosen explicitly.
bool BrakEkranu();
// The Polish explanation printed then.
QString TekstBrakuEkranu();

} // namespace powloka
