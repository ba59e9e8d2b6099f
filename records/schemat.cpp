#include "schemat.h"

#include "klucze_osob.h"
#include "magazyn.h"
#include "opisy_zrodlo.h"
#include "zasiew.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace kartoteka {

namespace {

// Where the text column of a one-key table stands in its CREATE TABLE: the
// file keeps the statement as written, so each version's wording stays.
enum class TUkladTabeli {
  OpisWWierszuKlucza, // as versions from 10 on write it
  OpisWOsobnymWierszu // as version 1 wrote "Stopnie"
};

// A description table from its one definition (opisy_zrodlo.h): its integer
// keys and the text, worded as the versions that brought the tables made them.
QString TabelaOpisow(const char* nazwa, TUkladTabeli uklad = TUkladTabeli::OpisWWierszuKlucza) {
  const auto def =
      std::find_if(TabeleOpisow.begin(), TabeleOpisow.end(),
                   [&](const TTabelaOpisowDef& d) { return qstrcmp(d.Nazwa, nazwa) == 0; });
  if (def == TabeleOpisow.end())
    qFatal("no description table %s", nazwa);
  const QString opis = def->OpisWymagany ? "Opis TEXT NOT NULL" : "Opis TEXT";
  if (def->LiczbaKluczy == 1)
    return QString("CREATE TABLE %1 (\n  %2 INTEGER NOT NULL PRIMARY KEY,%3%4\n)")
        .arg(def->Nazwa, def->Kolumny[0], uklad == TUkladTabeli::OpisWOsobnymWierszu ? "\n  " : " ",
             opis);
  QStringList kolumny, klucz;
  for (int i = 0; i < def->LiczbaKluczy; ++i) {
    kolumny << QString("%1 INTEGER NOT NULL").arg(def->Kolumny[i]);
    klucz << def->Kolumny[i];
  }
  return QString("CREATE TABLE %1 (\n  %2, %3,\n  PRIMARY KEY (%4)\n) WITHOUT ROWID")
      .arg(def->Nazwa, kolumny.join(", "), opis, klucz.join(", "));
}

// Version 1. Dates are ISO text ("2024-03-01"), times "HH:MM", so the file reads
// plainly in the sqlite3 shell. Name uniqueness of countries goes through a
// stored folded key: SQLite's NOCASE folds ASCII only.
const QStringList Wersja1 = {
    R"(CREATE TABLE Panstwa (
  IdPanstwa INTEGER PRIMARY KEY AUTOINCREMENT,
  Nazwa TEXT NOT NULL CHECK (length(Nazwa) BETWEEN 1 AND 50),
  NazwaKlucz TEXT NOT NULL CHECK (length(NazwaKlucz) >= 1)
))",
    "CREATE INDEX IxNazwaPanstwa ON Panstwa (Nazwa)",
    "CREATE UNIQUE INDEX IxKluczPanstwa ON Panstwa (NazwaKlucz)",
    R"(CREATE TABLE Miejsca (
  IdMiejsca INTEGER PRIMARY KEY AUTOINCREMENT,
  Nazwa TEXT NOT NULL CHECK (length(Nazwa) BETWEEN 1 AND 100),
  Dlugosc INTEGER NOT NULL CHECK (typeof(Dlugosc) = 'integer' AND Dlugosc BETWEEN -10800 AND 10800),
  Szerokosc INTEGER NOT NULL CHECK (typeof(Szerokosc) = 'integer' AND Szerokosc BETWEEN -5400 AND 5400),
  Rodzaj INTEGER NOT NULL CHECK (Rodzaj IN (1, 2)),
  IdPanstwa INTEGER REFERENCES Panstwa (IdPanstwa) ON DELETE RESTRICT,
  CHECK (Rodzaj = 2 OR IdPanstwa IS NULL)
))",
    "CREATE INDEX IxNazwa ON Miejsca (Rodzaj, Nazwa)",
    "CREATE UNIQUE INDEX IxPanstwo ON Miejsca (Rodzaj, IdPanstwa, Nazwa)",
    "CREATE UNIQUE INDEX IxNazwaPolska ON Miejsca (Nazwa) WHERE Rodzaj = 1",
    R"(CREATE TABLE Osoby (
  IdOsoby INTEGER PRIMARY KEY AUTOINCREMENT,
  Nazwisko TEXT NOT NULL CHECK (length(Nazwisko) BETWEEN 1 AND 30),
  Imie TEXT NOT NULL DEFAULT '' CHECK (length(Imie) <= 30),
  Data TEXT NOT NULL CHECK (Data GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]' AND date(Data, '+0 days') IS Data),
  Czas TEXT CHECK (Czas IS NULL OR (Czas GLOB '[0-2][0-9]:[0-5][0-9]' AND Czas < '24:00')),
  PrzesGMT INTEGER CHECK (PrzesGMT IS NULL OR (typeof(PrzesGMT) = 'integer' AND PrzesGMT BETWEEN -720 AND 780)),
  IdMiejsca INTEGER NOT NULL REFERENCES Miejsca (IdMiejsca) ON DELETE RESTRICT
))",
    "CREATE UNIQUE INDEX IxNazwiskoImie ON Osoby (Nazwisko, Imie)",
    "CREATE INDEX IxMiejsceOsoby ON Osoby (IdMiejsca)",
    R"(CREATE TABLE PrzesGMT (
  IdMiejsca INTEGER NOT NULL REFERENCES Miejsca (IdMiejsca) ON DELETE CASCADE,
  Przesuniecie REAL NOT NULL CHECK (Przesuniecie = round(Przesuniecie) AND Przesuniecie BETWEEN -720 AND 780),
  PRIMARY KEY (IdMiejsca, Przesuniecie)
) WITHOUT ROWID)",
    TabelaOpisow("Stopnie", TUkladTabeli::OpisWOsobnymWierszu),
    TabelaOpisow("pwz"),
    TabelaOpisow("pwd"),
    TabelaOpisow("Aspekty"),
    TabelaOpisow("APorown"),
    TabelaOpisow("DomyPorown"),
};

