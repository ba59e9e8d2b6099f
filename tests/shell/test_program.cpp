// The program as a process: a second start on the same data folder is
// refused before the database is opened; without a display it explains how
// to run it; the start measurement ends it once the start menu is painted;
// an installed copy checks the files installed with it.
#include "blokada.h"
#include "pomiar_startu.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace powloka;
using namespace kartoteka;

namespace {

// Kod is the exit code, or -1 when the process crashed or was killed, so it can never match an
// expected 0, 1 or 2. Bledy is the standard error decoded in the local 8-bit encoding, and Wyjscie
// is the standard output read as UTF-8.
struct TWynikProcesu {
  int Kod = -1;
  QString Bledy;
  QString Wyjscie;
};

// Runs the program to its end with exactly the environment given. A run longer than 20 s is killed
// and marked as a test failure, but whatever it printed is still returned so the caller's checks
// can show it.
TWynikProcesu Uruchom(const QStringList& argumenty, const QProcessEnvironment& srodowisko,
                      const QString& program = QStringLiteral(KOSMOTYP_PROGRAM)) {
  QProcess p;
  p.setProcessEnvironment(srodowisko);
  p.start(program, argumenty);
  // Waiting again after kill() lets the process actually end, so exitStatus() reports a crash and
  // Kod becomes -1.
  if (!p.waitForFinished(20000)) {
    p.kill();
    p.waitForFinished();
    ADD_FAILURE() << "the program did not end";
  }
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromLocal8Bit(p.readAllStandardError()),
          QString::fromUtf8(p.readAllStandardOutput())};
}

// HOME and XDG_DATA_HOME point into the temporary folder, so any default data folder the child
// creates lands there. The lock-folder variable, KOSMOTYP_DANE and KOSMOTYP_POMOC are removed so
// the caller's own settings cannot steer the child.
QProcessEnvironment Srodowisko(const QTemporaryDir& tmp) {
  auto s = QProcessEnvironment::systemEnvironment();
  s.insert("HOME", tmp.filePath("dom"));
  s.insert("XDG_DATA_HOME", tmp.filePath("dom/share"));
  s.remove(ZmiennaFolderuBlokady);
  s.remove("KOSMOTYP_DANE");
  s.remove("KOSMOTYP_POMOC");
  return s;
}

// As on a machine with no screen at all: no display of any kind named.
QProcessEnvironment SrodowiskoBezEkranu(const QTemporaryDir& tmp) {
  auto s = Srodowisko(tmp);
  // QT_QPA_PLATFORM is removed too, because an inherited "offscreen" would give the child a
  // display.
  for (const char* z : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    s.remove(z);
  return s;
}

} // namespace

TEST(Program, SecondInstanceOnTheSameDataFolderIsRefusedAndDoesNotOpenTheDatabase) {
  QTemporaryDir tmp;
  const QString dane = tmp.filePath("dane");
  // This test process holds the lock and plays the first program. The lock stays held for as long
  // as `blokada` lives.
  auto blokada = ZablokujKatalog(dane); // the first program
  ASSERT_TRUE(blokada);
  auto srodowisko = Srodowisko(tmp);
  // With offscreen the child gets past the display check and reaches the lock, so exit code 1 here
  // cannot come from a missing screen.
  srodowisko.insert("QT_QPA_PLATFORM", "offscreen");
  const auto w = Uruchom({"--dane", dane}, srodowisko);
  EXPECT_EQ(w.Kod, 1);
  EXPECT_TRUE(w.Bledy.contains(QStringLiteral("już działa na folderze danych")))
      << w.Bledy.toStdString();
  // No database file shows the refusal came before the database was opened.
  EXPECT_FALSE(QFile::exists(dane + "/kosmotyp.sqlite"));

  // The same through KOSMOTYP_DANE and a lock folder named by [PersonalFolder].
  QTemporaryDir wspolny;
  // Set only around ZablokujKatalog, so that this process's lock is placed in `wspolny`. It is
  // unset at once so later tests in this binary do not inherit it.
  qputenv(ZmiennaFolderuBlokady, wspolny.path().toUtf8());
  auto blokada2 = ZablokujKatalog(tmp.filePath("inne"));
  qunsetenv(ZmiennaFolderuBlokady);
  ASSERT_TRUE(blokada2);
  // The child learns the same lock folder and its data folder only through the environment, since
  // it is given no --dane.
  srodowisko.insert(ZmiennaFolderuBlokady, wspolny.path());
  srodowisko.insert("KOSMOTYP_DANE", tmp.filePath("inne"));
  const auto w2 = Uruchom({}, srodowisko);
  EXPECT_EQ(w2.Kod, 1);
  EXPECT_TRUE(w2.Bledy.contains(QStringLiteral("już działa"))) << w2.Bledy.toStdString();
  EXPECT_FALSE(QFile::exists(tmp.filePath("inne/kosmotyp.sqlite")));
}

