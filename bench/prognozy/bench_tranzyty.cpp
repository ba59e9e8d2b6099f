// The transit search as users meet it: the built kosmotyp-oblicz started as a
// process with "tranzyty" for one person, a year and a century of events (all
// bodies but the Moon, 13 natal points, the kinds the default settings show:
// all sixteen; and fifty years with the Moon); the time is the child's CPU
// time (user + system). Beside it the search alone, in-process, with the five
// major kinds and with all sixteen.
//
//   bench_tranzyty --benchmark_repetitions=3
#include "czas_procesu.h"
#include "efemeryda_silnika.h"
#include "szukanie_tranzytow.h"
#include "wspolne_prognoz.h"
#include "wykres_urodz.h"
#include "zdarzenia_tranzytow.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void BM_Polecenie(benchmark::State& stan, const char* doDnia) {
  bench::CzasProcesuWIteracjach(stan,
                                bench::ZUrodzeniemWKrakowie({KOSMOTYP_OBLICZ, "tranzyty", "--od",
                                                             "1950-01-01", "--do", doDnia}));
}
BENCHMARK_CAPTURE(BM_Polecenie, rok, "1950-12-31")
    ->Name("kosmotyp-oblicz tranzyty, 1 rok")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Polecenie, stulecie, "2049-12-31")
    ->Name("kosmotyp-oblicz tranzyty, 100 lat")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Fifty years of every body with the Moon: the five major kinds (about 113 000
// events; the goal is 0.3 s of CPU) and the sixteen of the default settings
// (about 364 000).
void BM_PolecenieZKsiezycem(benchmark::State& stan, bool glowne) {
  auto argumenty =
      bench::ZUrodzeniemWKrakowie({KOSMOTYP_OBLICZ, "tranzyty", "--od", "1950-01-01", "--do",
                                   "1999-12-31", "--planety", "1,2,3,4,5,6,7,8,9,10"});
  if (glowne)
    argumenty.insert(argumenty.end(),
                     {"--aspekty", "koniunkcja,sekstyl,kwadratura,trygon,opozycja"});
  bench::CzasProcesuWIteracjach(stan, argumenty);
}
BENCHMARK_CAPTURE(BM_PolecenieZKsiezycem, glowne, true)
    ->Name("kosmotyp-oblicz tranzyty, 50 lat z Księżycem, aspekty główne")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PolecenieZKsiezycem, wszystkie, false)
    ->Name("kosmotyp-oblicz tranzyty, 50 lat z Księżycem, szesnaście rodzajów")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_Szukanie(benchmark::State& stan, bool wszystkieRodzaje) {
  wykres::TStanOrbow orby;
  const auto natalny = wykres::ObliczWykresUrodzZPozycjami(bench::UrodzenieWKrakowie(), orby);
  prognozy::TZapytanieTranzytow z;
  z.Od = 61406.0; // 2027-01-01
  z.Do = z.Od + 365.0;
  z.Planety = {1, 3, 4, 5, 6, 7, 8, 9, 10};
  z.Aspekty = wszystkieRodzaje ? prognozy::AspektyWlaczone(wykres::UstawieniaDomyslne())
                               : prognozy::AspektyTranzytowDomyslne();
  for (int p : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15})
    z.Punkty.push_back({p, natalny->Pozycje.DlugEkl[p]});
  for (int d = 1; d <= 12; ++d)
    z.Domy.push_back(natalny->Pozycje.Domy[d]);
  const auto efemeryda = prognozy::EfemerydaSilnika(false);
  bench::CzasListy(stan, [&] { return prognozy::SzukajZdarzen(z, efemeryda); });
}
BENCHMARK_CAPTURE(BM_Szukanie, glowne, false)
    ->Name("szukanie zdarzeń, 1 rok, w procesie, aspekty główne")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Szukanie, wszystkie, true)
    ->Name("szukanie zdarzeń, 1 rok, w procesie, szesnaście rodzajów")
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
