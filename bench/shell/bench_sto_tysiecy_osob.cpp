// The desktop program on a card index of 100 000 persons, along the path a
// user takes: the whole program started to its start menu (a `kosmotyp`
// process), the comparison picker opened, and one keystroke in its filter box
// until the narrowed list is painted (both in the program's own windows, in
// this process). Every case reports cpu_ms (user + system time of the step)
// beside the wall time: the machine may be shared, and CPU time is what the
// step itself costs. The start also reports the program's peak resident
// memory (rss_MB), the picker the resident memory once it shows (rss_MB).
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise. The debounce of the
// filter box (a pause before narrowing, so that typing stays fluent) is set to
// zero here: the step timed is the key, the filtering and the paint.
#include "aplikacja_benchmarkow.h"
#include "form_osoby.h"
#include "magazyn.h"
#include "miejsca.h"
#include "osoby_benchmarkow.h"
#include "program.h"
#include "start_programu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <sys/resource.h>

namespace {

constexpr int LiczbaOsob = 100000;

QTemporaryDir* Dom = nullptr;
QString KatalogDanych;

double CzasProcesuS() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double PamiecMB() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
    return 0;
  for (const QByteArray& wiersz : f.readAll().split('\n'))
    if (wiersz.startsWith("VmRSS:"))
      return wiersz.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
  return 0;
}

// The data folder: the delivered gazetteer and 100 000 persons born in Kraków.
QString Zasiej(const QString& katalog) {
  auto otwarty = kartoteka::OtworzMagazyn(katalog);
  if (!otwarty)
    return QString::fromStdString(otwarty.Blad().Komunikat);
  auto& mag = **otwarty;
  auto krakow = kartoteka::ZnajdzMiejscePolskie(mag, QStringLiteral("Kraków"));
  if (!krakow || !*krakow)
    return QStringLiteral("no Kraków in the gazetteer");
  return bench::WpiszOsoby(mag, (*krakow)->IdMiejsca, LiczbaOsob);
}

void StartDoMenu(benchmark::State& stan) {
  for (auto _ : stan) {
    const bench::TPomiarStartu w = bench::StartProgramuDoMenu(*Dom, KatalogDanych);
    if (!w.Blad.isEmpty()) {
      stan.SkipWithError(w.Blad.toUtf8().constData());
      return;
    }
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    stan.SetIterationTime(w.ScianaS);
    stan.counters["cpu_ms"] = w.CpuS * 1000;
    stan.counters["rss_MB"] = double(r.ru_maxrss) / 1024; // the largest start so far
  }
}

// The program of the in-process cases, opened on first use (after the starts,
// which run first); closed before the application, whose windows it holds.
std::unique_ptr<powloka::TProgram> OtwartyProgram;

powloka::TProgram* Program() {
  static QTemporaryDir pomoc;
  std::unique_ptr<powloka::TProgram>& program = OtwartyProgram;
  if (!program) {
    program = std::make_unique<powloka::TProgram>(powloka::TUstawieniaProgramu{
        .KatalogDanych = KatalogDanych,
        .FolderProgramu = QCoreApplication::applicationDirPath(),
        .FolderKopiiPomocy = pomoc.filePath(QStringLiteral("pomoc")),
    });
    if (auto s = program->Otworz(); !s) {
      std::fprintf(stderr, "%s\n", s.Blad().Komunikat.c_str());
      std::exit(1);
    }
  }
  return program.get();
}

// Time of one step: wall and CPU.
template <class F> void Zmierz(benchmark::State& stan, F krok) {
  const double cpu = CzasProcesuS();
  QElapsedTimer zegar;
  zegar.start();
  krok();
  stan.SetIterationTime(double(zegar.nsecsElapsed()) / 1e9);
  stan.counters["cpu_ms"] = (CzasProcesuS() - cpu) * 1000;
}

void Zdarzenia() {
  for (int i = 0; i < 3; ++i)
    QApplication::processEvents();
}

void OtwarcieListyPorownawczej(benchmark::State& stan) {
  auto* lista = Program()->OsobyPorown();
  for (auto _ : stan) {
    Zmierz(stan, [&] {
      lista->show();
      Zdarzenia();
    });
    stan.counters["rss_MB"] = PamiecMB();
    stan.counters["wiersze"] = lista->Panel->Siatka->model()->rowCount();
    lista->hide();
    Zdarzenia();
  }
}

// One key in the picker's filter box: a letter narrowing the whole list
// (stan.range(0) == 0) or Backspace widening it back to the whole list.
void KlawiszWFiltrze(benchmark::State& stan) {
  auto* lista = Program()->OsobyPorown();
  lista->show();
  Zdarzenia();
  auto* zwloka = lista->Panel->findChild<QTimer*>(QStringLiteral("ZwlokaFiltru"));
  if (!zwloka) {
    stan.SkipWithError("no filter timer");
    return;
  }
  zwloka->setInterval(0);
  QLineEdit* filtr = lista->Panel->EditFiltr;
  filtr->setFocus();
  const bool litera = stan.range(0) == 0;
  const auto poFiltrze = [&] {
    while (zwloka->isActive())
      QApplication::processEvents();
    Zdarzenia();
  };
  for (auto _ : stan) {
    filtr->setText(litera ? QString() : QStringLiteral("k")); // not timed
    poFiltrze();
    Zmierz(stan, [&] {
      QKeyEvent klawisz(QEvent::KeyPress, litera ? Qt::Key_K : Qt::Key_Backspace, Qt::NoModifier,
                        litera ? QStringLiteral("k") : QString());
      QApplication::sendEvent(filtr, &klawisz);
      poFiltrze();
    });
    stan.counters["wiersze"] = lista->Panel->Siatka->model()->rowCount();
  }
  filtr->clear();
  poFiltrze();
  lista->hide();
}

benchmark::internal::Benchmark* Zarejestruj(const char* nazwa, void (*funkcja)(benchmark::State&),
                                            int powtorzenia) {
  return benchmark::RegisterBenchmark(nazwa, funkcja)
      ->Iterations(1)
      ->Repetitions(powtorzenia)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
  return bench::WAplikacji<QApplication>(
      argc, argv, {.FolderyTestowe = true}, [](int& argc, char** argv) {
        QTemporaryDir dom;
        Dom = &dom;
        KatalogDanych = dom.filePath(QStringLiteral("dane"));
        if (const QString blad = Zasiej(KatalogDanych); !blad.isEmpty()) {
          std::fprintf(stderr, "%s\n", blad.toLocal8Bit().constData());
          return 1;
        }
        Zarejestruj("Start100000/do_menu_startowego", StartDoMenu, 3);
        Zarejestruj("Start100000/lista_porownawcza", OtwarcieListyPorownawczej, 5);
        Zarejestruj("Start100000/klawisz_w_filtrze", KlawiszWFiltrze, 10)
            ->ArgName("backspace")
            ->Arg(0)
            ->Arg(1);
        const int wynik = bench::UruchomBenchmarki(argc, argv);
        OtwartyProgram.reset();
        return wynik;
      });
}
