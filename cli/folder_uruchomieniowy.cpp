#include "folder_uruchomieniowy.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace wiersz_polecen {

namespace {

constexpr int Sygnaly[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// A signal handler can only reach static storage; one folder per process.
char Folder[4096] = {};

// The folder and what Qt may have put into it (files, no subfolders), with
// calls a signal handler may make.
void UsunFolder() {
  if (Folder[0] == '\0')
    return;
  const int fd = ::open(Folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    char bufor[4096];
    for (long n; (n = ::syscall(SYS_getdents64, fd, bufor, sizeof bufor)) > 0;)
      for (long i = 0; i < n;) {
        const auto* w = reinterpret_cast<const dirent64*>(bufor + i);
        if (std::strcmp(w->d_name, ".") != 0 && std::strcmp(w->d_name, "..") != 0)
          ::unlinkat(fd, w->d_name, 0);
        i += w->d_reclen;
      }
    ::close(fd);
  }
  ::rmdir(Folder);
  Folder[0] = '\0';
}

void PoSygnale(int sygnal) {
  UsunFolder();
  ::signal(sygnal, SIG_DFL);
  ::raise(sygnal);
}

} // namespace

TFolderUruchomieniowy::TFolderUruchomieniowy() {
  const char* zmienna = std::getenv("XDG_RUNTIME_DIR");
  if (zmienna && *zmienna)
    return;
  const char* tmp = std::getenv("TMPDIR");
  const char* baza = tmp && *tmp ? tmp : "/tmp";
  const std::size_t dlugosc = std::strlen(baza);
  constexpr char Wzorzec[] = "/kosmotyp-oblicz-XXXXXX";
  if (dlugosc + sizeof Wzorzec > sizeof Folder)
    return;
  std::memcpy(Folder, baza, dlugosc);
  std::memcpy(Folder + dlugosc, Wzorzec, sizeof Wzorzec);
  if (!::mkdtemp(Folder)) { // Qt then makes its own, as it always did
    Folder[0] = '\0';
    return;
  }
  for (const int s : Sygnaly) {
    struct sigaction poprzednia {};
    ::sigaction(s, nullptr, &poprzednia);
    if (poprzednia.sa_handler == SIG_DFL)
      ::signal(s, PoSygnale);
  }
  ::setenv("XDG_RUNTIME_DIR", Folder, 1);
}

TFolderUruchomieniowy::~TFolderUruchomieniowy() {
  if (Folder[0] == '\0')
    return;
  for (const int s : Sygnaly) {
    struct sigaction obecna {};
    ::sigaction(s, nullptr, &obecna);
    if (obecna.sa_handler == PoSygnale)
      ::signal(s, SIG_DFL);
  }
  ::unsetenv("XDG_RUNTIME_DIR");
  UsunFolder();
}

} // namespace wiersz_polecen
