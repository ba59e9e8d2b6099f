#include "aplikacja.h"

#include "komunikat_bledu.h"
#include "stan_wektorowy.h"

#include <QMessageBox>

#include <exception>

namespace powloka {

TAplikacja::TAplikacja(int& argc, char** argv) : QApplication(argc, argv) {
  // Qt's start-up leaves the vector registers in a state that slows every
  // later computation of the process.
  obliczenia::WyczyscStanWektorowy();
}

bool TAplikacja::notify(QObject* odbiorca, QEvent* zdarzenie) {
  try {
    return QApplication::notify(odbiorca, zdarzenie);
  } catch (const std::exception& wyjatek) {
    PokazBlad(TekstWyjatku(wyjatek));
  } catch (...) {
    PokazBlad(TekstNieznanegoWyjatku());
  }
  return false;
}

void TAplikacja::PokazBlad(const QString& tekst) {
  QWidget* nad = QApplication::activeModalWidget();
  if (!nad)
    nad = QApplication::activeWindow();
  QMessageBox::critical(nad, TytulKomunikatow, tekst);
}

bool BrakEkranu() {
  return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
         qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QString TekstBrakuEkranu() {
  return QStringLiteral(
      "Kosmotyp to program okienkowy, a nie znaleziono ekranu (zmienne DISPLAY i "
      "WAYLAND_DISPLAY są puste).\n"
      "Uruchom go w sesji graficznej albo pod wirtualnym ekranem, na przykład:\n"
      "  xvfb-run -a -s '-screen 0 1280x800x24' build/shell/kosmotyp\n"
      "Wykresy bez ekranu oblicza program wiersza poleceń: build/cli/kosmotyp-oblicz --help");
}

} // namespace powloka
