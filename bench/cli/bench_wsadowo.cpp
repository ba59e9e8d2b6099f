// The batch as users run it: the built kosmotyp-oblicz started as a process
// with "wsadowo" on a file of births, so whatever the program does before and
// around the charts (an application object, the state it leaves the processor
// in) shows in the figure. Beside it a peer program doing the same work with
// the reference ephemeris. The time is the child's CPU time (user + system);
// items_per_second is charts per CPU second.
//
//   bench_wsadowo --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include "czas_procesu.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

constexpr int LiczbaUrodzen = 20000;

// Births 1900-2050 the whole world over (latitudes within the polar circles),
// one in twenty without the hour; the same file on every run.
std::string PlikUrodzen() {
  static const std::string sciezka = [] {
    char wzor[] = "/tmp/bench_wsadowo_XXXXXX";
    const int fd = mkstemp(wzor);
    FILE* f = fdopen(fd, "w");
    std::mt19937 los(20261213);
    auto z = [&](int od, int dod) { return std::uniform_int_distribution<int>(od, dod)(los); };
    const int przesuniecia[] = {0, 60, 120, -300, -480, 330, 540, 180, -60};
    std::fprintf(f, "data,czas,przes,dlug,szer\n");
    for (int i = 0; i < LiczbaUrodzen; ++i) {
      const int rok = z(1900, 2050), mies = z(1, 12), dzien = z(1, 28);
      const bool bezCzasu = z(0, 19) == 0;
      const int godz = z(0, 23), min = z(0, 59), przes = przesuniecia[z(0, 8)];
      const int dlug = z(-10800, 10800), szer = z(-3960, 3960);
      if (bezCzasu)
        std::fprintf(f, "%04d-%02d-%02d,,%d,%d,%d\n", rok, mies, dzien, przes, dlug, szer);
      else
        std::fprintf(f, "%04d-%02d-%02d,%02d:%02d,%d,%d,%d\n", rok, mies, dzien, godz, min, przes,
                     dlug, szer);
    }
    std::fclose(f);
    return std::string(wzor);
  }();
  return sciezka;
}

void Przebieg(benchmark::State& stan, const char* program, const char* argument) {
  std::vector<std::string> argumenty{program};
  if (argument)
    argumenty.push_back(argument);
  if (bench::CzasProcesuWIteracjach(stan, argumenty, PlikUrodzen()))
    stan.SetItemsProcessed(stan.iterations() * LiczbaUrodzen);
}

void BM_Wsadowo(benchmark::State& stan) {
  Przebieg(stan, KOSMOTYP_OBLICZ, "wsadowo");
}
BENCHMARK(BM_Wsadowo)
    ->Name("kosmotyp-oblicz wsadowo, 20000 wykresów")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_Wzorzec(benchmark::State& stan) {
  Przebieg(stan, WZORZEC_WSADOWO, nullptr);
}
BENCHMARK(BM_Wzorzec)
    ->Name("wzorzec (efemeryda szwajcarska, Moshier), 20000 wykresów")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::remove(PlikUrodzen().c_str());
}
