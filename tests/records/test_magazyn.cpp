// Opening, creating, seeding and refusing data directories; the schema's own checks.
#include "katalog_testowy.h"
#include "klucze_osob.h"
#include "magazyn.h"
#include "miejsca.h"
#include "osoby.h"
#include "schemat.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

namespace kartoteka {
namespace {

using testy::Otworz;

// Runs a query expected to yield one value and returns the first column of its first row as an
// integer. A query that fails is reported as a test failure. When there is no row the result is
// -1, so a missing row never passes for a count of 0.
long long Liczba(const TMagazyn& mag, const QString& sql) {
  QSqlQuery q(mag.Baza());
  EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
  return q.next() ? q.value(0).toLongLong() : -1;
}

// Works like Liczba but returns the value as text. When there is no row the result is an empty
// QString, which callers such as the fresh-schema lambda treat as a failed read.
QString Tekst(const TMagazyn& mag, const QString& sql) {
  QSqlQuery q(mag.Baza());
  EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
  return q.next() ? q.value(0).toString() : QString();
}

// A raw connection beside the store, as another program would have it.
struct TObcePolaczenie {
  // Qt registers connections under this name. Two of these objects alive at once with the same
  // name would clash, so a second one would need a different value here.
  QString Nazwa;
  explicit TObcePolaczenie(const QString& plik, const QString& nazwa = "obce") : Nazwa(nazwa) {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", Nazwa);
    db.setDatabaseName(plik);
    EXPECT_TRUE(db.open());
  }
  bool Wykonaj(const QString& sql) {
    QSqlQuery q(QSqlDatabase::database(Nazwa));
    return q.exec(sql);
  }
  // Closes the connection before removing it, which releases the file and its locks. A test can
  // then open the store on the same file right after this object's block ends.
  ~TObcePolaczenie() {
    QSqlDatabase::database(Nazwa).close();
    QSqlDatabase::removeDatabase(Nazwa);
  }
};

// Each test gets its own directory from Katalog(), and that directory does not exist yet when the
// test starts. Tests that write a file themselves therefore create the directory first.
class Magazyn : public testy::TKatalogTestowy {};

// Opens the same directory twice. The first open creates and seeds the file and reports Utworzony
// true. The second open must find the file, report Utworzony false and leave the data alone. If
// seeding ran again, the place count would be back to miejsc instead of miejsc - 1.
TEST_F(Magazyn, NowyKatalogJestTworzonyIZasiewanyRazJeden) {
  ASSERT_FALSE(QDir(Katalog()).exists());
  long long miejsc = 0;
  {
    // Opened inside its own block so the store is destroyed, and its file closed, before the
    // second open below.
    auto mag = Otworz(Katalog(), true);
    ASSERT_TRUE(mag);
    EXPECT_TRUE(mag->Utworzony);
    EXPECT_TRUE(QFile::exists(QDir(Katalog()).filePath(NazwaPlikuBazy)));
    miejsc = Liczba(*mag, "SELECT count(*) FROM Miejsca");
    // These are lower bounds only, so more delivered rows do not break the test.
    EXPECT_GT(miejsc, 8000);
    EXPECT_GT(Liczba(*mag, "SELECT count(*) FROM Panstwa"), 240);
    EXPECT_GT(Liczba(*mag, "SELECT count(*) FROM PrzesGMT"), 10000);
    // A fresh file is stamped with the current schema version, which is the same number the
    // upgrade tests expect after migrating an old file.
    EXPECT_EQ(Liczba(*mag, "PRAGMA user_version"), WersjaSchematu);
    // A user's deletion must survive the next start.
    QSqlQuery q(mag->Baza());
    // Rodzaj = 1 marks Polish places, as in the gazetteer tests.
    ASSERT_TRUE(q.exec("DELETE FROM Miejsca WHERE Nazwa = 'Warszawa' AND Rodzaj = 1"));
  }
  auto mag = Otworz(Katalog(), true);
  ASSERT_TRUE(mag);
  EXPECT_FALSE(mag->Utworzony);
  EXPECT_EQ(Liczba(*mag, "SELECT count(*) FROM Miejsca"), miejsc - 1);
  EXPECT_EQ(Liczba(*mag, "SELECT count(*) FROM Miejsca WHERE Nazwa = 'Warszawa'"), 0);
}

// The store turns on write-ahead logging and full synchronous writes on every connection it opens.
// It also enforces foreign keys and sets a positive busy timeout, so a briefly locked file is
// waited for rather than failing at once.
TEST_F(Magazyn, UstawieniaTrwalosciPolaczenia) {
  auto mag = Otworz(Katalog());
  ASSERT_TRUE(mag);
  EXPECT_EQ(Tekst(*mag, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(Liczba(*mag, "PRAGMA synchronous"), 2); // FULL
  EXPECT_EQ(Liczba(*mag, "PRAGMA foreign_keys"), 1);
  EXPECT_GT(Liczba(*mag, "PRAGMA busy_timeout"), 0);
}

TEST_F(Magazyn, TabeleIIndeksyPodNazwamiZKolejnosciaKluczy) {
  auto mag = Otworz(Katalog());
  ASSERT_TRUE(mag);
  for (const QString& t : NazwyTabel())
    EXPECT_EQ(Liczba(*mag, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '" +
                               t + "'"),
              1)
        << t.toStdString();
  struct TIndeks {
    const char* Nazwa;
    QStringList Pola;
  };
  // Column order matters. For example, only an index led by Rodzaj can serve a lookup that fixes
  // the kind and then orders or searches by Nazwa.
  for (const TIndeks& ix :
       {TIndeks{"IxNazwiskoImie", {"Nazwisko", "Imie"}}, TIndeks{"IxNazwa", {"Rodzaj", "Nazwa"}},
        TIndeks{"IxPanstwo", {"Rodzaj", "IdPanstwa", "Nazwa"}}}) {
    QSqlQuery q(mag->Baza());
    ASSERT_TRUE(q.exec(QString("PRAGMA index_info(%1)").arg(ix.Nazwa)));
    QStringList pola;
    while (q.next())
      pola << q.value(2).toString();
    EXPECT_EQ(pola, ix.Pola) << ix.Nazwa;
  }
}

// A country and a place are inserted first, so each bad row below breaks one rule only. With
// country 1 and place 1 present, a refusal comes from the column under test and not from a missing
// parent row.
TEST_F(Magazyn, OgraniczeniaSchematuOdrzucajaZleWiersze) {
  auto mag = Otworz(Katalog());
  ASSERT_TRUE(mag);
  QSqlQuery q(mag->Baza());
  ASSERT_TRUE(q.exec("INSERT INTO Panstwa (Nazwa, NazwaKlucz) VALUES ('Niemcy', 'niemcy')"));
  ASSERT_TRUE(q.exec("INSERT INTO Miejsca (Nazwa, Dlugosc, Szerokosc, Rodzaj) "
                     "VALUES ('Kraków', -1196, 3004, 1)"));
  // Each bad row breaks one rule. They are, in order: a 31-character surname, an empty surname, 30
  // February, a two-digit year, 24:00, offset 781, missing place 99, and no place at all. Then
  // come kind 3, longitude 10801, latitude 5401, a text longitude, a Polish place with a country,
  // a missing country 77, a fractional offset, offset -721, an offset for a missing place, a
  // country key that repeats 'niemcy', and a country without a key.
  const char* zle[] = {
      "INSERT INTO Osoby (Nazwisko, Data, IdMiejsca) VALUES "
      "('AbcdefghijAbcdefghijAbcdefghijK', '1970-01-01', 1)",
      "INSERT INTO Osoby (Nazwisko, Data, IdMiejsca) VALUES ('', '1970-01-01', 1)",
      "INSERT INTO Osoby (Nazwisko, Data, IdMiejsca) VALUES ('Nowak', '1970-02-30', 1)",
      "INSERT INTO Osoby (Nazwisko, Data, IdMiejsca) VALUES ('Nowak', '70-02-03', 1)",
      "INSERT INTO Osoby (Nazwisko, Data, Czas, IdMiejsca) VALUES ('Nowak', '1970-02-03', "
      "'24:00', 1)",
      "INSERT INTO Osoby (Nazwisko, Data, PrzesGMT, IdMiejsca) VALUES ('Nowak', '1970-02-03', "
      "781, 1)",
      "INSERT INTO Osoby (Nazwisko, Data, IdMiejsca) VALUES ('Nowak', '1970-02-03', 99)",
      "INSERT INTO Osoby (Nazwisko, Data) VALUES ('Nowak', '1970-02-03')",
      "INSERT INTO Miejsca (Nazwa, Dlugosc, Szerokosc, Rodzaj) VALUES ('X', 0, 0, 3)",
      "INSERT INTO Miejsca (Nazwa, Dlugosc, Szerokosc, Rodzaj) VALUES ('X', 10801, 0, 2)",
      "INSERT INTO Miejsca (Nazwa, Dlugosc, Szerokosc, Rodzaj) VALUES ('X', 0, 5401, 2)",
      "INSERT INTO Miejsca (Nazwa, Dlugosc, Szerokosc, Rodzaj) VALUES ('X', 'abc', 0, 2)",
      "INSERT INTO Miejsca (Nazwa, Dlugosc, Szerokosc, Rodzaj, IdPanstwa) VALUES "
      "('X', 0, 0, 1, 1)",
      "INSERT INTO Miejsca (Nazwa, Dlugosc, Szerokosc, Rodzaj, IdPanstwa) VALUES "
      "('X', 0, 0, 2, 77)",
      "INSERT INTO PrzesGMT VALUES (1, 60.5)",
      "INSERT INTO PrzesGMT VALUES (1, -721)",
      "INSERT INTO PrzesGMT VALUES (55, 60)",
      "INSERT INTO Panstwa (Nazwa, NazwaKlucz) VALUES ('NIEMCY', 'niemcy')",
      "INSERT INTO Panstwa (Nazwa) VALUES ('Austria')",
  };
  for (const char* sql : zle)
    EXPECT_FALSE(q.exec(sql)) << sql;
  // These rows sit on the edges the bad rows overstep. The 30-character surname ends in Ł, which
  // takes more bytes than characters, so the length limit counts characters. The edges are
  // 2050-12-31, 23:59, offsets -720 and 780, longitude -10800 and latitude 5400. A kind-2 place
  // without a country is accepted here.
  const char* dobre[] = {
      "INSERT INTO Osoby (Nazwisko, Data, Czas, PrzesGMT, IdMiejsca) VALUES "
      "('AbcdefghijAbcdefghijAbcdefghiŁ', '2050-12-31', '23:59', -720, 1)",
      "INSERT INTO Miejsca (Nazwa, Dlugosc, Szerokosc, Rodzaj) VALUES ('X', -10800, 5400, 2)",
      "INSERT INTO PrzesGMT VALUES (1, 780)",
  };
  for (const char* sql : dobre)
    EXPECT_TRUE(q.exec(sql)) << sql;
}

// The first open creates the file. A raw connection then sets user_version to 70 without the
// store's knowledge. The next open must refuse, and its message must say a newer program is needed
// and name the number found.
TEST_F(Magazyn, NowszaWersjaSchematuJestOdrzucana) {
  { auto mag = Otworz(Katalog()); }
  {
    TObcePolaczenie obce(QDir(Katalog()).filePath(NazwaPlikuBazy));
    ASSERT_TRUE(obce.Wykonaj("PRAGMA user_version = 70"));
  }
  // OtworzMagazyn returns a result carrying either the store or an error. This, unlike the helper
  // Otworz, lets the test read the message.
  auto w = OtworzMagazyn(Katalog());
  ASSERT_FALSE(w.Ok());
  EXPECT_TRUE(ZdanieBledu(w.Blad()).contains("nowszej wersji programu")) << w.Blad().Komunikat;
  EXPECT_TRUE(ZdanieBledu(w.Blad()).contains("70"));
}

// A database of the version whose index made a name unique is upgraded in
// place: every row kept, namesakes then stored, the exact duplicate refused.
TEST_F(Magazyn, StaraBazaPrzyjmujeImiennikow) {
  // The directory is made by hand because the old file is written by a raw connection before the
  // store ever sees the directory.
  ASSERT_TRUE(QDir().mkpath(Katalog()));
  {
    // Running migration steps 1 to 4 in order rebuilds a version-4 file. KrokiMigracji(w) yields
    // the SQL commands of step w.
    TObcePolaczenie stara(QDir(Katalog()).filePath(NazwaPlikuBazy));
    // Version 4 is the last whose name index was unique.
    for (int w = 1; w <= 4; ++w)
      for (const QString& polecenie : KrokiMigracji(w))
        ASSERT_TRUE(stara.Wykonaj(polecenie)) << polecenie.toStdString();
    // Two Nowak rows with different first names fit the old unique name index. The version is
    // stamped last, so the store meets a file claiming version 4 with user rows in it.
    for (const QString& polecenie : QStringList{
             "INSERT INTO Miejsca (Nazwa, Dlugosc, Szerokosc, Rodzaj) VALUES ('Kraków', -1196, "
             "3004, "
             "1)",
             "INSERT INTO Osoby (Nazwisko, Imie, Data, Czas, PrzesGMT, IdMiejsca) VALUES ('Nowak', "
             "'Anna', '1980-05-17', '14:25', 120, 1)",
             "INSERT INTO Osoby (Nazwisko, Imie, Data, IdMiejsca) VALUES ('Nowak', 'Jan', "
             "'1950-01-02', 1)",
             "PRAGMA user_version = 4"})
      ASSERT_TRUE(stara.Wykonaj(polecenie)) << polecenie.toStdString();
    // The old file still refuses the namesake.
    EXPECT_FALSE(stara.Wykonaj("INSERT INTO Osoby (Nazwisko, Imie, Data, IdMiejsca) VALUES "
                               "('Nowak', 'Anna', '1990-01-01', 1)"));
  }
  // This open finds version 4 and upgrades the file in place to WersjaSchematu.
  auto mag = Otworz(Katalog());
  ASSERT_TRUE(mag);
  EXPECT_EQ(Liczba(*mag, "PRAGMA user_version"), WersjaSchematu);
  // Rows are joined in IdOsoby order, with a null time or offset printed as '-'. This shows both
  // rows survive unchanged, including Jan's missing time and offset.
  EXPECT_EQ(
      Tekst(*mag,
            "SELECT group_concat(Nazwisko || ' ' || Imie || ' ' || Data || ' ' || "
            "ifnull(Czas, '-') || ' ' || ifnull(PrzesGMT, '-'), '|') FROM (SELECT * FROM Osoby "
            "ORDER BY IdOsoby)"),
      "Nowak Anna 1980-05-17 14:25 120|Nowak Jan 1950-01-02 - -");
  // The "unique" field is quoted because the word is an SQL keyword. A value of 0 means the name
  // index was rebuilt without uniqueness.
  EXPECT_EQ(Liczba(*mag, "SELECT \"unique\" FROM pragma_index_list('Osoby') "
                         "WHERE name = 'IxNazwiskoImie'"),
            0);
  // The lists' keys are filled in for the persons already there.
  auto anna = KolejnoscOsob(*mag, "anna");
  // The filter "anna" returns only id 1, so the search key of a row written before the upgrade now
  // matches its first name.
  ASSERT_TRUE(anna.Ok());
  EXPECT_EQ(*anna, std::vector<std::int32_t>{1});
  auto kolejnosc = KolejnoscOsob(*mag);
  ASSERT_TRUE(kolejnosc.Ok());
  // Without a filter, both ids come back in name order: Nowak Anna (1) before Nowak Jan (2).
  EXPECT_EQ(*kolejnosc, (std::vector<std::int32_t>{1, 2}));
  QSqlQuery q(mag->Baza());
  // A namesake with a different date is accepted once the index no longer makes the name unique.
  EXPECT_TRUE(q.exec("INSERT INTO Osoby (Nazwisko, Imie, Data, IdMiejsca) VALUES "
                     "('Nowak', 'Anna', '1990-01-01', 1)"));
  // Twice the same, unknown time included: the index refuses it.
  EXPECT_FALSE(q.exec("INSERT INTO Osoby (Nazwisko, Imie, Data, IdMiejsca) VALUES "
                      "('Nowak', 'Anna', '1990-01-01', 1)"));
  // The new uniqueness also covers rows from before the upgrade. A row repeating Anna's name, date
  // and time is refused.
  EXPECT_FALSE(q.exec("INSERT INTO Osoby (Nazwisko, Imie, Data, Czas, IdMiejsca) VALUES "
                      "('Nowak', 'Anna', '1980-05-17', '14:25', 1)"));
}

// The file keeps each CREATE TABLE as written: a description table is worded
// to the letter as the version that brought it wrote it, so that a database
// made new and one made by an earlier program hold the same schema.
TEST_F(Magazyn, TabeleOpisowJakJeZapisalyIchWersje) {
  // sqlite_master keeps each CREATE TABLE text exactly as it was issued. The comparison is
  // therefore byte for byte, including the line breaks and two-space indents.
  auto mag = Otworz(Katalog());
  ASSERT_TRUE(mag);
  const struct {
    const char *Tabela, *Sql;
  } przypadki[] = {
      {"Stopnie", "CREATE TABLE Stopnie (\n  Stopien INTEGER NOT NULL PRIMARY KEY,\n  Opis TEXT "
                  "NOT NULL\n)"},
      {"Aspekty", "CREATE TABLE Aspekty (\n  IdPlanety1 INTEGER NOT NULL, IdPlanety2 INTEGER NOT "
                  "NULL, Opis TEXT NOT NULL,\n  PRIMARY KEY (IdPlanety1, IdPlanety2)\n) WITHOUT "
                  "ROWID"},
      {"TranzytyZnaki", "CREATE TABLE TranzytyZnaki (\n  Planeta INTEGER NOT NULL, Znak INTEGER "
                        "NOT NULL, Opis TEXT,\n  PRIMARY KEY (Planeta, Znak)\n) WITHOUT ROWID"},
      {"TranzytyWezla", "CREATE TABLE TranzytyWezla (\n  Planeta INTEGER NOT NULL PRIMARY KEY, "
                        "Opis TEXT\n)"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(Tekst(*mag, QString("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(p.Tabela))
                  .toStdString(),
              p.Sql);
}

// A database of every earlier version, with the user's records in it, is
// upgraded in place: every record kept, and the schema then the same, to the
// letter, as that of a database made new.
TEST_F(Magazyn, KazdaStaraWersjaUaktualnianaWMiejscu) {
  // Lists every schema object ordered by name as type, name and SQL text. The ifnull covers
  // objects SQLite stores without SQL, such as automatic indexes.
  const auto schemat = [](const TMagazyn& mag) {
    return Tekst(mag, "SELECT group_concat(type || ' ' || name || ': ' || ifnull(sql, ''), '|') "
                      "FROM (SELECT * FROM sqlite_master ORDER BY name)");
  };
  // Renders every user row of the four tables in one string, with nulls shown as '-'. The offset
  // comes out as 60.0 although 60 was inserted, because the column holds it as a real.
  const auto zapisy = [](const TMagazyn& mag) {
    return Tekst(mag, "SELECT (SELECT group_concat(Nazwa, ',') FROM Panstwa) || '|' || "
                      "(SELECT group_concat(Nazwa || ' ' || Dlugosc || ' ' || Szerokosc || ' ' || "
                      "Rodzaj || ' ' || ifnull(IdPanstwa, '-'), ',') FROM Miejsca) || '|' || "
                      "(SELECT group_concat(Nazwisko || ' ' || Imie || ' ' || Data || ' ' || "
                      "ifnull(Czas, '-') || ' ' || ifnull(PrzesGMT, '-') || ' ' || IdMiejsca, ',') "
                      "FROM Osoby) || '|' || "
                      "(SELECT group_concat(IdMiejsca || ' ' || Przesuniecie, ',') FROM PrzesGMT)");
  };
  // The reference schema comes from a fresh store in a separate temporary directory, apart from
  // the loop's files. An empty string here means that open failed.
  const QString nowy = [&] {
    QTemporaryDir inny;
    auto mag = Otworz(inny.filePath("dane"));
    return mag ? schemat(*mag) : QString();
  }();
  ASSERT_FALSE(nowy.isEmpty());
  // Each earlier version gets its own directory. For example, with wersja 3, steps 1, 2 and 3 are
  // replayed, the rows inserted and user_version set to 3 before the store opens the file.
  for (int wersja = 1; wersja < WersjaSchematu; ++wersja) {
    QTemporaryDir tmp;
    const QString katalog = tmp.filePath("dane");
    ASSERT_TRUE(QDir().mkpath(katalog));
    {
      TObcePolaczenie stara(QDir(katalog).filePath(NazwaPlikuBazy));
      for (int w = 1; w <= wersja; ++w)
        for (const QString& polecenie : KrokiMigracji(w))
          ASSERT_TRUE(stara.Wykonaj(polecenie)) << wersja << ": " << polecenie.toStdString();
      // These rows must be valid under every old schema. Berlin becomes place 2, with country 1
      // and a 60-minute offset. Müller's name checks that non-ASCII text survives the upgrade.
      for (const QString& polecenie :
           QStringList{"INSERT INTO Panstwa (Nazwa, NazwaKlucz) VALUES ('Niemcy', 'niemcy')",
                       "INSERT INTO Miejsca (Nazwa, Dlugosc, Szerokosc, Rodzaj) VALUES "
                       "('Kraków', -1196, 3004, 1)",
                       "INSERT INTO Miejsca (Nazwa, Dlugosc, Szerokosc, Rodzaj, IdPanstwa) VALUES "
                       "('Berlin', -804, 3151, 2, 1)",
                       "INSERT INTO PrzesGMT (IdMiejsca, Przesuniecie) VALUES (2, 60)",
                       "INSERT INTO Osoby (Nazwisko, Imie, Data, Czas, PrzesGMT, IdMiejsca) VALUES "
                       "('Nowak', 'Anna', '1980-05-17', '14:25', 120, 1)",
                       "INSERT INTO Osoby (Nazwisko, Imie, Data, IdMiejsca) VALUES "
                       "('Müller', 'Jan', '1950-01-02', 2)",
                       QString("PRAGMA user_version = %1").arg(wersja)})
        ASSERT_TRUE(stara.Wykonaj(polecenie)) << wersja << ": " << polecenie.toStdString();
    }
    // The expected rows below hold only the inserted places and country. Opening an old file
    // therefore adds no gazetteer rows.
    auto mag = Otworz(katalog);
    ASSERT_TRUE(mag) << wersja;
    EXPECT_EQ(Liczba(*mag, "PRAGMA user_version"), WersjaSchematu) << wersja;
    EXPECT_EQ(zapisy(*mag), "Niemcy|Kraków -1196 3004 1 -,Berlin -804 3151 2 1|Nowak Anna "
                            "1980-05-17 14:25 120 1,Müller Jan 1950-01-02 - - 2|2 60.0")
        << wersja;
    // After migration, the schema must match a fresh database's schema to the letter.
    EXPECT_EQ(schemat(*mag), nowy) << wersja;
  }
}

// The persons' sort keys follow the collation of the program that opens the
// file: keys of another (an older ICU) are written again; keys of this one
// are left alone, so an ordinary start writes nothing.
TEST_F(Magazyn, KluczeOsobPisaneNaNowoDlaInnejKolacji) {
  {
    // The first session records the current collation version and stores three people through
    // ZapiszOsobe, which computes their keys. It then empties Lis's keys directly.
    auto mag = Otworz(Katalog());
    ASSERT_TRUE(mag);
    EXPECT_EQ(Tekst(*mag, "SELECT Wersja FROM WersjaKluczy"), TKluczePolskie().Wersja());
    auto krakow = ZapiszMiejsce(*mag, {0, "Kraków", -1197, 3004, RodzajPolski, {}, {}});
    ASSERT_TRUE(krakow.Ok());
    for (const char* n : {"Żak", "Lis", "Łoś"}) {
      TOsoba o{0, QString::fromUtf8(n), "Ewa", {1980, 1, 1}, std::nullopt, std::nullopt, *krakow};
      ASSERT_TRUE(ZapiszOsobe(*mag, o).Ok()) << n;
    }
    QSqlQuery q(mag->Baza());
    // With empty sort and search keys, a search that relies on the keys can no longer find Lis
    // until the keys are written again.
    ASSERT_TRUE(q.exec("UPDATE Osoby SET KluczSortowania = x'', KluczSzukania = '' "
                       "WHERE Nazwisko = 'Lis'"));
  }
  // Returns the surnames in the order KolejnoscOsob gives for the filter, joined by '|'. Each
  // returned id is assumed to name an existing person.
  const auto nazwiska = [](const TMagazyn& mag, const QString& filtr) {
    auto id = KolejnoscOsob(mag, filtr);
    EXPECT_TRUE(id.Ok());
    QStringList wynik;
    for (std::int32_t i : *id)
      wynik << (*ZnajdzOsobe(mag, i))->Nazwisko;
    return wynik.join("|").toStdString();
  };
  {
    // The same collation: nothing written, the damaged key stays.
    auto mag = Otworz(Katalog());
    ASSERT_TRUE(mag);
    // An empty result shows that an open with an unchanged collation version rewrote no keys.
    EXPECT_EQ(nazwiska(*mag, "lis"), "");
    QSqlQuery q(mag->Baza());
    // Changing the recorded version makes the next open treat every stored key as belonging to
    // another collation.
    ASSERT_TRUE(q.exec("UPDATE WersjaKluczy SET Wersja = 'ICU 1.0'"));
  }
  auto mag = Otworz(Katalog());
  ASSERT_TRUE(mag);
  // After the rewrite, Lis is present again in the full list and is found by "LIS" regardless of
  // case.
  EXPECT_EQ(nazwiska(*mag, ""), "Lis|Łoś|Żak");
  EXPECT_EQ(nazwiska(*mag, "LIS"), "Lis");
  EXPECT_EQ(Tekst(*mag, "SELECT Wersja FROM WersjaKluczy"), TKluczePolskie().Wersja());
  // The rewrite replaces the version row rather than adding a second one.
  EXPECT_EQ(Liczba(*mag, "SELECT count(*) FROM WersjaKluczy"), 1);
}

TEST_F(Magazyn, UszkodzonyPlikDajeKomunikatINieJestNadpisywany) {
  ASSERT_TRUE(QDir().mkpath(Katalog()));
  const QString plik = QDir(Katalog()).filePath(NazwaPlikuBazy);
  // The file holds a 24-byte line repeated 400 times, 9600 bytes of text that SQLite cannot read
  // as a database.
  const QByteArray smieci = QByteArray("to nie jest baza danych\n").repeated(400);
  {
    // The block closes the file before the store tries to open it.
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(smieci);
  }
  auto w = OtworzMagazyn(Katalog());
  ASSERT_FALSE(w.Ok());
  EXPECT_TRUE(ZdanieBledu(w.Blad()).contains("uszkodzony")) << w.Blad().Komunikat;
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The bytes must be identical, so a failed open leaves a damaged file exactly as it was.
  EXPECT_EQ(f.readAll(), smieci);
}

// The file is a valid SQLite database, but it holds only a table of another program. The store
// must refuse it with its own message.
TEST_F(Magazyn, ObcaBazaSqliteJestOdrzucana) {
  ASSERT_TRUE(QDir().mkpath(Katalog()));
  {
    TObcePolaczenie obce(QDir(Katalog()).filePath(NazwaPlikuBazy));
    ASSERT_TRUE(obce.Wykonaj("CREATE TABLE cudza (x)"));
  }
  auto w = OtworzMagazyn(Katalog());
  ASSERT_FALSE(w.Ok());
  EXPECT_TRUE(ZdanieBledu(w.Blad()).contains("nie jest bazą danych tego programu"))
      << w.Blad().Komunikat;
}

// Someone else's SQLite file, whatever its version number says, is refused
// with a Polish message and left exactly as it was: no journal mode, no
// version, no table of ours written into it.
TEST_F(Magazyn, CudzyPlikJestOdrzucanyINietkniety) {
  // Each case builds a file that must be refused as foreign. Cases with NaszeTabele start from a
  // file the store made, which is then altered.
  const struct {
    const char* Opis;
    bool NaszeTabele; // start from a database of ours
    std::vector<const char*> Polecenia;
  } przypadki[] = {
      {"ujemna wersja", false, {"CREATE TABLE cudza (x)", "PRAGMA user_version = -5"}},
      {"ujemna wersja, pusta", false, {"PRAGMA user_version = -1"}},
      {"absurdalna wersja", false, {"CREATE TABLE cudza (x)", "PRAGMA user_version = 2000000000"}},
      {"nasza wersja, cudze tabele", false, {"CREATE TABLE cudza (x)", "PRAGMA user_version = 1"}},
      {"nasza baza z cudzą tabelą", true, {"CREATE TABLE cudza (x)"}},
      {"nasza baza z widokiem", true, {"CREATE VIEW v AS SELECT 1"}},
      {"nasza baza bez tabeli", true, {"DROP TABLE DomyPorown"}},
  };
  // The counter gives each case its own directory under Tmp.
  int n = 0;
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    const QString katalog = Tmp.filePath(QString("obcy%1").arg(++n));
    ASSERT_TRUE(QDir().mkpath(katalog));
    const QString plik = QDir(katalog).filePath(NazwaPlikuBazy);
    if (p.NaszeTabele) {
      // The store is destroyed as soon as the check ends, so the file is closed before the raw
      // connection opens it.
      ASSERT_TRUE(Otworz(katalog));
    }
    {
      TObcePolaczenie obce(plik);
      if (p.NaszeTabele) {
        // Leaving write-ahead mode folds everything into the main file and drops the -wal file.
        // The byte snapshot is then complete, and a -wal file found later can only come from the
        // refused open.
        ASSERT_TRUE(obce.Wykonaj("PRAGMA journal_mode = DELETE"));
      }
      for (const char* sql : p.Polecenia)
        ASSERT_TRUE(obce.Wykonaj(sql)) << sql;
    }
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes are taken before the open attempt so they can be compared afterwards.
    const QByteArray przed = f.readAll();
    f.close();

    auto w = OtworzMagazyn(katalog);
    ASSERT_FALSE(w);
    EXPECT_EQ(w.Blad().Rodzaj, TRodzajBledu::BazaObca);
    // Either wording is accepted, because a very high version number gets the newer-program
    // message instead of the file-name message.
    EXPECT_TRUE(ZdanieBledu(w.Blad()).startsWith(QStringLiteral("Plik „")) ||
                ZdanieBledu(w.Blad()).contains(QStringLiteral("nowszej wersji programu")))
        << w.Blad().Komunikat;
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), przed);
    // No -wal file appears, so the refused open never switched the file into write-ahead mode.
    EXPECT_FALSE(QFile::exists(plik + "-wal"));
  }
}

// The store creates the file. A raw connection then holds an exclusive lock inside an open write
// transaction. With a 50 ms wait limit, the open gives up quickly and reports the lock.
TEST_F(Magazyn, BazaZablokowanaPrzezInnyProgramPrzyOtwarciu) {
  QString plik;
  {
    auto mag = Otworz(Katalog());
    ASSERT_TRUE(mag);
    plik = mag->Plik;
  }
  TObcePolaczenie obce(plik);
  ASSERT_TRUE(obce.Wykonaj("PRAGMA locking_mode = EXCLUSIVE"));
  ASSERT_TRUE(obce.Wykonaj("BEGIN EXCLUSIVE"));
  ASSERT_TRUE(obce.Wykonaj("INSERT INTO Panstwa (Nazwa, NazwaKlucz) VALUES ('A', 'a')"));

  TOpcjeMagazynu krotko;
  krotko.LimitOczekiwaniaMs = 50;
  auto w = OtworzMagazyn(Katalog(), krotko);
  ASSERT_FALSE(w.Ok());
  EXPECT_TRUE(ZdanieBledu(w.Blad()).contains("zablokowana przez inny program"))
      << w.Blad().Komunikat;
  // The transaction is rolled back before the raw connection is destroyed at the end of the test.
  ASSERT_TRUE(obce.Wykonaj("ROLLBACK"));
}

TEST_F(Magazyn, ZapisPodczasBlokadyInnegoProgramuNieUdajeSie) {
  TOpcjeMagazynu krotko;
  krotko.LimitOczekiwaniaMs = 50;
  krotko.Zasiej = false;
  auto w = OtworzMagazyn(Katalog(), krotko);
  ASSERT_TRUE(w.Ok());
  TMagazyn& mag = *w.Wartosc();
  TObcePolaczenie obce(mag.Plik);
  // BEGIN IMMEDIATE takes the write lock on the raw connection. The store's transaction then
  // cannot begin within 50 ms, and its error is of kind BazaZajeta.
  ASSERT_TRUE(obce.Wykonaj("BEGIN IMMEDIATE"));
  TTransakcja t(mag.Baza());
  EXPECT_FALSE(t.Rozpoczeta());
  EXPECT_TRUE(ZdanieBledu(t.Blad()).contains("zablokowana przez inny program"))
      << t.Blad().Komunikat;
  EXPECT_EQ(t.Blad().Rodzaj, TRodzajBledu::BazaZajeta);
  ASSERT_TRUE(obce.Wykonaj("ROLLBACK"));
}

TEST_F(Magazyn, KatalogKtoregoNieMoznaUtworzyc) {
  // A regular file named "plik" occupies the path, so "plik/dane" cannot be created under it.
  QFile plik(Tmp.filePath("plik"));
  ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
  plik.close();
  auto w = OtworzMagazyn(Tmp.filePath("plik/dane"));
  ASSERT_FALSE(w.Ok());
  EXPECT_TRUE(ZdanieBledu(w.Blad()).startsWith("Nie można utworzyć katalogu danych"))
      << w.Blad().Komunikat;
}

} // namespace
} // namespace kartoteka