TEST(Program, WithoutADisplayItSaysInPolishHowToRunIt) {
  QTemporaryDir tmp;
  auto srodowisko = SrodowiskoBezEkranu(tmp);
  const auto w = Uruchom({"--dane", tmp.filePath("dane")}, srodowisko);
  EXPECT_EQ(w.Kod, 1);
  EXPECT_TRUE(w.Bledy.contains(QStringLiteral("nie znaleziono ekranu"))) << w.Bledy.toStdString();
  EXPECT_TRUE(w.Bledy.contains("xvfb-run"));
  EXPECT_TRUE(w.Bledy.contains("kosmotyp-oblicz"));
  // The missing display must be detected before the data folder is created.
  EXPECT_FALSE(QFile::exists(tmp.filePath("dane")));
}

TEST(Program, CommandLineHelpAndVersionNeedNoScreenAndAMistypedOptionOpensNothing) {
  QTemporaryDir tmp;
  auto srodowisko = SrodowiskoBezEkranu(tmp);
  // Help and version are answered on standard output with exit code 0, even with no display of any
  // kind.
  const auto pomoc = Uruchom({"--help"}, srodowisko);
  EXPECT_EQ(pomoc.Kod, 0);
  EXPECT_TRUE(pomoc.Wyjscie.startsWith(QStringLiteral("Użycie: kosmotyp")))
      << pomoc.Wyjscie.toStdString();
  EXPECT_TRUE(pomoc.Wyjscie.contains("--dane FOLDER"));
  const auto wersja = Uruchom({"--version"}, srodowisko);
  EXPECT_EQ(wersja.Kod, 0);
  EXPECT_EQ(wersja.Wyjscie, QStringLiteral("Kosmotyp, wersja 4.0\n"));

  // "--dame" for "--dane": said, and no data folder anywhere is touched.
  srodowisko.insert("QT_QPA_PLATFORM", "offscreen");
  // An unknown option ends with code 2, apart from the 1 of a refused or failed start.
  const auto literowka = Uruchom({"--dame", tmp.filePath("dane")}, srodowisko);
  EXPECT_EQ(literowka.Kod, 2);
  EXPECT_TRUE(literowka.Bledy.contains(QStringLiteral("Nieznana opcja „--dame”")))
      << literowka.Bledy.toStdString();
  EXPECT_FALSE(QFile::exists(tmp.filePath("dane")));
  // The default folder under XDG_DATA_HOME (set in Srodowisko) must not appear either, so a
  // mistyped option does not fall back to the default data folder.
  EXPECT_FALSE(QFile::exists(tmp.filePath("dom/share/kosmotyp")));
}

