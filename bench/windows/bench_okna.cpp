// From PokazWykres to the window painted: the chart computed, its drawings
// recorded, the header written and every control painted (a grab paints the
// whole window as the screen would), on a data folder with the delivered
// description texts. Also the memory an open comparison window holds.
#include "czcionki.h"
#include "magazyn.h"
#include "okno_wykresu_porown.h"
#include "okno_wykresu_urodz.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

wykres::TDaneKosmotypuUrodz Osoba(int rok, int godzina, int szer) {
  wykres::TDaneKosmotypuUrodz d;
  d.Nazwa = "Jan Kowalski";
  d.Miejsce = "Kraków";
  d.DataCzas = obliczenia::ZakodujDateCzas({rok, 5, 17}, {godzina, 25, 0, 0});
  d.PrzesGMT = 120;
  d.Dlug = -1197;
  d.Szer = szer;
  return d;
}

std::unique_ptr<kartoteka::TMagazyn>* Magazyn = nullptr;

interpretacja::TZrodloOpisow Opisy() {
  return interpretacja::ZrodloZMagazynu(**Magazyn);
}

long PamiecKB() {
  QFile f(QStringLiteral("/proc/self/statm"));
  if (!f.open(QIODevice::ReadOnly))
    return 0;
  const QList<QByteArray> pola = f.readAll().split(' ');
  return pola.size() > 1 ? pola[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

void PokazWykresUrodz(benchmark::State& stan) {
  okna::TFormWykresUrodz okno(Opisy(), {}, okna::DialogiStandardowe());
  int n = 0;
  for (auto _ : stan) {
    if (!okno.Przygotuj(Osoba(1950 + n++ % 60, 14, 3004))) {
      stan.SkipWithError("chart not computed");
      break;
    }
    okno.show();
    benchmark::DoNotOptimize(okno.grab());
  }
  okno.hide();
}
BENCHMARK(PokazWykresUrodz)->Unit(benchmark::kMillisecond);

void PokazWykresPorown(benchmark::State& stan) {
  okna::TFormWykresPorown okno(Opisy(), {}, okna::DialogiStandardowe());
  int n = 0;
  for (auto _ : stan) {
    if (!okno.Przygotuj(Osoba(1950 + n % 60, 14, 3004), Osoba(1960 + n % 40, 6, 3261))) {
      stan.SkipWithError("chart not computed");
      break;
    }
    ++n;
    okno.show();
    benchmark::DoNotOptimize(okno.grab());
  }
  okno.hide();
}
BENCHMARK(PokazWykresPorown)->Unit(benchmark::kMillisecond);

// Resident memory added by one comparison window, created, filled and painted.
void PamiecOknaPorown(benchmark::State& stan) {
  long przyrost = 0;
  for (auto _ : stan) {
    const long przed = PamiecKB();
    auto okno = std::make_unique<okna::TFormWykresPorown>(Opisy(), okna::TDrukWykresow{},
                                                          okna::DialogiStandardowe());
    if (!okno->Przygotuj(Osoba(1980, 14, 3004), Osoba(1983, 6, 3261)))
      stan.SkipWithError("chart not computed");
    okno->show();
    benchmark::DoNotOptimize(okno->grab());
    przyrost = PamiecKB() - przed;
  }
  stan.counters["przyrost_kB"] = double(przyrost);
}
BENCHMARK(PamiecOknaPorown)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikacja(argc, argv);
  if (const auto czcionki = grafika::ZarejestrujCzcionki(); !czcionki) {
    std::fprintf(stderr, "%s\n", czcionki.Blad().Komunikat.c_str());
    return 1;
  }
  QTemporaryDir katalog;
  auto magazyn = kartoteka::OtworzMagazyn(katalog.filePath(QStringLiteral("dane")));
  if (!magazyn) {
    std::fprintf(stderr, "%s\n", magazyn.Blad().Komunikat.c_str());
    return 1;
  }
  std::unique_ptr<kartoteka::TMagazyn> otwarty = std::move(magazyn).Wartosc();
  Magazyn = &otwarty;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
