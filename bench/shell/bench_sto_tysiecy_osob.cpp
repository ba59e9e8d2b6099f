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
#include "klucze_osob.h"
#include "magazyn.h"
#include "miejsca.h"
#include "pomiar_startu.h"
#include "program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QSqlQuery>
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

double CzasDzieciS() {
  rusage r{};
  getrusage(RUSAGE_CHILDREN, &r);
  auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return s(r.ru_utime) + s(r.ru_stime);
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
  QSqlDatabase db = mag.Baza();
  db.transaction();
  QSqlQuery q(db);
  q.prepare("INSERT INTO Osoby (Nazwisko, Imie, Data, Czas, PrzesGMT, IdMiejsca, "
            "KluczSortowania, KluczSzukania) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
  const kartoteka::TKluczePolskie klucze;
  const QStringList nazwiska = {"Łukasz", "Śliwa", "Kowalski", "Nowak", "Żak", "Zieliński"};
  for (int i = 0; i < LiczbaOsob; ++i) {
    const QString nazwisko = nazwiska[i % nazwiska.size()] + QString::number(i);
    const QString imie = QString("Imię%1").arg(i % 97);
    q.addBindValue(nazwisko);
    q.addBindValue(imie);
    q.addBindValue(QString("%1-%2-%3")
                       .arg(1900 + i % 150)
                       .arg(1 + i % 12, 2, 10, QChar('0'))
                       .arg(1 + i % 28, 2, 10, QChar('0')));
    q.addBindValue(QString("%1:%2").arg(i % 24, 2, 10, QChar('0')).arg(i % 60, 2, 10, QChar('0')));
    q.addBindValue(60);
    q.addBindValue((*krakow)->IdMiejsca);
    // As the store writes them.
    q.addBindValue(klucze.Klucz(nazwisko, imie));
    q.addBindValue(kartoteka::KluczSzukaniaOsoby(nazwisko, imie));
    if (!q.exec())
      return q.lastError().text();
  }
  db.commit();
  return {};
}

void StartDoMenu(benchmark::State& stan) {
  for (auto _ : stan) {
    auto srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert("HOME", Dom->path());
    srodowisko.insert("XDG_DATA_HOME", Dom->filePath("share"));
    srodowisko.insert("XDG_CONFIG_HOME", Dom->filePath("config"));
    srodowisko.insert("XDG_CACHE_HOME", Dom->filePath("cache"));
    srodowisko.remove("KOSMOTYP_DANE");
    QProcess p;
    p.setProcessEnvironment(srodowisko);
    const double cpu = CzasDzieciS();
    QElapsedTimer zegar;
    zegar.start();
    p.start(QStringLiteral(KOSMOTYP_PROGRAM), {QStringLiteral("--dane"), KatalogDanych,
                                               QString::fromLatin1(powloka::OpcjaPomiaruStartu)});
    while (!p.canReadLine() && p.state() != QProcess::NotRunning)
      if (!p.waitForReadyRead(60000))
        break;
    const double sciana = double(zegar.nsecsElapsed()) / 1e9;
    const QByteArray wiersz = p.canReadLine() ? p.readLine() : QByteArray();
    p.waitForFinished(60000);
    if (!wiersz.startsWith(powloka::WierszPomiaruStartu)) {
      stan.SkipWithError("kosmotyp did not report its start menu");
      return;
    }
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    stan.SetIterationTime(sciana);
    stan.counters["cpu_ms"] = (CzasDzieciS() - cpu) * 1000;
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
