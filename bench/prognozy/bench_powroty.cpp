// Returns and progressions as users meet them. In-process, what a window does
// on "Następny" or on opening: the return moment with its chart, and the
// progressions list of ninety years (goals: under 1 ms and under 50 ms).
// Beside them the built kosmotyp-oblicz as a process (the child's CPU time,
// start-up included).
//
//   bench_powroty --benchmark_repetitions=3
#include "chwila_miejsca.h"
#include "czas_procesu.h"
#include "efemeryda_silnika.h"
#include "lista_progresji.h"
#include "wspolne_prognoz.h"
#include "wykres_urodz.h"

#include <benchmark/benchmark.h>

namespace {

// The solar (or lunar) return of the next year (month) and its chart, each
// iteration a different one, as a user stepping through them.
void BM_Powrot(benchmark::State& stan, int planeta) {
  const auto osoba = bench::UrodzenieWKrakowie();
  const auto natalny = wykres::ObliczWykresUrodz(osoba);
  const double natalna = natalny->DlugEkl[planeta];
  const auto efemeryda = prognozy::EfemerydaSilnika(false);
  const prognozy::TMiejsceChwili miejsce = prognozy::MiejsceUrodzenia(osoba);
  int krok = 0;
  for (auto _ : stan) {
    const auto moment =
        planeta == 1 ? prognozy::Solariusz(natalna, 1990 + krok % 60, 5, 17, efemeryda)
                     : prognozy::Lunariusz(natalna, 47000.0 + 30.0 * (krok % 700), efemeryda);
    ++krok;
    const auto wykres = wykres::ObliczWykresUrodz(prognozy::DaneChwili(osoba, *moment, miejsce));
    benchmark::DoNotOptimize(wykres->DlugEkl[1]);
  }
}
BENCHMARK_CAPTURE(BM_Powrot, solariusz, 1)
    ->Name("solariusz z wykresem, w procesie")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Powrot, lunariusz, 2)
    ->Name("lunariusz z wykresem, w procesie")
    ->Unit(benchmark::kMicrosecond);

void BM_ListaProgresji(benchmark::State& stan) {
  const auto osoba = bench::UrodzenieWKrakowie();
  wykres::TStanOrbow orby;
  const auto natalny = wykres::ObliczWykresUrodzZPozycjami(osoba, orby);
  prognozy::TZapytanieProgresji z;
  z.Urodzenie = prognozy::MjdUrodzenia(osoba);
  for (int p = 1; p <= 16; ++p)
    z.DlugNatalne[p] = natalny->Pozycje.DlugEkl[p];
  for (int d = 1; d <= 12; ++d)
    z.DomyNatalne[d] = natalny->Pozycje.Domy[d];
  const auto efemeryda = prognozy::EfemerydaSilnika(false);
  bench::CzasListy(stan, [&] { return prognozy::ListaProgresji(z, efemeryda); });
}
BENCHMARK(BM_ListaProgresji)
    ->Name("lista progresji, 90 lat, w procesie")
    ->Unit(benchmark::kMillisecond);

void BM_Polecenie(benchmark::State& stan, std::vector<std::string> argumenty) {
  std::vector<std::string> polecenie{std::string(KOSMOTYP_OBLICZ)};
  polecenie.insert(polecenie.end(), argumenty.begin(), argumenty.end());
  bench::CzasProcesuWIteracjach(stan, bench::ZUrodzeniemWKrakowie(std::move(polecenie)));
}
BENCHMARK_CAPTURE(BM_Polecenie, solariusz, {"solariusz", "--rok", "2027"})
    ->Name("kosmotyp-oblicz solariusz")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Polecenie, progresje, {"progresje", "--na-dzien", "2020-05-17"})
    ->Name("kosmotyp-oblicz progresje, 90 lat")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
