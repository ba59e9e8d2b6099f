#pragma once
// The database schema and its versions (kept in PRAGMA user_version).
#include "wynik_kartoteki.h"

#include <QSqlDatabase>
#include <QStringList>

namespace kartoteka {

constexpr int WersjaSchematu = 13;

// Statements that take an empty database to the given version from the one before.
QStringList KrokiMigracji(int doWersji);

// Names of the tables (user's records first, then the descriptions; the
// version table of the texts aside).
QStringList NazwyTabel();

// Reads user_version and the list of tables. Refused (BazaObca, nothing
// written): a version newer than this program knows or below 0, version 0
// with anything in it, a known version whose tables are not exactly ours.
// Result: the version found (0 for a new, empty database).
TWynik<int> SprawdzWersjeSchematu(QSqlDatabase& db);

// Writes every person's sort and search keys again unless they follow the
// program's collation already (a new database, an upgrade, another ICU).
TStatus UzgodnijKluczeOsob(QSqlDatabase& db);

// Brings the schema up to WersjaSchematu inside the caller's transaction.
TStatus MigrujSchemat(QSqlDatabase& db, int odWersji);

} // namespace kartoteka
