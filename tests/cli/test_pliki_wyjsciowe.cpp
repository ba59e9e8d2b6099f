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

TWynikUruchomienia Uruchom(std::vector<std::string> argumenty) {
  return UruchomPolecenie(argumenty);
}

QByteArray Czytaj(const QString& plik) {
  QFile f(plik);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Napisz(const QString& plik, const QByteArray& bajty) {
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bajty);
}

mode_t Rodzaj(const QString& plik) {
  struct stat st {};
  return ::lstat(QFile::encodeName(plik).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

class PlikiWyjsciowe : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Tmp = new QTemporaryDir;
    ASSERT_TRUE(Tmp->isValid());
    ASSERT_EQ(Uruchom({"dane", "--katalog", Sciezka("dane")}).Kod, 0);
    ASSERT_TRUE(QFile::exists(Q("dane/kosmotyp.sqlite")));
  }
  static void TearDownTestSuite() {
    delete Tmp;
    Tmp = nullptr;
  }
  void SetUp() override { Baza = Czytaj(Q("dane/kosmotyp.sqlite")); }
  void TearDown() override {
    EXPECT_EQ(Czytaj(Q("dane/kosmotyp.sqlite")), Baza) << "the database changed";
    // No temporary file or second link left beside any target.
    for (const char* katalog : {"", "dane", "w"})
      for (const QFileInfo& f :
           QDir(Q(katalog)).entryInfoList(QDir::Hidden | QDir::Files | QDir::System))
        EXPECT_FALSE(f.fileName().startsWith('.')) << f.filePath().toStdString();
  }

  static QString Q(const char* nazwa) { return Tmp->filePath(QString::fromUtf8(nazwa)); }
  static std::string Sciezka(const char* nazwa) { return Q(nazwa).toStdString(); }

  static std::vector<std::string> Urodz(std::vector<std::string> reszta) {
    std::vector<std::string> a = {"urodz",   "--data", "1980-05-17",   "--czas", "14:25",
                                  "--przes", "120",    "--dlug",       "-1197",  "--szer",
                                  "3004",    "--dane", Sciezka("dane")};
    a.insert(a.end(), reszta.begin(), reszta.end());
    return a;
  }

  static inline QTemporaryDir* Tmp = nullptr;
  QByteArray Baza;
};

TEST_F(PlikiWyjsciowe, CeleOdrzucaneZanimCokolwiekZapisano) {
  ASSERT_TRUE(QDir().mkpath(Q("w")));
  ASSERT_TRUE(QFile::link(Q("dane/kosmotyp.sqlite"), Q("w/link_do_bazy.txt")));
  ASSERT_TRUE(QFile::link(Q("dane/kosmotyp.sqlite-wal"), Q("w/link_do_wal.txt")));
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
    const auto w = Uruchom(Urodz(p.wyjscia));
    EXPECT_EQ(w.Kod, wiersz_polecen::KodBladDanych) << w.Bledy;
    EXPECT_NE(w.Bledy.find(p.wBledach), std::string::npos) << w.Bledy;
    EXPECT_EQ(Czytaj(Q("w/stary.txt")), "stary");
    EXPECT_FALSE(QFile::exists(Q("w/nowy.txt")));
    EXPECT_FALSE(QFile::exists(Q("dane/kosmotyp.sqlite-journal")));
  }
}

// A target that is not a regular file is written where it is, never replaced;
// a failing one leaves the regular targets of the same run as they were.
TEST_F(PlikiWyjsciowe, UrzadzeniaPotokiIFolderyBezPrawa) {
  ASSERT_TRUE(QDir().mkpath(Q("w")));
  ASSERT_EQ(::mkfifo(Sciezka("w/potok").c_str(), 0600), 0);
  ASSERT_TRUE(QDir().mkpath(Q("w/tylko_odczyt")));
  QFile::setPermissions(Q("w/tylko_odczyt"), QFile::ReadOwner | QFile::ExeOwner);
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
    Napisz(Q("w/stary.txt"), "stary");
    const auto w = Uruchom(Urodz(p.wyjscia));
    EXPECT_EQ(w.Kod, p.kod) << w.Bledy;
    if (!p.wBledach.empty()) {
      EXPECT_NE(w.Bledy.find(p.wBledach), std::string::npos) << w.Bledy;
      EXPECT_NE(w.Bledy.find("żaden z plików wyjściowych nie został zastąpiony"), std::string::npos)
          << w.Bledy;
      EXPECT_EQ(Czytaj(Q("w/stary.txt")), "stary");
    }
    EXPECT_EQ(Rodzaj("/dev/null"), S_IFCHR);
    EXPECT_EQ(Rodzaj(Q("w/potok")), S_IFIFO);
  }
  EXPECT_TRUE(root || !QFile::exists(Q("w/tylko_odczyt/nowy.pdf")));
  QFile::setPermissions(Q("w/tylko_odczyt"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// With a reader on the other end the FIFO gets the whole file and stays a FIFO.
TEST_F(PlikiWyjsciowe, PotokZCzytelnikiem) {
  ASSERT_TRUE(QDir().mkpath(Q("w")));
  const std::string potok = Sciezka("w/potok_czytany");
  ASSERT_EQ(::mkfifo(potok.c_str(), 0600), 0);
  QByteArray przeczytane;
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
  for (int proba = 0; proba < 200; ++proba) {
    w = Uruchom(Urodz({"--interpretacja", potok}));
    if (w.Kod == 0)
      break;
    ::usleep(10'000);
  }
  EXPECT_EQ(w.Kod, 0) << w.Bledy;
  if (w.Kod != 0) { // let the reader go
    const int fd = ::open(potok.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
      ::close(fd);
  }
  czytelnik.join();
  EXPECT_EQ(Rodzaj(Q("w/potok_czytany")), S_IFIFO);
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
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A data folder whose database is not the program's: its own exit code.
TEST_F(PlikiWyjsciowe, ObcaBazaMaWlasnyKod) {
  ASSERT_TRUE(QDir().mkpath(Q("obca")));
  Napisz(Q("obca/kosmotyp.sqlite"), QByteArray(4096, 'x'));
  const auto w = Uruchom({"urodz", "--data", "1980-05-17", "--czas", "14:25", "--przes", "120",
                          "--dlug", "-1197", "--szer", "3004", "--dane", Sciezka("obca"),
                          "--interpretacja", Sciezka("obca/wynik.txt")});
  EXPECT_EQ(w.Kod, wiersz_polecen::KodBladBazy) << w.Bledy;
  EXPECT_FALSE(QFile::exists(Q("obca/wynik.txt")));
  EXPECT_EQ(Czytaj(Q("obca/kosmotyp.sqlite")), QByteArray(4096, 'x'));
}

} // namespace
