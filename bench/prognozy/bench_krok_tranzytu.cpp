// A step of the transit window: the moment moved a day in local time, the
// transit chart computed and its twelve drawings recorded (everything the
// window does before Qt paints the pictures it already holds). The goal is
// under 50 ms a step.
#include "chwila_tranzytu.h"
#include "eksport.h"
#include "wykres_tranzytowy.h"

#include "czas.h"

#include "aplikacja_benchmarkow.h"
#include "wspolne_prognoz.h"

#include <benchmark/benchmark.h>

namespace {

void KrokOknaTranzytu(benchmark::State& stan) {
  const wykres::TDaneKosmotypuUrodz urodzenie = bench::UrodzenieWKrakowie();
  const tranzyty::TStrefaMiejsca strefa{tranzyty::TStrefaMiejsca::RegulyPolskie, {}, 120};
  const auto ustawienia = wykres::UstawieniaDomyslne();
  grafika::TStanGrafikiPorown grafika;
  double mjd = obliczenia::ObliczMJD(1, 1, 2027, 12.0);
  for (auto _ : stan) {
    mjd = tranzyty::PrzesunMoment(strefa, mjd, prognozy::TKrokTranzytu::Dzien, 1);
    const auto chwila =
        tranzyty::DaneChwiliMiejsca(strefa, mjd, urodzenie.Dlug, urodzenie.Szer, "Kraków");
    const auto w = prognozy::ObliczWykresTranzytowy(urodzenie, chwila, ustawienia);
    if (!w) {
      stan.SkipWithError(w.Blad().Komunikat.c_str());
      break;
    }
    benchmark::DoNotOptimize(
        grafika::RysunkiPorown(grafika, w->Wykres1, w->Wykres2, w->AspektyPorown));
  }
}
BENCHMARK(KrokOknaTranzytu)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  return bench::WAplikacji(argc, argv);
}
