#include "strumienie_programu.h"

#include "bufor_wyjscia.h"
#include "polecenia.h"

#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace wiersz_polecen {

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

} // namespace

int UruchomZeStrumieniami(int argc, char** argv, TPrzebiegProgramu przebieg) {
  const bool bezWejscia = ZajmijZamkniety(STDIN_FILENO);
  const bool bezWyjscia = ZajmijZamkniety(STDOUT_FILENO);
  ZajmijZamkniety(STDERR_FILENO);
  std::ios::sync_with_stdio(false); // gives the streams new buffers and clears their state
  // Our own buffer under std::cout keeps the reason of a failed write.
  TBuforWyjscia buforWyjscia(STDOUT_FILENO);
  std::streambuf* const buforSystemu = std::cout.rdbuf(&buforWyjscia);
  if (bezWejscia)
    std::cin.setstate(std::ios::badbit);
  if (bezWyjscia)
    std::cout.setstate(std::ios::badbit);

  const int kod = przebieg(std::vector<std::string>(argv + 1, argv + argc), argv[0]);
  std::cout.flush();
  std::cout.rdbuf(buforSystemu);
  // A subcommand that failed has said why (a write failure included) once.
  if (buforWyjscia.KodBledu() != 0 || bezWyjscia) {
    if (kod != KodSukces)
      return kod;
    std::cerr << NazwaProgramu << ": " << BladWyjscia(buforWyjscia.KodBledu()) << '\n';
    return KodBladZapisu;
  }
  return kod;
}

} // namespace wiersz_polecen