TEST(Program, SelfCheckWithoutADisplayFindsItsFilesAndSeedsTheDataFolder) {
  QTemporaryDir tmp;
  auto srodowisko = SrodowiskoBezEkranu(tmp);
  const QString dane = tmp.filePath("dane");
  // The self-check runs without a display and still creates and seeds the data folder it was
  // given.
  const auto w = Uruchom({"--sprawdz", "--dane", dane}, srodowisko);
  EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  EXPECT_TRUE(QFile::exists(dane + "/kosmotyp.sqlite"));
  EXPECT_TRUE(w.Wyjscie.contains(QStringLiteral("[ok]   tłumaczenia Qt: ")))
      << w.Wyjscie.toStdString();

  // A data folder that cannot be created fails the check.
  QFile zajety(tmp.filePath("plik"));
  ASSERT_TRUE(zajety.open(QIODevice::WriteOnly));
  zajety.close();
  const auto zly = Uruchom({"--sprawdz", "--dane", tmp.filePath("plik/dane")}, srodowisko);
  EXPECT_EQ(zly.Kod, 1);
}

TEST(Program, StartMeasurementSaysWhenTheStartMenuIsPaintedAndEnds) {
  QTemporaryDir tmp;
  auto srodowisko = Srodowisko(tmp);
  srodowisko.insert("QT_QPA_PLATFORM", "offscreen");
  const QString dane = tmp.filePath("dane");
  // Exactly one non-empty line is expected on standard output: the start-measurement line ending
  // in " ms". Any other printed line would fail the size check.
  const auto w = Uruchom({"--dane", dane, OpcjaPomiaruStartu}, srodowisko);
  EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  const QStringList wiersze = w.Wyjscie.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(wiersze.size(), 1) << w.Wyjscie.toStdString();
  EXPECT_TRUE(wiersze[0].startsWith(WierszPomiaruStartu)) << wiersze[0].toStdString();
  EXPECT_TRUE(wiersze[0].endsWith(" ms"));
  // A whole start: the data folder was created and seeded on the way.
  EXPECT_TRUE(QFile::exists(dane + "/kosmotyp.sqlite"));
}

TEST(Program, InstalledCopyChecksTheHelpBooksInstalledWithItNotThoseOfTheBuildTree) {
  QTemporaryDir tmp;
  auto srodowisko = Srodowisko(tmp);
  // Only the two .rav files are copied from this folder at first; the help books are withheld to
  // see whether the installed copy looks for them beside itself.
  const QString zbudowane = QStringLiteral(KOSMOTYP_DOSTARCZONE);
  const QString prefiks = tmp.filePath("usr");
  const QString share = prefiks + "/share/kosmotyp";
  ASSERT_TRUE(QDir().mkpath(prefiks + "/bin"));
  ASSERT_TRUE(QDir().mkpath(share + "/pomoc"));
  // The prefix/bin and prefix/share/kosmotyp layout mirrors an installation, and the copied binary
  // is started from there.
  const QString program = prefiks + "/bin/kosmotyp";
  ASSERT_TRUE(QFile::copy(QStringLiteral(KOSMOTYP_PROGRAM), program));
  for (const char* plik : {"wydruki.rav", "wydrukip.rav"})
    ASSERT_TRUE(QFile::copy(zbudowane + "/" + plik, share + "/" + plik));

  // Installed without its books: the check names them missing.
  const auto bez = Uruchom({"--sprawdz", "--dane", tmp.filePath("dane")}, srodowisko, program);
  EXPECT_EQ(bez.Kod, 1);
  for (const char* ksiazka : {"pomoc", "samouczek", "literatura"})
    EXPECT_TRUE(bez.Wyjscie.contains(QStringLiteral("brak pliku pomocy \"%1\"").arg(ksiazka)))
        << bez.Wyjscie.toStdString();
  // The built folder must not appear in the output, so the check did not silently fall back to it.
  EXPECT_FALSE(bez.Wyjscie.contains(zbudowane)) << bez.Wyjscie.toStdString();

  // With them: found where they were installed.
  for (const char* ksiazka : {"pomoc", "samouczek", "literatura"})
    for (const char* rozszerzenie : {".qhc", ".qch"}) {
      const QString nazwa = QStringLiteral("/pomoc/") + ksiazka + rozszerzenie;
      ASSERT_TRUE(QFile::copy(zbudowane + nazwa, share + nazwa)) << nazwa.toStdString();
    }
  const auto z = Uruchom({"--sprawdz", "--dane", tmp.filePath("dane")}, srodowisko, program);
  EXPECT_EQ(z.Kod, 0) << z.Wyjscie.toStdString() << z.Bledy.toStdString();
  // Each of the three books is reported once, and each report shows the installed pomoc folder in
  // normalised form.
  EXPECT_EQ(z.Wyjscie.count(QStringLiteral("plik pomocy")), 3);
  EXPECT_EQ(z.Wyjscie.count(QDir::cleanPath(share + "/pomoc")), 3) << z.Wyjscie.toStdString();
}

