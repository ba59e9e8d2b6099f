// Cold start of the desktop program: whole `kosmotyp` processes, each timed
// from the process start to the first paint of its start menu (the line that
// `kosmotyp --pomiar-startu` writes then, before it ends). Two cases:
//   Start/nowy_katalog       every start on a fresh data folder: the first
//                            start creates the database and seeds the gazetteer;
//   Start/zasiany_katalog    every start on one data folder seeded before.
// Each case runs its repetitions as separate processes; read the median row.
// Counters (medians too): program_ms = what the program counts from main()
// (the rest of the wall time is the loader, the libraries' static set-up and
// the process start); cpu_ms = user + system time of the whole process, its
// shutdown included.
//
// The program needs a display: run the benchmark under a virtual one, e.g.
//   xvfb-run -a -s '-screen 0 1280x800x24' build/bench/shell/bench_start
// or with $DISPLAY set; without one it stops with this hint.
// --benchmark_repetitions=N changes the number of starts per case (9 by default).
#include "aplikacja_benchmarkow.h"
#include "start_programu.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

QTemporaryDir* Dom = nullptr;
QString ZasianyKatalog;

using TPomiar = bench::TPomiarStartu;

TPomiar Uruchom(const QString& dane) {
  return bench::StartProgramuDoMenu(*Dom, dane);
}

void Zapisz(benchmark::State& stan, const TPomiar& w) {
  if (!w.Blad.isEmpty()) {
    stan.SkipWithError(w.Blad.toUtf8().constData());
    return;
  }
  stan.SetIterationTime(w.ScianaS);
  stan.counters["program_ms"] = w.ProgramMs;
  stan.counters["cpu_ms"] = w.CpuS * 1000;
}

void StartNaNowymKatalogu(benchmark::State& stan) {
  for (auto _ : stan) {
    QTemporaryDir katalog;
    Zapisz(stan, Uruchom(katalog.filePath(QStringLiteral("dane"))));
  }
}

void StartNaZasianymKatalogu(benchmark::State& stan) {
  for (auto _ : stan)
    Zapisz(stan, Uruchom(ZasianyKatalog));
}

void Zarejestruj(const char* nazwa, void (*funkcja)(benchmark::State&)) {
  benchmark::RegisterBenchmark(nazwa, funkcja)
      ->Iterations(1)
      ->ReportAggregatesOnly(true)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
  QCoreApplication aplikacja(argc, argv);
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    std::fprintf(stderr,
                 "bench_start needs a display: run it as\n"
                 "  xvfb-run -a -s '-screen 0 1280x800x24' %s\n",
                 argv[0]);
    return 1;
  }
  QTemporaryDir dom, zasiany;
  Dom = &dom;
  ZasianyKatalog = zasiany.filePath(QStringLiteral("dane"));
  // The seeded folder: one start, not timed, creates and seeds it.
  if (const TPomiar w = Uruchom(ZasianyKatalog); !w.Blad.isEmpty()) {
    std::fprintf(stderr, "%s\n", w.Blad.toLocal8Bit().constData());
    return 1;
  }
  Zarejestruj("Start/nowy_katalog", StartNaNowymKatalogu);
  Zarejestruj("Start/zasiany_katalog", StartNaZasianymKatalogu);
  // Nine starts a case unless the command line says otherwise.
  std::vector<char*> argumenty(argv, argv + argc);
  char domyslne[] = "--benchmark_repetitions=9";
  argumenty.insert(argumenty.begin() + 1, domyslne);
  argc = static_cast<int>(argumenty.size());
  argv = argumenty.data();
  return bench::UruchomBenchmarki(argc, argv);
}
