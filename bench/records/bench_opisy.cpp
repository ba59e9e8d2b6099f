// What the delivered description texts cost at start-up: reading them from
// the program, opening a store that already holds them (every start), and
// replacing all six tables (the first start and each new version).
#include "aktualizacja_opisow.h"
#include "magazyn.h"
#include "opisy_zrodlo.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace kartoteka;

void CzytanieDostarczonych(benchmark::State& stan) {
  for (auto _ : stan) {
    auto z = CzytajOpisy(":/opisy");
    benchmark::DoNotOptimize(z);
  }
}
BENCHMARK(CzytanieDostarczonych)->Unit(benchmark::kMillisecond);

void OtwarcieZAktualnymiOpisami(benchmark::State& stan) {
  QTemporaryDir tmp;
  const QString katalog = tmp.filePath("dane");
  TOpcjeMagazynu opcje;
  opcje.Zasiej = false;
  { auto pierwsze = OtworzMagazyn(katalog, opcje); }
  for (auto _ : stan) {
    auto mag = OtworzMagazyn(katalog, opcje);
    if (!mag || (*mag)->OpisyZastapione)
      stan.SkipWithError("opisy nie powinny być zastępowane");
  }
}
BENCHMARK(OtwarcieZAktualnymiOpisami)->Unit(benchmark::kMillisecond);

void WymianaWszystkichOpisow(benchmark::State& stan) {
  QTemporaryDir tmp;
  TOpcjeMagazynu opcje;
  opcje.Zasiej = false;
  opcje.Opisy = false;
  auto mag = OtworzMagazyn(tmp.filePath("dane"), opcje);
  TZbiorOpisow zbior = DostarczoneOpisy().Wartosc();
  QSqlDatabase db = (*mag)->Baza();
  int wersja = 0;
  for (auto _ : stan) {
    zbior.Skrot = QByteArray::number(++wersja);
    auto w = UzgodnijOpisy(db, zbior);
    if (!w || !*w)
      stan.SkipWithError("opisy nie zostały zastąpione");
  }
}
BENCHMARK(WymianaWszystkichOpisow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  QCoreApplication aplikacja(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
