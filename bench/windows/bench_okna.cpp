// From PokazWykres to the window painted: the chart computed, its drawings
// recorded, the header written and every control painted (a grab paints the
// whole window as the screen would), on a data folder with the delivered
// description texts. Also the memory an open comparison window holds.
#include "aplikacja_benchmarkow.h"
#include "magazyn.h"
#include "okno_wykresu_porown.h"
#include "okno_wykresu_urodz.h"
#include "urodzenia.h"
#include "ustawienia.h"

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <malloc.h>
#include <memory>
#include <unistd.h>

namespace {

wykres::TDaneKosmotypuUrodz Osoba(int rok, int godzina, int szer) {
  return przyklady::Osoba("Jan Kowalski", "Kraków", rok, 5, 17, godzina, 25, 120, -1197, szer);
}

std::unique_ptr<kartoteka::TMagazyn>* Magazyn = nullptr;

interpretacja::TZrodloOpisow Opisy() {
  return interpretacja::ZrodloZMagazynu(**Magazyn);
}

// Heap bytes in use (small blocks and mapped large ones). The resident size
// cannot show one window: the windows of the benchmarks before left freed
// memory resident, and the new window reuses it.
long StertaKB() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<long>((m.uordblks + m.hblkhd) / 1024);
}

long RezydentnaKB() {
  long strony = 0, rezydentne = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &strony, &rezydentne) != 2)
      rezydentne = 0;
    std::fclose(f);
  }
  return rezydentne * (sysconf(_SC_PAGESIZE) / 1024);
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

// After OK in the calculation settings: the settings written, and the open
// comparison window computed again under them and painted in place (the
// system switched between Placidus and Koch, so every drawing changes).
void PrzeliczPorownPoUstawieniach(benchmark::State& stan) {
  okna::TFormWykresPorown okno(Opisy(), {}, okna::DialogiStandardowe());
  okno.Liczenie = kartoteka::LiczenieZMagazynu(**Magazyn);
  if (!okno.Przygotuj(Osoba(1980, 14, 3004), Osoba(1983, 6, 3261))) {
    stan.SkipWithError("chart not computed");
    return;
  }
  okno.show();
  benchmark::DoNotOptimize(okno.grab());
  wykres::TUstawieniaObliczen ustawienia[2] = {wykres::UstawieniaDomyslne(),
                                               wykres::UstawieniaDomyslne()};
  ustawienia[1].SystemDomow = 'K';
  int n = 0;
  for (auto _ : stan) {
    if (!kartoteka::ZapiszUstawienia(**Magazyn, ustawienia[++n % 2]) ||
        !okno.PrzeliczZUstawieniami()) {
      stan.SkipWithError("settings not applied");
      break;
    }
    benchmark::DoNotOptimize(okno.grab());
  }
  (void)kartoteka::ZapiszUstawienia(**Magazyn, wykres::UstawieniaDomyslne());
  okno.hide();
}
BENCHMARK(PrzeliczPorownPoUstawieniach)->Unit(benchmark::kMillisecond);

// Memory one comparison window holds, created, filled and painted: the heap
// it takes, and the resident size it adds beyond what was already resident.
void PamiecOknaPorown(benchmark::State& stan) {
  long sterta = 0, rezydentna = 0;
  std::unique_ptr<okna::TFormWykresPorown> okno;
  for (auto _ : stan) {
    okno.reset();
    const long stertaPrzed = StertaKB(), rezydentnaPrzed = RezydentnaKB();
    okno = std::make_unique<okna::TFormWykresPorown>(Opisy(), okna::TDrukWykresow{},
                                                     okna::DialogiStandardowe());
    if (!okno->Przygotuj(Osoba(1980, 14, 3004), Osoba(1983, 6, 3261)))
      stan.SkipWithError("chart not computed");
    okno->show();
    benchmark::DoNotOptimize(okno->grab());
    sterta = StertaKB() - stertaPrzed;
    rezydentna = RezydentnaKB() - rezydentnaPrzed;
  }
  stan.counters["sterta_kB"] = double(sterta);
  stan.counters["przyrost_rezydentnej_kB"] = double(rezydentna);
}
BENCHMARK(PamiecOknaPorown)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  return bench::WAplikacji<QApplication>(argc, argv, {}, [](int& argc, char** argv) {
    QTemporaryDir katalog;
    auto magazyn = kartoteka::OtworzMagazyn(katalog.filePath(QStringLiteral("dane")));
    if (!magazyn) {
      std::fprintf(stderr, "%s\n", magazyn.Blad().Komunikat.c_str());
      return 1;
    }
    std::unique_ptr<kartoteka::TMagazyn> otwarty = std::move(magazyn).Wartosc();
    Magazyn = &otwarty;
    return bench::UruchomBenchmarki(argc, argv);
  });
}
