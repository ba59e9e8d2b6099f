#pragma once
// The test program started again as a child process (its own main answers
// the option it is given), its standard output read here through a pipe: the
// writers and restorers that the crash-safety tests kill with SIGKILL.
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace kartoteka::testy {

class TDziecko {
public:
  // /proc/self/exe with argv[0] `nazwa`, then `argumenty`; Pid() < 0 when it
  // could not be started.
  TDziecko(const char* nazwa, const std::vector<std::string>& argumenty) {
    int rura[2];
    if (pipe(rura) != 0)
      return;
    Pid_ = fork();
    if (Pid_ == 0) {
      dup2(rura[1], STDOUT_FILENO);
      close(rura[0]);
      close(rura[1]);
      std::vector<char*> argv{const_cast<char*>(nazwa)};
      for (const std::string& a : argumenty)
        argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv("/proc/self/exe", argv.data());
      _exit(127);
    }
    close(rura[1]);
    Wyjscie_ = rura[0];
  }
  ~TDziecko() {
    if (Pid_ > 0 && !Zakonczone_)
      Zabij();
    if (Wyjscie_ >= 0)
      close(Wyjscie_);
  }
  TDziecko(const TDziecko&) = delete;
  TDziecko& operator=(const TDziecko&) = delete;

  pid_t Pid() const { return Pid_; }
  // What the child wrote within `ms`, appended to Odczyt; false when nothing came.
  bool Czytaj(int ms) {
    pollfd p{Wyjscie_, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0)
      return false;
    char bufor[4096];
    const ssize_t n = read(Wyjscie_, bufor, sizeof bufor);
    if (n > 0)
      Odczyt.append(bufor, static_cast<std::size_t>(n));
    return n > 0;
  }
  // Whether it has ended (without waiting).
  bool Skonczylo() {
    if (!Zakonczone_ && waitpid(Pid_, &Status_, WNOHANG) == Pid_)
      Zakonczone_ = true;
    return Zakonczone_;
  }
  // Killed with SIGKILL unless it has ended, waited for, the rest of its
  // output read: its wait status.
  int Zabij() {
    if (!Skonczylo())
      kill(Pid_, SIGKILL);
    return Czekaj();
  }
  // Waited for until it ends by itself: its wait status.
  int Czekaj() {
    if (!Zakonczone_) {
      waitpid(Pid_, &Status_, 0);
      Zakonczone_ = true;
    }
    while (Czytaj(0)) {
    }
    return Status_;
  }

  std::string Odczyt;

private:
  pid_t Pid_ = -1;
  int Wyjscie_ = -1;
  int Status_ = 0;
  bool Zakonczone_ = false;
};

} // namespace kartoteka::testy
