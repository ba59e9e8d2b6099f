// The sky calendar as users ask for it. In-process: the eclipses of
// 1900-2050 (goal: well under a second) and a year of months with their
// events. Beside them the built kosmotyp-oblicz as a process (the child's CPU
// time, start-up and output included).
//
//   bench_efemeryda --benchmark_repetitions=3
#include "czas.h"
#include "czas_procesu.h"
#include "efemeryda_miesiecy.h"
#include "zacmienia.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Zacmienia(benchmark::State& stan) {
  const double od = obliczenia::ObliczMJD(1, 1, 1900, 0.0);
  const double doM = obliczenia::ObliczMJD(1, 1, 2051, 0.0);
  for (auto _ : stan) {
    const auto z = efemeryda::Zacmienia(od, doM, true);
    benchmark::DoNotOptimize(z.data());
  }
}
BENCHMARK(BM_Zacmienia)->Name("zaćmienia 1900-2050, w procesie")->Unit(benchmark::kMillisecond);

void BM_RokMiesiecy(benchmark::State& stan) {
  for (auto _ : stan) {
    const auto e = efemeryda::EfemerydaMiesiecy({{2027, 1}, {2027, 12}}, {});
    benchmark::DoNotOptimize(e->Miesiace.data());
  }
}
BENCHMARK(BM_RokMiesiecy)
    ->Name("efemeryda roku: dni i zdarzenia, w procesie")
    ->Unit(benchmark::kMillisecond);

void BM_Polecenie(benchmark::State& stan, std::vector<std::string> argumenty) {
  std::vector<std::string> polecenie{std::string(KOSMOTYP_OBLICZ)};
  polecenie.insert(polecenie.end(), argumenty.begin(), argumenty.end());
  bench::CzasProcesuWIteracjach(stan, polecenie);
}
BENCHMARK_CAPTURE(BM_Polecenie, zacmienia,
                  {"efemeryda", "--zacmienia", "--od", "1900", "--do", "2050"})
    ->Name("kosmotyp-oblicz efemeryda --zacmienia 1900-2050")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Polecenie, rok, {"efemeryda", "--od", "2027-01", "--do", "2027-12"})
    ->Name("kosmotyp-oblicz efemeryda, rok")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
