// kosmotyp-oblicz urodz with output files aimed where they would destroy
// something: the card index, another output, a device, a FIFO, a folder that
// cannot be written. The database must come out byte for byte, no target may
// be replaced by a half-done run, and the exit code must say what happened.
#include "polecenia.h"
#include "uruchom_polecenie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using testy_cli::TWynikUruchomienia;
using testy_cli::UruchomPolecenie;

// Runs a command with no input text.
TWynikUruchomienia Uruchom(std::vector<std::string> argumenty) {
  return UruchomPolecenie(argumenty);
}

// A file that cannot be opened reads as an empty array, so a missing file and an empty one compare
// as equal.
QByteArray Czytaj(const QString& plik) {
  QFile f(plik);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failing ASSERT_TRUE here returns only from this helper. The test is already marked failed and
// carries on.
void Napisz(const QString& plik, const QByteArray& bajty) {
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bajty);
}

// lstat does not follow symbolic links, so a link reads as S_IFLNK and a dangling link is still
// seen. A missing path gives 0.
mode_t Rodzaj(const QString& plik) {
  struct stat st {};
  return ::lstat(QFile::encodeName(plik).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

class PlikiWyjsciowe : public ::testing::Test {
protected:
  // One temporary root and one data folder, made by the dane command, are shared by every test of
  // the suite, so later tests see what earlier ones left.
  static void SetUpTestSuite() {
    Tmp = new QTemporaryDir;
    ASSERT_TRUE(Tmp->isValid());
    ASSERT_EQ(Uruchom({"dane", "--katalog", Sciezka("dane")}).Kod, 0);
    ASSERT_TRUE(QFile::exists(Q("dane/kosmotyp.sqlite")));
  }
  // Deleting the QTemporaryDir removes its whole tree.
  static void TearDownTestSuite() {
    delete Tmp;
    Tmp = nullptr;
  }
  // Byte snapshot of the database before each test.
  void SetUp() override { Baza = Czytaj(Q("dane/kosmotyp.sqlite")); }
  // After each test the database must be byte-identical, even when the command failed as expected.
  // No dot-named file may remain in the root (""), dane or w, hidden and system entries included.
  void TearDown() override {
    EXPECT_EQ(Czytaj(Q("dane/kosmotyp.sqlite")), Baza) << "the database changed";
    // No temporary file or second link left beside any target.
    for (const char* katalog : {"", "dane", "w"})
      for (const QFileInfo& f :
           QDir(Q(katalog)).entryInfoList(QDir::Hidden | QDir::Files | QDir::System))
        EXPECT_FALSE(f.fileName().startsWith('.')) << f.filePath().toStdString();
  }

  // Paths under the temporary root; Q("") is the root itself.
  static QString Q(const char* nazwa) { return Tmp->filePath(QString::fromUtf8(nazwa)); }
  static std::string Sciezka(const char* nazwa) { return Q(nazwa).toStdString(); }

  // A fixed birth with --dane on the shared folder; the output options under test are appended
  // after it.
  static std::vector<std::string> Urodz(std::vector<std::string> reszta) {
    std::vector<std::string> a = {"urodz",   "--data", "1980-05-17",   "--czas", "14:25",
                                  "--przes", "120",    "--dlug",       "-1197",  "--szer",
                                  "3004",    "--dane", Sciezka("dane")};
    a.insert(a.end(), reszta.begin(), reszta.end());
    return a;
  }

  // A raw pointer created and deleted by the suite hooks so the static helpers can reach it.
  static inline QTemporaryDir* Tmp = nullptr;
  QByteArray Baza;
};

TEST_F(PlikiWyjsciowe, CeleOdrzucaneZanimCokolwiekZapisano) {
  // mkpath also succeeds when w already exists from an earlier test.
  ASSERT_TRUE(QDir().mkpath(Q("w")));
  // Symbolic link to the database under a .txt name.
  ASSERT_TRUE(QFile::link(Q("dane/kosmotyp.sqlite"), Q("w/link_do_bazy.txt")));
  // A link to -wal, which need not exist, so it may dangle.
  ASSERT_TRUE(QFile::link(Q("dane/kosmotyp.sqlite-wal"), Q("w/link_do_wal.txt")));
  // An existing output with known content; every case must leave it as it is.
  Napisz(Q("w/stary.txt"), "stary");
  const std::string baza = Sciezka("dane/kosmotyp.sqlite");
  struct {
    const char* opis;
    std::vector<std::string> wyjscia;
    std::string wBledach;
  } przypadki[] = {
      {"baza", {"--interpretacja", baza}, "to plik bazy danych"},
      {"baza inną drogą", {"--pdf", Sciezka("dane/../dane/./kosmotyp.sqlite")}, "bazy danych"},
      {"-wal, którego jeszcze nie ma", {"--interpretacja-pdf", baza + "-wal"}, "bazy danych"},
      {"-shm", {"--interpretacja", baza + "-shm"}, "bazy danych"},
      {"-journal", {"--pdf", baza + "-journal"}, "bazy danych"},
      {"dowiązanie do bazy", {"--interpretacja", Sciezka("w/link_do_bazy.txt")}, "bazy danych"},
      {"wiszące dowiązanie do -wal", {"--pdf", Sciezka("w/link_do_wal.txt")}, "bazy danych"},
      {"dwa razy ten sam plik",
       {"--interpretacja", Sciezka("w/stary.txt"), "--interpretacja-pdf", Sciezka("w/stary.txt")},
       "to ten sam plik co w --interpretacja"},
      {"ten sam nowy plik dwiema drogami",
       {"--interpretacja", Sciezka("w/nowy.txt"), "--pdf", Sciezka("w/../w/nowy.txt")},
       "ten sam plik"},
      {"folder", {"--interpretacja", Sciezka("w")}, "to folder"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Each case adds only output options to the fixed birth.
    const auto w = Uruchom(Urodz(p.wyjscia));
    EXPECT_EQ(w.Kod, wiersz_polecen::KodBladDanych) << w.Bledy;
    EXPECT_NE(w.Bledy.find(p.wBledach), std::string::npos) << w.Bledy;
    // Checked after every case: the old file is untouched, the new path was not created, and no
    // -journal sits beside the database.
    EXPECT_EQ(Czytaj(Q("w/stary.txt")), "stary");
    EXPECT_FALSE(QFile::exists(Q("w/nowy.txt")));
    EXPECT_FALSE(QFile::exists(Q("dane/kosmotyp.sqlite-journal")));
  }
}

// A target that is not a regular file is written where it is, never replaced;
// a failing one leaves the regular targets of the same run as they were.
TEST_F(PlikiWyjsciowe, UrzadzeniaPotokiIFolderyBezPrawa) {
  ASSERT_TRUE(QDir().mkpath(Q("w")));
  // A FIFO that nobody opens for reading.
  ASSERT_EQ(::mkfifo(Sciezka("w/potok").c_str(), 0600), 0);
  ASSERT_TRUE(QDir().mkpath(Q("w/tylko_odczyt")));
  // The owner may list and enter the folder but not write in it.
  QFile::setPermissions(Q("w/tylko_odczyt"), QFile::ReadOwner | QFile::ExeOwner);
  // root ignores the missing write permission, so that case then succeeds and its expectations
  // flip.
  const bool root = ::geteuid() == 0;
  struct {
    const char* opis;
    std::vector<std::string> wyjscia;
    int kod;
    std::string wBledach;
  } przypadki[] = {
      {"/dev/null", {"--interpretacja", "/dev/null"}, 0, ""},
      {"potok bez czytelnika i zwykły plik",
       {"--interpretacja", Sciezka("w/stary.txt"), "--pdf", Sciezka("w/potok")},
       wiersz_polecen::KodBladZapisu,
       "nikt nie czyta z tego potoku"},
      {"folder, którego nie ma, i zwykły plik",
       {"--interpretacja", Sciezka("w/stary.txt"), "--pdf", Sciezka("w/nie_ma/nowy.pdf")},
       wiersz_polecen::KodBladZapisu,
       "nie ma takiego pliku ani folderu"},
      {"folder bez prawa zapisu i zwykły plik",
       {"--interpretacja", Sciezka("w/stary.txt"), "--interpretacja-pdf",
        Sciezka("w/tylko_odczyt/nowy.pdf")},
       root ? 0 : wiersz_polecen::KodBladZapisu,
       root ? "" : "brak uprawnień"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Restores the known content before each case, since a successful run rewrites it.
    Napisz(Q("w/stary.txt"), "stary");
    const auto w = Uruchom(Urodz(p.wyjscia));
    EXPECT_EQ(w.Kod, p.kod) << w.Bledy;
    // Only for the failing cases: the reason, the statement that no output was replaced, and
    // stary.txt still holding its old bytes.
    if (!p.wBledach.empty()) {
      EXPECT_NE(w.Bledy.find(p.wBledach), std::string::npos) << w.Bledy;
      EXPECT_NE(w.Bledy.find("żaden z plików wyjściowych nie został zastąpiony"), std::string::npos)
          << w.Bledy;
      EXPECT_EQ(Czytaj(Q("w/stary.txt")), "stary");
    }
    // Neither /dev/null nor the FIFO may be turned into a regular file by any case.
    EXPECT_EQ(Rodzaj("/dev/null"), S_IFCHR);
    EXPECT_EQ(Rodzaj(Q("w/potok")), S_IFIFO);
  }
  // Without root, nothing was created in the read-only folder.
  EXPECT_TRUE(root || !QFile::exists(Q("w/tylko_odczyt/nowy.pdf")));
  // Write permission is restored before the temporary tree is removed.
  QFile::setPermissions(Q("w/tylko_odczyt"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// With a reader on the other end the FIFO gets the whole file and stays a FIFO.
TEST_F(PlikiWyjsciowe, PotokZCzytelnikiem) {
  ASSERT_TRUE(QDir().mkpath(Q("w")));
  const std::string potok = Sciezka("w/potok_czytany");
  ASSERT_EQ(::mkfifo(potok.c_str(), 0600), 0);
  QByteArray przeczytane;
  // The reader's open blocks until a writer opens the FIFO; it then reads until the writer closes.
  std::thread czytelnik([&] {
    const int fd = ::open(potok.c_str(), O_RDONLY);
    char bufor[4096];
    for (ssize_t n; fd >= 0 && (n = ::read(fd, bufor, sizeof bufor)) > 0;)
      przeczytane.append(bufor, n);
    if (fd >= 0)
      ::close(fd);
  });
  // The writer finds no reader until the thread has opened its end.
  TWynikUruchomienia w{-1, {}, {}};
  // Up to 200 tries, 10 ms apart (about two seconds), until a run finds the reader.
  for (int proba = 0; proba < 200; ++proba) {
    w = Uruchom(Urodz({"--interpretacja", potok}));
    if (w.Kod == 0)
      break;
    ::usleep(10'000);
  }
  EXPECT_EQ(w.Kod, 0) << w.Bledy;
  // If no run succeeded, a non-blocking writer open releases the reader's blocking open, and
  // closing it at once gives the reader end-of-file, so the join returns.
  if (w.Kod != 0) { // let the reader go
    const int fd = ::open(potok.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
      ::close(fd);
  }
  czytelnik.join();
  EXPECT_EQ(Rodzaj(Q("w/potok_czytany")), S_IFIFO);
  // More than 1000 bytes, so a truncated write would show.
  EXPECT_GT(przeczytane.size(), 1000);
  // The same bytes as a regular file gets.
  ASSERT_EQ(Uruchom(Urodz({"--interpretacja", Sciezka("w/zwykly.txt")})).Kod, 0);
  EXPECT_EQ(przeczytane, Czytaj(Q("w/zwykly.txt")));
  // A regular file is replaced whole, keeping its permissions.
  ASSERT_EQ(::chmod(Sciezka("w/zwykly.txt").c_str(), 0600), 0);
  Napisz(Q("w/zwykly.txt"), "stary");
  ASSERT_EQ(Uruchom(Urodz({"--interpretacja", Sciezka("w/zwykly.txt")})).Kod, 0);
  EXPECT_EQ(przeczytane, Czytaj(Q("w/zwykly.txt")));
  struct stat st {};
  ASSERT_EQ(::stat(Sciezka("w/zwykly.txt").c_str(), &st), 0);
  // After replacement the mode must still be 0600.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A data folder whose database is not the program's: its own exit code.
TEST_F(PlikiWyjsciowe, ObcaBazaMaWlasnyKod) {
  ASSERT_TRUE(QDir().mkpath(Q("obca")));
  // 4096 'x' bytes under the database's name.
  Napisz(Q("obca/kosmotyp.sqlite"), QByteArray(4096, 'x'));
  const auto w = Uruchom({"urodz", "--data", "1980-05-17", "--czas", "14:25", "--przes", "120",
                          "--dlug", "-1197", "--szer", "3004", "--dane", Sciezka("obca"),
                          "--interpretacja", Sciezka("obca/wynik.txt")});
  // A foreign database gets KodBladBazy, not the data or write code.
  EXPECT_EQ(w.Kod, wiersz_polecen::KodBladBazy) << w.Bledy;
  // No output is created, and the foreign file keeps its bytes.
  EXPECT_FALSE(QFile::exists(Q("obca/wynik.txt")));
  EXPECT_EQ(Czytaj(Q("obca/kosmotyp.sqlite")), QByteArray(4096, 'x'));
}

} // namespace

// Every kind of output path against the files of another data folder (and
// the default one, reached without --dane): its database, its lock, each
// through a hard or a symbolic link, and the drawings' folder, whose file
// names are known before the chart is computed.
class PlikiInnychKatalogow : public PlikiWyjsciowe {
protected:
  // drugi is made only if it is missing; later tests of this suite reuse it.
  void SetUp() override {
    PlikiWyjsciowe::SetUp();
    if (!QFile::exists(Q("drugi/kosmotyp.sqlite"))) {
      ASSERT_EQ(Uruchom({"dane", "--katalog", Sciezka("drugi")}).Kod, 0);
    }
    // The lock file is rewritten with fixed content before each test, and TearDown requires that
    // content unchanged.
    Napisz(Q("drugi/kosmotyp.lock"), "4321\nkosmotyp\nkomputer\n");
    Drugi = Czytaj(Q("drugi/kosmotyp.sqlite"));
    // w is rebuilt empty with w/rys for every test. The second condition accepts a w that never
    // existed.
    ASSERT_TRUE(QDir(Q("w")).removeRecursively() || !QFile::exists(Q("w")));
    ASSERT_TRUE(QDir().mkpath(Q("w/rys")));
  }
  void TearDown() override {
    // Checks the other folder first, then runs the base class checks.
    EXPECT_EQ(Czytaj(Q("drugi/kosmotyp.sqlite")), Drugi) << "the other database changed";
    EXPECT_EQ(Czytaj(Q("drugi/kosmotyp.lock")), "4321\nkosmotyp\nkomputer\n");
    PlikiWyjsciowe::TearDown();
  }
  // Without --dane the default data folder is used.
  static std::vector<std::string> BezDanych(std::vector<std::string> reszta) {
    std::vector<std::string> a = {"urodz", "--data", "1980-05-17", "--czas", "14:25", "--przes",
                                  "120",   "--dlug", "-1197",      "--szer", "3004"};
    a.insert(a.end(), reszta.begin(), reszta.end());
    return a;
  }
  QByteArray Drugi;
};

TEST_F(PlikiInnychKatalogow, KazdaDrogaWyjsciaOdmawia) {
  const std::string baza = Sciezka("drugi/kosmotyp.sqlite");
  const std::string blokada = Sciezka("drugi/kosmotyp.lock");
  // A hard link: the same database under a .txt name, with no link to follow.
  ASSERT_EQ(::link(baza.c_str(), Sciezka("w/twarde.txt").c_str()), 0);
  // A hard link to the lock file under a .pdf name.
  ASSERT_EQ(::link(blokada.c_str(), Sciezka("w/blokada.pdf").c_str()), 0);
  // kolo.png in w/rys is a symbolic link to the other database, so --rysunki w/rys would write a
  // drawing through it.
  ASSERT_TRUE(QFile::link(Q("drugi/kosmotyp.sqlite"), Q("w/rys/kolo.png")));
  Napisz(Q("w/stary.txt"), "stary");
  const std::string od = "2027-01-01", doDnia = "2027-01-31";
  const std::vector<std::string> urodzenie = {"--data", "1980-05-17", "--czas", "14:25",  "--przes",
                                              "120",    "--dlug",     "-1197",  "--szer", "3004"};
  // Inserts the birth right after the subcommand name, then appends the rest.
  const auto z = [&](std::vector<std::string> a, std::vector<std::string> reszta) {
    a.insert(a.begin() + 1, urodzenie.begin(), urodzenie.end());
    a.insert(a.end(), reszta.begin(), reszta.end());
    return a;
  };
  struct {
    const char* opis;
    std::vector<std::string> argumenty;
    std::string wBledach;
  } przypadki[] = {
      {"--pdf na bazę innego katalogu, bez --dane", BezDanych({"--pdf", baza}),
       "to plik bazy danych"},
      {"--interpretacja przez twarde dowiązanie",
       Urodz({"--interpretacja", Sciezka("w/twarde.txt")}), "to plik bazy danych"},
      {"--interpretacja-pdf na -wal innego katalogu", Urodz({"--interpretacja-pdf", baza + "-wal"}),
       "dziennika bazy danych"},
      {"--pdf na blokadę", Urodz({"--pdf", blokada}), "to plik blokady"},
      {"--pdf na blokadę przez twarde dowiązanie", BezDanych({"--pdf", Sciezka("w/blokada.pdf")}),
       "to plik blokady"},
      {"--rysunki z dowiązaniem kolo.png do bazy",
       Urodz({"--rysunki", Sciezka("w/rys"), "--interpretacja", Sciezka("w/stary.txt")}),
       "to plik bazy danych"},
      {"--rysunki i --pdf na jeden z rysunków",
       Urodz({"--rysunki", Sciezka("w/nowe"), "--pdf", Sciezka("w/nowe/kolo.svg")}),
       "to ten sam plik co w --rysunki"},
      {"porown --rysunki na folder z dowiązaniem",
       {"porown", "--osoba1", "1980-05-17;14:25;120;-1197;3004", "--osoba2",
        "1975-11-02;;60;-1197;3004", "--rysunki", Sciezka("w/rys")},
       "to plik bazy danych"},
      {"tranzyty --opisy", z({"tranzyty"}, {"--od", od, "--do", doDnia, "--opisy", baza}),
       "to plik bazy danych"},
      {"solariusz --pdf", z({"solariusz"}, {"--rok", "2027", "--pdf", Sciezka("w/twarde.txt")}),
       "to plik bazy danych"},
      {"progresje --pdf na blokadę",
       z({"progresje"}, {"--na-dzien", "2027-01-01", "--pdf", blokada}), "to plik blokady"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const auto w = Uruchom(p.argumenty);
    // Every path is refused with KodBladDanych and its reason.
    EXPECT_EQ(w.Kod, wiersz_polecen::KodBladDanych) << w.Bledy;
    EXPECT_NE(w.Bledy.find(p.wBledach), std::string::npos) << w.Bledy;
    EXPECT_EQ(Czytaj(Q("w/stary.txt")), "stary");
    // w/nowe, the drawings folder in one case, must not be created.
    EXPECT_FALSE(QFile::exists(Q("w/nowe")));
    // Read through the link, kolo.png must still give the other database's untouched bytes.
    EXPECT_EQ(Czytaj(Q("w/rys/kolo.png")), Drugi);
  }
}

// The drawings are written with the other outputs, all or none: a failure
// elsewhere keeps the old drawings (and says so), a FIFO among them is
// written where it is, and a folder made for them goes again.
TEST_F(PlikiInnychKatalogow, RysunkiWszystkieAlboZaden) {
  // Old drawing content, which every failing case must keep.
  Napisz(Q("w/rys/kolo.png"), "stary rysunek");
  // A FIFO with no reader, used as the --interpretacja target.
  ASSERT_EQ(::mkfifo(Sciezka("w/potok.svg").c_str(), 0600), 0);
  ASSERT_TRUE(QDir().mkpath(Q("w/z_potokiem")));
  // A FIFO named kolo.svg among the drawings.
  ASSERT_EQ(::mkfifo(Sciezka("w/z_potokiem/kolo.svg").c_str(), 0600), 0);
  struct {
    const char* opis;
    std::vector<std::string> wyjscia;
  } przypadki[] = {
      {"stare rysunki i brakujący folder --pdf",
       {"--rysunki", Sciezka("w/rys"), "--pdf", Sciezka("w/nie_ma/x.pdf")}},
      {"nowy folder rysunków i potok bez czytelnika",
       {"--rysunki", Sciezka("w/nowe/glebiej"), "--interpretacja", Sciezka("w/potok.svg")}},
      {"potok wśród rysunków", {"--rysunki", Sciezka("w/z_potokiem")}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const auto w = Uruchom(Urodz(p.wyjscia));
    // Every case is a write error, reported with the statement that nothing was replaced.
    EXPECT_EQ(w.Kod, wiersz_polecen::KodBladZapisu) << w.Bledy;
    EXPECT_NE(w.Bledy.find("żaden z plików wyjściowych nie został zastąpiony"), std::string::npos)
        << w.Bledy;
    EXPECT_EQ(Czytaj(Q("w/rys/kolo.png")), "stary rysunek");
    EXPECT_FALSE(QFile::exists(Q("w/nowe")));
    // The FIFO stays a FIFO, and no kolo.png is added beside it.
    EXPECT_EQ(Rodzaj(Q("w/z_potokiem/kolo.svg")), S_IFIFO);
    EXPECT_FALSE(QFile::exists(Q("w/z_potokiem/kolo.png")));
  }
  // With no failing target the same folder is rewritten: kolo.png gets the PNG signature and
  // kolo.svg gets SVG markup.
  const auto w = Uruchom(Urodz({"--rysunki", Sciezka("w/rys")}));
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_TRUE(Czytaj(Q("w/rys/kolo.png")).startsWith("\x89PNG"));
  EXPECT_TRUE(Czytaj(Q("w/rys/kolo.svg")).contains("<svg"));
}

// Every subcommand exits with 6 when its output cannot be written.
TEST_F(PlikiInnychKatalogow, BladZapisuToKodSzesc) {
  const std::vector<std::string> urodzenie = {"--data", "1980-05-17", "--czas", "14:25",  "--przes",
                                              "120",    "--dlug",     "-1197",  "--szer", "3004"};
  // A path inside a folder that does not exist.
  const std::string nieMa = Sciezka("w/nie_ma/plik");
  const std::vector<std::vector<std::string>> wywolania = {
      {"tranzyty", "--od", "2027-01-01", "--do", "2027-01-31", "--opisy", nieMa, "--dane",
       Sciezka("dane")},
      {"solariusz", "--rok", "2027", "--pdf", nieMa},
      {"urodz", "--rysunki", Sciezka("w/rys2"), "--pdf", nieMa},
  };
  // Copied per iteration, so inserting the birth leaves wywolania unchanged.
  for (std::vector<std::string> a : wywolania) {
    a.insert(a.begin() + 1, urodzenie.begin(), urodzenie.end());
    SCOPED_TRACE(a[0]);
    const auto w = Uruchom(a);
    EXPECT_EQ(w.Kod, wiersz_polecen::KodBladZapisu) << w.Bledy;
    EXPECT_NE(w.Bledy.find("nie ma takiego pliku ani folderu"), std::string::npos) << w.Bledy;
  }
  // The urodz case names a new drawings folder; the failed --pdf must keep it from being created.
  EXPECT_FALSE(QFile::exists(Q("w/rys2")));
}

// A loop of links and a name too long are said as what they are, for an
// output and for the data folder alike, not as a missing file.
TEST_F(PlikiInnychKatalogow, PetlaDowiazanIZaDlugaNazwa) {
  // Two links pointing at each other, so neither resolves.
  ASSERT_TRUE(QFile::link(Q("w/petla2"), Q("w/petla1")));
  ASSERT_TRUE(QFile::link(Q("w/petla1"), Q("w/petla2")));
  // One name component of 300 bytes, beyond the usual 255-byte limit of Linux file systems.
  const std::string dluga = Sciezka("w/") + std::string(300, 'x');
  const struct {
    std::vector<std::string> Opcje;
    // Output paths give KodBladZapisu; the same faults in --dane give KodBladObliczen.
    int Kod;
    const char* Powod;
  } przypadki[] = {
      {{"--pdf", Sciezka("w/petla1")},
       wiersz_polecen::KodBladZapisu,
       "za dużo dowiązań symbolicznych w ścieżce"},
      {{"--interpretacja", Sciezka("w/petla1/x.txt"), "--dane", Sciezka("dane")},
       wiersz_polecen::KodBladZapisu,
       "za dużo dowiązań symbolicznych w ścieżce"},
      {{"--rysunki", Sciezka("w/petla1")},
       wiersz_polecen::KodBladZapisu,
       "za dużo dowiązań symbolicznych w ścieżce"},
      {{"--pdf", dluga + ".pdf"}, wiersz_polecen::KodBladZapisu, "za długa nazwa pliku"},
      {{"--dane", Sciezka("w/petla1"), "--interpretacja", Sciezka("w/i.txt")},
       wiersz_polecen::KodBladObliczen,
       "za dużo dowiązań symbolicznych w ścieżce"},
      {{"--dane", dluga, "--interpretacja", Sciezka("w/i.txt")},
       wiersz_polecen::KodBladObliczen,
       "za długa nazwa pliku"},
  };
  for (const auto& p : przypadki) {
    // The trace is cut to 60 characters because of the long name.
    SCOPED_TRACE(p.Opcje[1].substr(0, 60));
    // BezDanych, so --dane appears only where a case gives it.
    const auto w = Uruchom(BezDanych(p.Opcje));
    EXPECT_EQ(w.Kod, p.Kod) << w.Bledy;
    EXPECT_NE(w.Bledy.find(p.Powod), std::string::npos) << w.Bledy;
    // The link loop is never replaced by a file.
    EXPECT_EQ(Rodzaj(Q("w/petla1")), S_IFLNK);
  }
}
