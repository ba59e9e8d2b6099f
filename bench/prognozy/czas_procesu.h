#pragma once
// The CPU time (user + system, seconds) of a whole child process, its output
// thrown away: commands timed as users run them. -1 when it failed.
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace pomiary {

inline double CzasProcesu(const std::vector<std::string>& argumenty) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int wy = open("/dev/null", O_WRONLY);
    dup2(wy, STDOUT_FILENO);
    std::vector<char*> argv;
    for (const auto& a : argumenty)
      argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage u{};
  if (pid < 0 || wait4(pid, &status, 0, &u) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0)
    return -1.0;
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

} // namespace pomiary
