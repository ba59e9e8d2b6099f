// The maintenance check of a data directory.
#include "katalog_testowy.h"
#include "magazyn.h"
#include "przeglad_danych.h"
#include "schemat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <functional>

#include <gtest/gtest.h>

namespace kartoteka {
namespace {

class PrzegladDanych : public testy::TKatalogTestowy {};

TEST_F(PrzegladDanych, NowyKatalogJestZakladanyIPoliczony) {
  auto p = PrzejrzyjDane(Katalog());
  ASSERT_TRUE(p.Ok()) << p.Blad().Komunikat;
  EXPECT_TRUE(p.Wartosc().Utworzony);
  ASSERT_EQ(p.Wartosc().LiczbyWierszy.size(), static_cast<std::size_t>(NazwyTabel().size()));
  EXPECT_EQ(p.Wartosc().LiczbyWierszy[0].first, "Osoby");
  EXPECT_EQ(p.Wartosc().LiczbyWierszy[0].second, 0);
  EXPECT_GT(p.Wartosc().LiczbyWierszy[1].second, 8000); // Miejsca
  const QString tekst = TekstPrzegladu(p.Wartosc());
  EXPECT_TRUE(tekst.contains("Sprawdzenie spójności: ok"));
  EXPECT_TRUE(tekst.contains("Utworzono nową bazę danych"));
  // The description tables hold the texts delivered with the program.
  EXPECT_TRUE(tekst.contains("\nDomyPorown\t"));

  auto drugi = PrzejrzyjDane(Katalog());
  ASSERT_TRUE(drugi.Ok());
  EXPECT_FALSE(drugi.Wartosc().Utworzony);
  EXPECT_EQ(drugi.Wartosc().LiczbyWierszy, p.Wartosc().LiczbyWierszy);
}

TEST_F(PrzegladDanych, UszkodzonaBazaDajeKomunikat) {
  ASSERT_TRUE(PrzejrzyjDane(Katalog()).Ok());
  // Overwrite pages in the middle of the file: the header still reads.
  const QString plik = QDir(Katalog()).filePath(NazwaPlikuBazy);
  {
    // Fold the write-ahead log into the file first.
    auto w = OtworzMagazyn(Katalog());
    ASSERT_TRUE(w.Ok());
    QSqlQuery q(w.Wartosc()->Baza());
    ASSERT_TRUE(q.exec("PRAGMA wal_checkpoint(TRUNCATE)"));
    ASSERT_TRUE(q.exec("PRAGMA journal_mode = DELETE"));
  }
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  const qint64 rozmiar = f.size();
  ASSERT_GT(rozmiar, 100000);
  for (qint64 poz = 8192; poz < rozmiar - 4096; poz += 16384) {
    f.seek(poz);
    f.write(QByteArray(1500, '\x5a'));
  }
  f.close();
  auto p = PrzejrzyjDane(Katalog());
  ASSERT_FALSE(p.Ok());
  EXPECT_TRUE(ZdanieBledu(p.Blad()).contains("uszkodzon")) << p.Blad().Komunikat;
}

// A database of the store with one page of a table overwritten, as a failing
// disk leaves it: the header and the schema still read. Every way in says it
// in one Polish sentence naming the file and a copy to restore, and leaves
// the file exactly as it was (a read-write connection would checkpoint into it).
TEST_F(PrzegladDanych, UszkodzonaStronaJestWykrywanaZanimCokolwiekZapisze) {
  ASSERT_TRUE(PrzejrzyjDane(Katalog()).Ok()); // made by the store, in WAL mode, closed
  const QString plik = QDir(Katalog()).filePath(NazwaPlikuBazy);
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  const qint64 strona = 4096;
  ASSERT_GT(f.size(), 100 * strona);
  // A page in the middle of the places table: its b-tree header becomes junk.
  f.seek((f.size() / strona / 2) * strona);
  f.write(QByteArray(64, '\x5a'));
  f.close();
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray uszkodzony = f.readAll();
  f.close();
  const QString zdanie = ZdanieBledu(BladUszkodzonejBazy(plik));

  const struct {
    const char* Opis;
    std::function<TStatus()> Otworz;
  } drogi[] = {
      {"start (quick check)",
       [&]() -> TStatus {
         auto w = OtworzMagazyn(Katalog());
         return w ? TStatus() : w.Blad();
       }},
      {"self-check (full check)",
       [&]() -> TStatus {
         auto w = OtworzMagazyn(Katalog(), {.PelneSprawdzenie = true});
         return w ? TStatus() : w.Blad();
       }},
      {"maintenance",
       [&]() -> TStatus {
         auto w = PrzejrzyjDane(Katalog());
         return w ? TStatus() : w.Blad();
       }},
  };
  for (const auto& d : drogi) {
    const TStatus s = d.Otworz();
    ASSERT_FALSE(s.Ok()) << d.Opis;
    EXPECT_EQ(ZdanieBledu(s.Blad()), zdanie) << d.Opis;
    EXPECT_FALSE(zdanie.contains('\n'));
    EXPECT_TRUE(zdanie.contains(plik)) << zdanie.toStdString();
    EXPECT_TRUE(zdanie.contains("kopii zapasowej"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), uszkodzony) << d.Opis;
    f.close();
    // The read-only connection may leave an empty log beside it, never pages.
    EXPECT_EQ(QFileInfo(plik + "-wal").size(), 0) << d.Opis;
  }
}

} // namespace
} // namespace kartoteka
