#pragma once
// What the forecast benchmarks share: the example birth they follow (Kraków,
// 17 May 1980, 14:25, summer time), as a chart's data and as kosmotyp-oblicz's
// options, and the timing of a search that returns a list.
#include "urodzenia.h"

#include <benchmark/benchmark.h>

#include <cstddef>

namespace bench {

using przyklady::UrodzenieWKrakowie;
using przyklady::ZUrodzeniemWKrakowie;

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
