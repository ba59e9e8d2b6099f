#pragma once
// The main() of a benchmark that draws or opens windows: the Qt application
// (offscreen unless a platform is set), the chart fonts, then the benchmarks.
#include "czcionki.h"

#include <QGuiApplication>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace bench {

struct TOpcjeAplikacji {
  // Offscreen only without a display: under xvfb-run the program runs as users see it.
  bool EkranGdyJest = false;
  // Qt's standard folders in test mode: the user's settings stay untouched.
  bool FolderyTestowe = false;
};

// The benchmarks named on the command line, run; main()'s exit code.
inline int UruchomBenchmarki(int& argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// Runs dalej(argc, argv) inside a TAplikacja with the chart fonts registered;
// dalej prepares what its benchmarks share and ends with UruchomBenchmarki.
template <typename TAplikacja, typename F>
int WAplikacji(int argc, char** argv, TOpcjeAplikacji opcje, F dalej) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
      (!opcje.EkranGdyJest || qEnvironmentVariableIsEmpty("DISPLAY")))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  if (opcje.FolderyTestowe)
    QStandardPaths::setTestModeEnabled(true);
  TAplikacja aplikacja(argc, argv);
  if (const auto czcionki = grafika::ZarejestrujCzcionki(); !czcionki) {
    std::fprintf(stderr, "%s\n", czcionki.Blad().Komunikat.c_str());
    return 1;
  }
  return dalej(argc, argv);
}

template <typename TAplikacja = QGuiApplication>
int WAplikacji(int argc, char** argv, TOpcjeAplikacji opcje = {}) {
  return WAplikacji<TAplikacja>(argc, argv, opcje, UruchomBenchmarki);
}

} // namespace bench