// Version 2: which delivered texts the description tables hold.
const QStringList Wersja2 = {
    "CREATE TABLE WersjaOpisow (Skrot TEXT NOT NULL)",
};

// Version 3: the IANA zone of a foreign place, from which the person editor
// preselects the offset in force at the birth moment.
const QStringList Wersja3 = {
    "ALTER TABLE Miejsca ADD COLUMN Strefa TEXT "
    "CHECK (Strefa IS NULL OR (length(Strefa) BETWEEN 1 AND 64 AND Rodzaj = 2))",
};

// Version 4: the texts of the forecast windows. The stored texts' version is
// cleared, so the next start fills the new tables with the delivered texts.
const QStringList Wersja4 = {
    TabelaOpisow("Tranzyty"),  TabelaOpisow("TranzytyDomy"), TabelaOpisow("Solariusz"),
    TabelaOpisow("Progresje"), "DELETE FROM WersjaOpisow",
};

// Version 5: namesakes. Two persons may share a name; only the same name
// with the same birth date, time and place is one person written twice.
// Dropping the index loses no row.
const QStringList Wersja5 = {
    // IF EXISTS: a file whose version number was set back by hand may hold them already.
    "DROP INDEX IF EXISTS IxNazwiskoImie",
    "CREATE INDEX IxNazwiskoImie ON Osoby (Nazwisko, Imie)",
    "CREATE UNIQUE INDEX IF NOT EXISTS IxOsobaJednoznaczna "
    "ON Osoby (Nazwisko, Imie, Data, ifnull(Czas, ''), IdMiejsca)",
};

// Version 6: the calculation settings, one row per setting, the value as
// text so a row edited by hand is read, judged and reported, never trusted.
const QStringList Wersja6 = {
    R"(CREATE TABLE Ustawienia (
  Klucz TEXT NOT NULL PRIMARY KEY,
  Wartosc TEXT NOT NULL
) WITHOUT ROWID)",
};

// Version 7: the lists' order and filter kept in the database (sort key in
// the Polish order, case-folded search text), filled in for every person.
const QStringList Wersja7 = {
    "ALTER TABLE Osoby ADD COLUMN KluczSortowania BLOB NOT NULL DEFAULT x''",
    "ALTER TABLE Osoby ADD COLUMN KluczSzukania TEXT NOT NULL DEFAULT ''",
};
const QStringList IndeksyWersji7 = {
    "CREATE INDEX IF NOT EXISTS IxKolejnoscOsob "
    "ON Osoby (KluczSortowania, Nazwisko, Imie, Data, Czas, KluczSzukania)",
};

TStatus UzupelnijKluczeOsob(QSqlDatabase& db) {
  const TKluczePolskie klucze;
  QSqlQuery odczyt(db);
  odczyt.setForwardOnly(true);
  if (!odczyt.exec("SELECT IdOsoby, Nazwisko, Imie FROM Osoby"))
    return BladBazy(odczyt.lastError(), db.databaseName());
  QSqlQuery zapis(db);
  zapis.prepare("UPDATE Osoby SET KluczSortowania = :Sort, KluczSzukania = :Szuk "
                "WHERE IdOsoby = :IdOsoby");
  while (odczyt.next()) {
    const QString nazwisko = odczyt.value(1).toString();
    const QString imie = odczyt.value(2).toString();
    zapis.bindValue(":Sort", klucze.Klucz(nazwisko, imie));
    zapis.bindValue(":Szuk", KluczSzukaniaOsoby(nazwisko, imie));
    zapis.bindValue(":IdOsoby", odczyt.value(0));
    if (!zapis.exec())
      return BladBazy(zapis.lastError(), db.databaseName());
  }
  return {};
}

