// The comparison chart report to PDF: drawing the twelve print drawings,
// laying out both pages and writing the file. Reports the PDF's size and the
// process's peak resident memory.
#include "aplikacja_benchmarkow.h"
#include "rysunki_druku.h"
#include "urodzenia.h"
#include "wydruki.h"
#include "wykres_porown.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

double SzczytPamieciMB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024.0;
}

void PdfPorown(benchmark::State& stan, bool zRysowaniem) {
  const auto porown = wykres::ObliczWykresPorown(
      przyklady::Osoba("Osoba", "Miejsce", 1980, 5, 17, 14, 25, 120, -1197, 3004),
      przyklady::Osoba("Osoba", "Miejsce", 1977, 11, 2, 6, 10, 60, -1119, 3261));
  QTemporaryDir tmp;
  const QString pdf = tmp.filePath(QStringLiteral("porown.pdf"));
  wydruki::TSilnikWydrukow silnik;
  // where the program finds them: installed beside it, in the build tree staged
  silnik.KatalogProjektow = wydruki::KatalogProjektowDomyslny();
  silnik.Wyjscie = wydruki::WyjscieDoPdf(pdf);
  const wydruki::TTekstyPorown teksty = {
      "Anna Kowalska", "Kraków (19° 57' E, 50° 04' N)", "17.05.1980    14:25",
      "Piotr Nowak",   "Gdańsk (18° 39' E, 54° 21' N)", "02.11.1977    6:10"};
  auto rysunki = wydruki::RysunkiDrukuPorown(*porown, wydruki::RodzajDrukuKolorowy);
  for (auto _ : stan) {
    if (zRysowaniem)
      rysunki = wydruki::RysunkiDrukuPorown(*porown, wydruki::RodzajDrukuKolorowy);
    const auto s = wydruki::DrukujWykresPorown(silnik, teksty, rysunki);
    if (!s.Ok())
      stan.SkipWithError(s.Blad().Komunikat.c_str());
  }
  stan.counters["pdf_kB"] = QFileInfo(pdf).size() / 1024.0;
  stan.counters["szczyt_RSS_MB"] = SzczytPamieciMB();
}

void BM_PdfPorown(benchmark::State& s) {
  PdfPorown(s, false);
}
void BM_PdfPorownZRysunkami(benchmark::State& s) {
  PdfPorown(s, true);
}
BENCHMARK(BM_PdfPorown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfPorownZRysunkami)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  return bench::WAplikacji(argc, argv);
}
