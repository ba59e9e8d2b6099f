#pragma once
// What the forecast benchmarks share: the person they follow (Kraków, 17 May
// 1980, 14:25, summer time), as a chart's data and as kosmotyp-oblicz's
// options, and the timing of a search that returns a list.
#include "data_czas.h"
#include "rekordy_wykresu.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

inline wykres::TDaneKosmotypuUrodz OsobaPrognoz() {
  wykres::TDaneKosmotypuUrodz o;
  o.DataCzas = obliczenia::ZakodujDateCzas({1980, 5, 17}, {14, 25});
  o.PrzesGMT = 120;
  o.Dlug = -1197;
  o.Szer = 3004;
  return o;
}

// A command line (program, command, its own options) with the person's
// birth data appended.
inline std::vector<std::string> PolecenieOsoby(std::vector<std::string> polecenie) {
  polecenie.insert(polecenie.end(), {"--data", "1980-05-17", "--czas", "14:25", "--przes", "120",
                                     "--dlug", "-1197", "--szer", "3004"});
  return polecenie;
}

// Each iteration runs `szukaj`, which returns a list of events; their number
// is the counter "zdarzenia".
template <class F> void CzasListy(benchmark::State& stan, F szukaj) {
  std::size_t liczba = 0;
  for (auto _ : stan) {
    const auto lista = szukaj();
    liczba = lista.size();
    benchmark::DoNotOptimize(lista.data());
  }
  stan.counters["zdarzenia"] = static_cast<double>(liczba);
}

} // namespace bench