// Version 8: which collation the persons' sort keys follow; every opening
// writes the keys again when the program's collation differs.
const QStringList Wersja8 = {
    "CREATE TABLE WersjaKluczy (Wersja TEXT NOT NULL)",
};

// Version 9: the texts of the lunar return. As with version 4, the stored
// texts' version is cleared so that the next start fills the new table.
const QStringList Wersja9 = {
    TabelaOpisow("Lunariusz"),
    "DELETE FROM WersjaOpisow",
};

// Version 10: the texts of the transit calendar's other events (sign
// ingresses, stations, the natal node, the transiting Moon); filled as in 9.
const QStringList Wersja10 = {
    TabelaOpisow("TranzytyZnaki"), TabelaOpisow("TranzytyPostoje"),
    TabelaOpisow("TranzytyWezla"), TabelaOpisow("TranzytyKsiezyca"),
    "DELETE FROM WersjaOpisow",
};

// Version 11: one text per minor aspect kind without texts per pair; filled as in 9.
const QStringList Wersja11 = {
    TabelaOpisow("AspektyDrobne"),
    "DELETE FROM WersjaOpisow",
};

// Version 12: one text per minor aspect kind of a transit; filled as in 9.
const QStringList Wersja12 = {
    TabelaOpisow("TranzytyDrobne"),
    "DELETE FROM WersjaOpisow",
};

// Version 13: the texts of the portrait of the chart as a whole; filled as in 9.
const QStringList Wersja13 = {
    TabelaOpisow("Rownowaga"),    TabelaOpisow("WladcaWykresu"), TabelaOpisow("Dyspozytor"),
    TabelaOpisow("Godnosci"),     TabelaOpisow("Recepcja"),      TabelaOpisow("Uklady"),
    TabelaOpisow("UkladyPorown"), TabelaOpisow("Dominanta"),     TabelaOpisow("Stellium"),
    TabelaOpisow("BezAspektow"),  "DELETE FROM WersjaOpisow",
};

TWynik<QString> WersjaKluczyWBazie(QSqlDatabase& db) {
  QSqlQuery q(db);
  if (!q.exec("SELECT Wersja FROM WersjaKluczy"))
    return BladBazy(q.lastError(), db.databaseName());
  return q.next() ? q.value(0).toString() : QString();
}

bool KolumnaIstnieje(QSqlDatabase& db, const QString& tabela, const QString& kolumna) {
  QSqlQuery q(db);
  if (!q.exec("PRAGMA table_info(" + tabela + ")"))
    return false;
  while (q.next())
    if (q.value(1).toString() == kolumna)
      return true;
  return false;
}

} // namespace

QStringList KrokiMigracji(int doWersji) {
  switch (doWersji) {
  case 1:
    return Wersja1;
  case 2:
    return Wersja2;
  case 3:
    return Wersja3;
  case 4:
    return Wersja4;
  case 5:
    return Wersja5;
  case 6:
    return Wersja6;
  case 7:
    return Wersja7 + IndeksyWersji7;
  case 8:
    return Wersja8;
  case 9:
    return Wersja9;
  case 10:
    return Wersja10;
  case 11:
    return Wersja11;
  case 12:
    return Wersja12;
  case 13:
    return Wersja13;
  default:
    return {};
  }
}

QStringList NazwyTabel() {
  return {"Osoby",
          "Miejsca",
          "Panstwa",
          "PrzesGMT",
          "Stopnie",
          "pwz",
          "pwd",
          "Aspekty",
          "APorown",
          "DomyPorown",
          "Tranzyty",
          "TranzytyDomy",
          "Solariusz",
          "Progresje",
          "Lunariusz",
          "TranzytyZnaki",
          "TranzytyPostoje",
          "TranzytyWezla",
          "TranzytyKsiezyca",
          "AspektyDrobne",
          "TranzytyDrobne",
          "Rownowaga",
          "WladcaWykresu",
          "Dyspozytor",
          "Godnosci",
          "Recepcja",
          "Uklady",
          "UkladyPorown",
          "Dominanta",
          "Stellium",
          "BezAspektow",
          "Ustawienia"};
}

