// Memory of the whole program with a comparison chart open: the application,
// the program with every window created (TProgram::Otworz) and its main window
// shown, then, from the start menu, the comparison of two persons opened and
// painted as "OK" in the comparison person list opens it. Counters, from this
// process's /proc/self/status:
//   rss_menu_kB      VmRSS once the start menu is painted,
//   rss_porown_kB    VmRSS once the comparison window is painted,
//   hwm_kB           VmHWM then (the peak resident memory so far).
// Offscreen by default; under a display (xvfb-run, QT_QPA_PLATFORM=xcb) as
// the real program runs. One run: the figures of a single process.
#include "aplikacja_benchmarkow.h"
#include "menu.h"
#include "okno_wykresu_porown.h"
#include "pomiar_startu.h"
#include "program.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <map>

namespace {

// "VmRSS" → kB, for every "Vm…:   N kB" line.
std::map<QByteArray, double> StanPamieci() {
  std::map<QByteArray, double> wynik;
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
    return wynik;
  for (const QByteArray& wiersz : f.readAll().split('\n'))
    if (const auto dwukropek = wiersz.indexOf(':'); wiersz.startsWith("Vm") && dwukropek > 0)
      wynik[wiersz.left(dwukropek)] =
          wiersz.mid(dwukropek + 1).trimmed().split(' ').value(0).toDouble();
  return wynik;
}

wykres::TDaneKosmotypuUrodz Osoba(const char* nazwa, const char* miejsce,
                                  obliczenia::TDataKalendarzowa data,
                                  obliczenia::TCzasZegarowy czas, int przes, int dlug, int szer) {
  wykres::TDaneKosmotypuUrodz d;
  d.Nazwa = nazwa;
  d.Miejsce = miejsce;
  d.DataCzas = obliczenia::ZakodujDateCzas(data, czas);
  d.PrzesGMT = przes;
  d.Dlug = dlug;
  d.Szer = szer;
  return d;
}

void PamiecZOtwartymPorownaniem(benchmark::State& stan) {
  for (auto _ : stan) {
    QTemporaryDir tmp;
    powloka::TProgram program({
        .KatalogDanych = tmp.filePath(QStringLiteral("dane")),
        .FolderProgramu = QCoreApplication::applicationDirPath(),
        .FolderKopiiPomocy = tmp.filePath(QStringLiteral("pomoc")),
    });
    if (auto s = program.Otworz(); !s) {
      stan.SkipWithError(s.Blad().Komunikat.c_str());
      return;
    }
    const auto a = Osoba("Anna Nowak", "Kraków", {1980, 5, 17}, {14, 25, 0, 0}, 120, -1197, 3004);
    const auto b = Osoba("Jan Kowalski", "Warszawa", {1978, 2, 11}, {6, 40, 0, 0}, 60, -1261, 3134);
    double rssMenu = 0;
    bool pokazane = false;
    std::map<QByteArray, double> poPorownaniu;
    powloka::PoPierwszymMalowaniu(program.Menu(), [&] {
      rssMenu = StanPamieci()["VmRSS"];
      // What the comparison person list hands on at "OK".
      program.PokazWykresPorown(a, b);
      powloka::PoPierwszymMalowaniu(program.WykresPorown(), [&] {
        poPorownaniu = StanPamieci();
        pokazane = true;
        QCoreApplication::exit(0);
      });
    });
    QTimer::singleShot(60000, [] { QCoreApplication::exit(1); });
    program.Pokaz();
    QApplication::exec();
    if (!pokazane) {
      stan.SkipWithError("the comparison window was not painted");
      return;
    }
    stan.counters["rss_menu_kB"] = rssMenu;
    stan.counters["rss_porown_kB"] = poPorownaniu["VmRSS"];
    stan.counters["hwm_kB"] = poPorownaniu["VmHWM"];
  }
}
BENCHMARK(PamiecZOtwartymPorownaniem)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  return bench::WAplikacji<QApplication>(argc, argv,
                                         {.EkranGdyJest = true, .FolderyTestowe = true});
}
