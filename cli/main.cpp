// kosmotyp-oblicz: natal and comparison charts from the command line.
#include "polecenia.h"

#include <QGuiApplication>

#include <iostream>

namespace {
// Qt's own diagnostics are English and meant for developers; every failure the
// user must know of comes back as a Polish message of the subcommand.
void BezKomunikatowQt(QtMsgType, const QMessageLogContext&, const QString&) {}
} // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  qInstallMessageHandler(BezKomunikatowQt);
  // The drawings need a GUI application for their fonts, the data store an
  // application for its SQL driver; the offscreen platform needs no display.
  // Qt sees no argument of ours, so none of them is taken as a Qt option.
  if (qgetenv("QT_QPA_PLATFORM").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  int argcQt = 1;
  char* argvQt[] = {argv[0], nullptr};
  QGuiApplication aplikacja(argcQt, argvQt);

  std::vector<std::string> argumenty(argv + 1, argv + argc);
  const int kod = wiersz_polecen::Uruchom(argumenty, std::cin, std::cout, std::cerr);
  std::cout.flush();
  if (!std::cout) {
    std::cerr << wiersz_polecen::NazwaProgramu
              << ": nie udało się zapisać wyniku na standardowe wyjście.\n";
    return wiersz_polecen::KodBladObliczen;
  }
  return kod;
}