namespace {

TBlad Obca(const QSqlDatabase& db) {
  return BladKartoteki(
      TRodzajBledu::BazaObca,
      QString("Plik „%1” nie jest bazą danych tego programu.").arg(db.databaseName()));
}

// The tables a database of the given version holds: those its migration
// steps create.
QSet<QString> TabeleWersji(int wersja) {
  static const QRegularExpression utworz(QStringLiteral("^CREATE TABLE (\\w+)"));
  QSet<QString> tabele;
  for (int w = 1; w <= wersja; ++w)
    for (const QString& polecenie : KrokiMigracji(w))
      if (const auto m = utworz.match(polecenie); m.hasMatch())
        tabele.insert(m.captured(1));
  return tabele;
}

// A database of a known version holds exactly its tables: no more (someone
// else's file that happens to carry the same version number), no fewer.
TStatus SprawdzTabele(QSqlDatabase& db, int wersja) {
  QSqlQuery q(db);
  if (!q.exec("SELECT type, name FROM sqlite_master WHERE type IN ('table', 'view', 'trigger') "
              "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"))
    return BladBazy(q.lastError(), db.databaseName());
  QSet<QString> tabele;
  while (q.next()) {
    if (q.value(0).toString() != QLatin1String("table"))
      return Obca(db);
    tabele.insert(q.value(1).toString());
  }
  if (tabele != TabeleWersji(wersja))
    return Obca(db);
  return {};
}

} // namespace

TWynik<int> SprawdzWersjeSchematu(QSqlDatabase& db) {
  QSqlQuery q(db);
  if (!q.exec("PRAGMA user_version") || !q.next())
    return BladBazy(q.lastError(), db.databaseName());
  const int wersja = q.value(0).toInt();
  if (wersja < 0)
    return Obca(db);
  if (wersja > WersjaSchematu)
    return BladKartoteki(
        TRodzajBledu::BazaObca,
        QString(
            "Baza danych „%1” pochodzi z nowszej wersji programu (wersja danych %2, ten program "
            "obsługuje wersję %3). Użyj nowszej wersji programu.")
            .arg(db.databaseName())
            .arg(wersja)
            .arg(WersjaSchematu));
  if (wersja == 0) {
    // Version 0 must be a really empty file, not someone else's database.
    QSqlQuery t(db);
    if (!t.exec("SELECT count(*) FROM sqlite_master") || !t.next())
      return BladBazy(t.lastError(), db.databaseName());
    if (t.value(0).toInt() != 0)
      return Obca(db);
  } else if (auto s = SprawdzTabele(db, wersja); !s) {
    return s.Blad();
  }
  return wersja;
}

TStatus MigrujSchemat(QSqlDatabase& db, int odWersji) {
  for (int w = odWersji + 1; w <= WersjaSchematu; ++w) {
    // A file whose version number was set back by hand may hold the zone column already.
    const bool pomin = w == 3 && KolumnaIstnieje(db, "Miejsca", "Strefa");
    const bool tylkoIndeksy = w == 7 && KolumnaIstnieje(db, "Osoby", "KluczSortowania");
    for (const QString& polecenie : pomin          ? QStringList()
                                    : tylkoIndeksy ? IndeksyWersji7
                                                   : KrokiMigracji(w)) {
      QSqlQuery q(db);
      if (!q.exec(polecenie))
        return BladBazy(q.lastError(), db.databaseName());
    }
    if (w == 3 && odWersji >= 1)
      if (auto s = UzupelnijStrefyMiejscowosci(db); !s.Ok())
        return s;
    QSqlQuery q(db);
    if (!q.exec(QString("PRAGMA user_version = %1").arg(w)))
      return BladBazy(q.lastError(), db.databaseName());
  }
  return {};
}

TStatus UzgodnijKluczeOsob(QSqlDatabase& db) {
  const TKluczePolskie klucze;
  const QString wersja = klucze.Wersja();
  // The keys follow the collation: a new version of it writes every key again.
  const auto wynik = UzgodnijPodBlokada(
      db, WersjaKluczyWBazie, [&](const QString& w) { return w == wersja; },
      [&](const QString&) -> TStatus {
        if (auto s = UzupelnijKluczeOsob(db); !s)
          return s;
        QSqlQuery q(db);
        if (!q.exec("DELETE FROM WersjaKluczy"))
          return BladBazy(q.lastError(), db.databaseName());
        q.prepare("INSERT INTO WersjaKluczy (Wersja) VALUES (:Wersja)");
        q.bindValue(":Wersja", wersja);
        if (!q.exec())
          return BladBazy(q.lastError(), db.databaseName());
        return {};
      });
  if (!wynik)
    return wynik.Blad();
  return {};
}

} // namespace kartoteka
