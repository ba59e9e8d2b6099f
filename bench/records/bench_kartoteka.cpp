// The person list with 100 000 persons: opening it (the order read from the
// database, the rows on screen read) and narrowing it by the filter box. The
// whole window path, keystroke to paint, is timed by bench/shell's
// bench_sto_tysiecy_osob.
#include "form_osoba.h"
#include "form_osoby.h"
#include "magazyn.h"
#include "miejsca.h"
#include "osoby_benchmarkow.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace kartoteka;

constexpr int LiczbaOsob = 100000;

struct TDane {
  QTemporaryDir Katalog;
  std::unique_ptr<TMagazyn> Mag;
  std::unique_ptr<kartoteka::TFormOsoba> Edytor;
};

TDane& Dane() {
  static TDane d = [] {
    TDane d;
    TOpcjeMagazynu o;
    o.Zasiej = false;
    d.Mag = std::move(OtworzMagazyn(d.Katalog.filePath("dane"), o)).Wartosc();
    auto miejsce = ZapiszMiejsce(*d.Mag, {0, "Kraków", -1197, 3004, RodzajPolski, {}, {}});
    if (const QString blad = bench::WpiszOsoby(*d.Mag, *miejsce, LiczbaOsob); !blad.isEmpty())
      qFatal("%s", qPrintable(blad));
    d.Edytor = std::make_unique<kartoteka::TFormOsoba>(*d.Mag, strefy::TDialogiStref{});
    return d;
  }();
  return d;
}

void OtwarcieListy(benchmark::State& stan) {
  TDane& d = Dane();
  for (auto _ : stan) {
    kartoteka::TFormOsoby lista(*d.Mag, *d.Edytor);
    lista.show(); // a list reads when it is shown
    benchmark::DoNotOptimize(lista.Panel->Siatka->model()->rowCount());
  }
}
BENCHMARK(OtwarcieListy)->Unit(benchmark::kMillisecond);

void FiltrowanieListy(benchmark::State& stan) {
  TDane& d = Dane();
  kartoteka::TFormOsoby lista(*d.Mag, *d.Edytor);
  lista.show();
  const QStringList wpisy = {"ś", "śl", "śli", "śliwa1", ""};
  int i = 0;
  for (auto _ : stan) {
    lista.Panel->Filtruj(wpisy[i++ % wpisy.size()]);
    benchmark::DoNotOptimize(lista.Panel->Siatka->model()->rowCount());
  }
}
BENCHMARK(FiltrowanieListy)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikacja(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
