// kosmotyp-oblicz dane, run in-process on temporary data directories.
#include "polecenia.h"
#include "uruchom_polecenie.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const auto Dane = testy_cli::Polecenie("dane");

TEST(PolecenieDane, ZakladaSprawdzaILiczy) {
  QTemporaryDir tmp;
  const std::string katalog = tmp.filePath("dane").toStdString();
  const auto w = Dane({"--katalog", katalog});
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_NE(w.Wy.find("Utworzono nową bazę danych"), std::string::npos) << w.Wy;
  EXPECT_NE(w.Wy.find("Sprawdzenie spójności: ok"), std::string::npos);
  EXPECT_NE(w.Wy.find("\nOsoby\t0\n"), std::string::npos);
  // The description tables hold the texts delivered with the program.
  EXPECT_NE(w.Wy.find("\nDomyPorown\t"), std::string::npos);
  const auto drugi = Dane({"--katalog=" + katalog});
  ASSERT_EQ(drugi.Kod, 0) << drugi.Bledy;
  EXPECT_EQ(drugi.Wy.find("Utworzono"), std::string::npos);
}

TEST(PolecenieDane, UszkodzonaBazaIBledneOpcje) {
  QTemporaryDir tmp;
  ASSERT_TRUE(QDir().mkpath(tmp.filePath("dane")));
  {
    QFile f(tmp.filePath("dane/kosmotyp.sqlite"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("śmieci\n").repeated(1000));
  }
  const auto w = Dane({"--katalog", tmp.filePath("dane").toStdString()});
  EXPECT_EQ(w.Kod, 1);
  EXPECT_NE(w.Bledy.find("uszkodzony"), std::string::npos) << w.Bledy;
  EXPECT_EQ(Dane({"--katalogi", "x"}).Kod, 2);
  EXPECT_EQ(Dane({"--katalog", ""}).Kod, 2);
}

} // namespace

// A database that is no file SQLite can use: a FIFO would block the open for
// ever (nobody writes to it), a folder or a device cannot be a database. The
// calls that read the folder refuse it at once, each with the same sentence.
TEST(PolecenieDane, BazaNieBedacaPlikiemOdrzucona) {
  QTemporaryDir tmp;
  ASSERT_TRUE(QDir().mkpath(tmp.filePath("potok")));
  ASSERT_EQ(::mkfifo(tmp.filePath("potok/kosmotyp.sqlite").toLocal8Bit().constData(), 0600), 0);
  ASSERT_TRUE(QDir().mkpath(tmp.filePath("wal/kosmotyp.sqlite-wal")));
  for (const char* folder : {"potok", "wal"}) {
    SCOPED_TRACE(folder);
    const std::string katalog = tmp.filePath(folder).toStdString();
    const std::vector<std::vector<std::string>> wywolania = {
        {"dane", "--katalog", katalog},
        {"urodz", "--data", "1980-05-17", "--czas", "14:25", "--miejscowosc", "Kraków", "--dane",
         katalog},
        {"tranzyty", "--osoba", "1", "--od", "2027-01-01", "--do", "2027-01-31", "--dane", katalog},
    };
    for (const auto& a : wywolania) {
      SCOPED_TRACE(a[0]);
      const auto w = testy_cli::UruchomPolecenie(a);
      EXPECT_NE(w.Kod, 0);
      EXPECT_NE(w.Bledy.find(std::string(folder) == "potok" ? "jest potokiem (FIFO), a nie plikiem "
                                                              "bazy danych"
                                                            : "jest folderem, a nie plikiem"),
                std::string::npos)
          << w.Bledy;
    }
  }
}
