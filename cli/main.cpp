// kosmotyp-oblicz: natal and comparison charts from the command line.
#include "bufor_wyjscia.h"
#include "polecenia.h"

#include <QGuiApplication>

#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace {

// A closed standard stream would give its number to the next file opened (Qt
// opens several): /dev/null holds the place, and the caller marks the stream
// unusable, so reading or writing it fails as it would have.
bool ZajmijZamkniety(int fd) {
  if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
    return false;
  open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
  return true;
}

// Qt's own diagnostics are English and meant for developers; every failure the
// user must know of comes back as a Polish message of the subcommand.
void BezKomunikatowQt(QtMsgType, const QMessageLogContext&, const QString&) {}
} // namespace

int main(int argc, char** argv) {
  const bool bezWejscia = ZajmijZamkniety(STDIN_FILENO);
  const bool bezWyjscia = ZajmijZamkniety(STDOUT_FILENO);
  ZajmijZamkniety(STDERR_FILENO);
  std::ios::sync_with_stdio(false); // gives the streams new buffers and clears their state
  // Our own buffer under std::cout keeps the reason of a failed write.
  wiersz_polecen::TBuforWyjscia buforWyjscia(STDOUT_FILENO);
  std::streambuf* const buforSystemu = std::cout.rdbuf(&buforWyjscia);
  if (bezWejscia)
    std::cin.setstate(std::ios::badbit);
  if (bezWyjscia)
    std::cout.setstate(std::ios::badbit);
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
  std::cout.rdbuf(buforSystemu);
  // A subcommand that failed has said why (a write failure included) once.
  if (buforWyjscia.KodBledu() != 0 || bezWyjscia) {
    if (kod != wiersz_polecen::KodSukces)
      return kod;
    std::cerr << wiersz_polecen::NazwaProgramu << ": "
              << wiersz_polecen::BladWyjscia(buforWyjscia.KodBledu()) << '\n';
    return wiersz_polecen::KodBladObliczen;
  }
  return kod;
}
