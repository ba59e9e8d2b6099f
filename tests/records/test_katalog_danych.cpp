// Which data directory the program uses: option, environment, "dane" in the
// current directory when it exists, else the user's data folder, created and
// seeded on the first start.
#include "katalog_danych.h"
#include "katalog_testowy.h"
#include "magazyn.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace kartoteka {
namespace {

// Sets (or, for a null value, removes) an environment variable for one test.
class TZmienna {
public:
  // A null value unsets the variable. An empty but non-null one sets it to the empty string, which
  // the cases below rely on.
  TZmienna(const char* nazwa, const QByteArray& wartosc) : Nazwa(nazwa), Stara(qgetenv(nazwa)) {
    if (wartosc.isNull())
      qunsetenv(nazwa);
    else
      qputenv(nazwa, wartosc);
  }
  // Restores what was there before: the old value, or no variable at all.
  ~TZmienna() {
    if (Stara.isNull())
      qunsetenv(Nazwa);
    else
      qputenv(Nazwa, Stara);
  }

private:
  // Kept as a pointer, so the name must outlive the object; string literals do.
  const char* Nazwa;
  QByteArray Stara;
};

// Every case in a fresh folder: the current directory is "praca/", the
// user's data home "xdg/"; nothing of the real user is read or written.
class KatalogDanych : public ::testing::Test {
protected:
  // Declaration order matters: Tmp is built first because the paths below come from it. The old
  // current directory is saved before SetUp changes it. The two variables are restored in reverse
  // order on destruction.
  QTemporaryDir Tmp;
  QString StaryBiezacy = QDir::currentPath();
  QString Praca = Tmp.filePath("praca");
  QString Xdg = Tmp.filePath("xdg");
  TZmienna DaneDomowe{"XDG_DATA_HOME", Xdg.toLocal8Bit()};
  // Removes the program's own variable for each test, so only a case that sets it sees it.
  TZmienna ZmiennaProgramu{ZmiennaKataloguDanych, QByteArray()};

  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(Praca));
    ASSERT_TRUE(QDir::setCurrent(Praca));
  }
  // Runs before the members are destroyed, so the process leaves the temporary folder before it is
  // deleted.
  void TearDown() override { QDir::setCurrent(StaryBiezacy); }
};

TEST_F(KatalogDanych, OpcjaPrzedZmiennaPrzedBiezacymPrzedFolderemUzytkownika) {
  const QString uzytkownika = Xdg + "/kosmotyp/dane";
  EXPECT_EQ(KatalogDanychUzytkownika(), uzytkownika);

  struct TPrzypadek {
    const char* Opis;
    std::optional<QString> Opcja;
    QByteArray Zmienna; // null: not set
    bool DaneWBiezacym;
    QString Oczekiwany;
  };
  const QString biezacy = Praca + "/dane";
  // "pusta zmienna" shows that an empty variable counts as unset. "pusta opcja" shows that a null
  // option string falls through to the variable.
  const TPrzypadek przypadki[] = {
      {"nic: folder użytkownika", std::nullopt, QByteArray(), false, uzytkownika},
      {"pusta zmienna: folder użytkownika", std::nullopt, QByteArray(""), false, uzytkownika},
      {"dane w bieżącym", std::nullopt, QByteArray(), true, biezacy},
      {"zmienna przed bieżącym", std::nullopt, "/tmp/z-env", true, "/tmp/z-env"},
      {"opcja przed zmienną", QString("/tmp/z-opcji"), "/tmp/z-env", true, "/tmp/z-opcji"},
      {"pusta opcja: zmienna", QString(), "/tmp/z-env", false, "/tmp/z-env"},
      {"względna opcja od bieżącego", QString("inne/../moje"), QByteArray(), false,
       Praca + "/moje"},
  };
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    TZmienna z(ZmiennaKataloguDanych, p.Zmienna);
    if (p.DaneWBiezacym) {
      ASSERT_TRUE(QDir().mkpath(biezacy));
    }
    EXPECT_EQ(UstalKatalogDanych(p.Opcja), p.Oczekiwany);
    // Removes "dane" after each case, so the next case starts without it.
    QDir(biezacy).removeRecursively();
  }
}

// A plain file named "dane" in the current directory does not count; the user's folder is used.
TEST_F(KatalogDanych, PlikDaneWBiezacymToNieKatalog) {
  QFile plik(Praca + "/dane");
  ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
  plik.close();
  EXPECT_EQ(UstalKatalogDanych(std::nullopt), Xdg + "/kosmotyp/dane");
}

// Without XDG_DATA_HOME, the folder falls back to ~/.local/share under HOME.
TEST_F(KatalogDanych, BezXdgDataHomeFolderWDomu) {
  TZmienna dom("HOME", Tmp.filePath("dom").toLocal8Bit());
  TZmienna xdg("XDG_DATA_HOME", QByteArray());
  EXPECT_EQ(UstalKatalogDanych(std::nullopt), Tmp.filePath("dom") + "/.local/share/kosmotyp/dane");
}

TEST_F(KatalogDanych, PierwszyStartTworzyIZasiewaFolderUzytkownika) {
  const QString katalog = UstalKatalogDanych(std::nullopt);
  // The user's folder does not exist before the first open, which creates it and seeds the places
  // table with more than 8000 rows.
  ASSERT_FALSE(QFileInfo::exists(Xdg));
  auto w = OtworzMagazyn(katalog);
  ASSERT_TRUE(w.Ok()) << w.Blad().Komunikat;
  auto mag = std::move(w).Wartosc();
  EXPECT_TRUE(mag->Utworzony);
  QSqlQuery q(mag->Baza());
  ASSERT_TRUE(q.exec("SELECT count(*) FROM Miejsca"));
  ASSERT_TRUE(q.next());
  EXPECT_GT(q.value(0).toLongLong(), 8000);
  EXPECT_FALSE(QFileInfo::exists(Praca + "/dane")) << "nothing is created in the current folder";
}

// Both "--dane X" and "--dane=X" are read, and the last one wins. "--dane" with no value, or no
// arguments at all, gives no directory.
TEST(KatalogZArgumentow, OstatniaOpcjaWygrywa) {
  EXPECT_EQ(KatalogZArgumentow({"--dane", "/a"}), QString("/a"));
  EXPECT_EQ(KatalogZArgumentow({"-x", "--dane=/b"}), QString("/b"));
  EXPECT_EQ(KatalogZArgumentow({"--dane", "/a", "--dane=/b"}), QString("/b"));
  EXPECT_EQ(KatalogZArgumentow({"--dane"}), std::nullopt);
  EXPECT_EQ(KatalogZArgumentow({}), std::nullopt);
}

} // namespace
} // namespace kartoteka
