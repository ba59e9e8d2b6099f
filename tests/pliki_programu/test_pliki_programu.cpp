// The program's files as every output path sees them: a real SQLite database
// in WAL mode held open (so that its -wal and -shm exist), a lock file as the
// program writes it, and each reached through other names: symbolic links,
// a chain of them, a dangling one, hard links. Special files are judged
// without being opened: a FIFO must not block the check.
#include "pliki_programu.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using pliki_programu::PlikProgramu;
using pliki_programu::TPlikProgramu;

class PlikiProgramu : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Tmp.isValid());
    ASSERT_TRUE(QDir(Tmp.path()).mkpath("inny"));
    // Another program's database under a name of its own, open in WAL mode.
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "obca");
      db.setDatabaseName(P("inny/karty.db"));
      ASSERT_TRUE(db.open());
      QSqlQuery q(db);
      ASSERT_TRUE(q.exec("PRAGMA journal_mode = WAL"));
      ASSERT_TRUE(q.exec("CREATE TABLE t (x)"));
      ASSERT_TRUE(q.exec("INSERT INTO t VALUES (1)"));
    }
    ASSERT_TRUE(QFile::exists(P("inny/karty.db-wal")));
    ASSERT_TRUE(QFile::exists(P("inny/karty.db-shm")));
    Napisz("inny/blokada", "4321\nkosmotyp\nkomputer\n");
    Napisz("inny/notatki-journal", "zwykly tekst");
    unsigned char dziennik[512] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    Napisz("inny/dziennik", QByteArray(reinterpret_cast<const char*>(dziennik), 512));
    Napisz("wykres.pdf", "%PDF-1.4");
  }
  void TearDown() override { QSqlDatabase::removeDatabase("obca"); }

  QString P(const char* nazwa) const { return Tmp.filePath(QString::fromUtf8(nazwa)); }
  std::string S(const char* nazwa) const { return P(nazwa).toStdString(); }
  void Napisz(const char* nazwa, const QByteArray& bajty) {
    QFile f(P(nazwa));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bajty);
  }
  void Dowiazanie(const char* cel, const char* nazwa) {
    ASSERT_EQ(::symlink(cel, S(nazwa).c_str()), 0) << nazwa;
  }
  void Twarde(const char* cel, const char* nazwa) {
    ASSERT_EQ(::link(S(cel).c_str(), S(nazwa).c_str()), 0) << nazwa;
  }

  QTemporaryDir Tmp;
};

TEST_F(PlikiProgramu, BazaDziennikiIBlokadaPodKazdaNazwa) {
  QSqlDatabase db = QSqlDatabase::database("obca"); // held open: -wal and -shm stay
  Dowiazanie("inny/karty.db", "kolo.png");
  Dowiazanie("kolo.png", "lancuch.svg");
  Dowiazanie("inny/kosmotyp.sqlite", "wiszace.pdf"); // a database not made yet
  Dowiazanie("inny/kosmotyp.lock", "wiszaca-blokada.pdf");
  Twarde("inny/karty.db", "twarde.pdf");
  Twarde("inny/karty.db-wal", "twarde-wal.txt");
  Twarde("inny/karty.db-shm", "twarde-shm.txt");
  Twarde("inny/blokada", "twarda-blokada.pdf");
  const struct {
    const char* Sciezka;
    TPlikProgramu Rodzaj;
  } przypadki[] = {
      {"inny/karty.db", TPlikProgramu::Baza},
      {"inny/karty.db-wal", TPlikProgramu::DziennikBazy},
      {"inny/karty.db-shm", TPlikProgramu::DziennikBazy},
      {"inny/karty.db-journal", TPlikProgramu::DziennikBazy}, // not there: by its name
      {"inny/dziennik", TPlikProgramu::DziennikBazy},
      {"inny/kosmotyp.sqlite", TPlikProgramu::Baza},
      {"inny/kosmotyp.sqlite-wal", TPlikProgramu::DziennikBazy},
      {"inny/kosmotyp.lock", TPlikProgramu::Blokada},
      {"inny/kosmotyp-0123456789abcdef.lock", TPlikProgramu::Blokada},
      {"inny/blokada", TPlikProgramu::Blokada},
      {"kolo.png", TPlikProgramu::Baza},
      {"lancuch.svg", TPlikProgramu::Baza},
      {"wiszace.pdf", TPlikProgramu::Baza},
      {"wiszaca-blokada.pdf", TPlikProgramu::Blokada},
      {"twarde.pdf", TPlikProgramu::Baza},
      {"twarde-wal.txt", TPlikProgramu::DziennikBazy},
      {"twarde-shm.txt", TPlikProgramu::DziennikBazy},
      {"twarda-blokada.pdf", TPlikProgramu::Blokada},
  };
  for (const auto& p : przypadki) {
    const auto rodzaj = PlikProgramu(S(p.Sciezka));
    EXPECT_EQ(rodzaj, p.Rodzaj) << p.Sciezka;
    const auto s = pliki_programu::SprawdzCelZapisu(S(p.Sciezka), "„x”", "--pdf");
    ASSERT_FALSE(s) << p.Sciezka;
    EXPECT_EQ(s.Blad().Rodzaj, kosmotyp::TRodzajBledu::BledneDane);
    EXPECT_EQ(s.Blad().Pole, "--pdf");
    EXPECT_TRUE(s.Blad().Komunikat.starts_with("„x” to plik ")) << s.Blad().Komunikat;
  }
}

TEST_F(PlikiProgramu, ZwykleWynikiISpecjalnePlikiPrzechodza) {
  ASSERT_EQ(::mkfifo(S("potok").c_str(), 0600), 0);
  Dowiazanie("potok", "do-potoku.pdf");
  const char* przypadki[] = {
      "wykres.pdf",           // an earlier output
      "nowy.pdf",             // nothing there yet
      "kosmotyp.sqlite.pdf",  // only like the database's name
      "kosmotyp-abc.lock",    // not a shared lock's name
      "inny/notatki-journal", // "-journal" of no database
      "potok",
      "do-potoku.pdf", // never opened: no reader would block the check
      "/dev/null",
  };
  for (const char* p : przypadki) {
    const std::string sciezka = p[0] == '/' ? std::string(p) : S(p);
    EXPECT_EQ(PlikProgramu(sciezka), std::nullopt) << p;
    EXPECT_TRUE(pliki_programu::SprawdzCelZapisu(sciezka, p)) << p;
  }
}

} // namespace