TEST(Program, RequestsWithoutWindowsFailWhenTheirOutputCannotBeWritten) {
  QTemporaryDir tmp;
  auto srodowisko = Srodowisko(tmp);
  srodowisko.insert("QT_QPA_PLATFORM", "offscreen");
  for (const QStringList& argumenty : {QStringList{"--help"}, QStringList{"--version"},
                                       QStringList{"--sprawdz", "--dane", tmp.filePath("dane")}}) {
    QProcess p;
    p.setProcessEnvironment(srodowisko);
    // /dev/full rejects every write with "no space left on device". Each request without windows
    // must then exit with 1 and print the failure exactly once.
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    p.start(QStringLiteral(KOSMOTYP_PROGRAM), argumenty);
    // ASSERT stops the whole test at the first hung request, naming its arguments.
    ASSERT_TRUE(p.waitForFinished(20000)) << argumenty.join(' ').toStdString();
    const QString bledy = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1) << argumenty.join(' ').toStdString();
    EXPECT_EQ(bledy.count(QStringLiteral("Nie udało się wypisać wyniku na standardowe wyjście: "
                                         "brak miejsca na dysku.")),
              1)
        << bledy.toStdString();
  }
}

// The folder asked for is the folder opened, with Qt's options around it or
// not; what cannot be read the same way by the program and by Qt opens nothing.
TEST(Program, SelfCheckOpensTheDataFolderAskedForOrNothing) {
  QTemporaryDir tmp;
  auto srodowisko = Srodowisko(tmp);
  srodowisko.insert("QT_QPA_PLATFORM", "offscreen");
  srodowisko.insert("KOSMOTYP_DANE", tmp.filePath("domyslne"));
  const QString dane = tmp.filePath("dane");
  // Each case lists the arguments, the expected exit code, and whether the folder "dane" ends up
  // holding a database.
  const struct {
    QStringList Argumenty;
    int Kod;
    bool Otwarty; // the folder "dane" was opened
  } przypadki[] = {
      {{"--sprawdz", "-reverse", "--dane", dane}, 0, true},
      {{"--sprawdz", "--dane", dane, "-style", "fusion"}, 0, true},
      {{"--sprawdz", "--dane", "-reverse"}, 2, false},
      {{"--sprawdz", "--dane=-reverse"}, 2, false},
      {{"--sprawdz", "-dane", dane}, 2, false},
      {{"--sprawdz", dane}, 2, false},
  };
  // Removing "dane" before each case means a database found afterwards was made by this run alone.
  for (const auto& p : przypadki) {
    QDir(dane).removeRecursively();
    const auto w = Uruchom(p.Argumenty, srodowisko);
    const std::string opis = p.Argumenty.join(' ').toStdString();
    EXPECT_EQ(w.Kod, p.Kod) << opis << ": " << w.Bledy.toStdString();
    EXPECT_EQ(QFile::exists(dane + "/kosmotyp.sqlite"), p.Otwarty) << opis;
    // KOSMOTYP_DANE points at "domyslne", so a silent fallback to the default data folder would
    // show up as that folder existing.
    EXPECT_FALSE(QFile::exists(tmp.filePath("domyslne"))) << opis;
    // If "-reverse" were taken as a folder name, it would be created in the current directory.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("-reverse"))) << opis;
  }
}
