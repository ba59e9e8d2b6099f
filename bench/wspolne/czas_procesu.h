#pragma once
// A program timed as users run it: started as a child process, its output
// discarded; the figure is the child's CPU time (user + system).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench {

// Runs argumenty[0] with the arguments, the file `wejscie` (when given) on its
// input; the child's CPU seconds, or a negative number when it failed.
inline double CzasProcesu(const std::vector<std::string>& argumenty,
                          const std::string& wejscie = {}) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (!wejscie.empty())
      dup2(open(wejscie.c_str(), O_RDONLY), STDIN_FILENO);
    dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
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

// Each iteration of a benchmark with manual time runs the program once and
// counts its CPU seconds; false when a run failed (the benchmark then ends
// with the error).
inline bool CzasProcesuWIteracjach(benchmark::State& stan,
                                   const std::vector<std::string>& argumenty,
                                   const std::string& wejscie = {}) {
  for (auto _ : stan) {
    const double s = CzasProcesu(argumenty, wejscie);
    if (s < 0.0) {
      stan.SkipWithError("program zakończył się błędem");
      return false;
    }
    stan.SetIterationTime(s);
  }
  return true;
}

} // namespace bench
