#pragma once
// The description tables follow the texts the program carries: the first
// start fills them, and a program with other texts replaces all the tables in
// one transaction, so an interrupted replacement leaves the previous texts.
// Persons, places, countries and offsets are never touched.
#include "opisy_zrodlo.h"
#include "wynik_kartoteki.h"

#include <QSqlDatabase>

namespace kartoteka {

// The version of the texts in the database (empty before the first filling).
TWynik<QByteArray> WersjaOpisowWBazie(QSqlDatabase& db);

// Replaces the texts when their stored version differs from zbior.Skrot.
// Result: whether they were replaced. A set with format errors is refused.
TWynik<bool> UzgodnijOpisy(QSqlDatabase& db, const TZbiorOpisow& zbior);

} // namespace kartoteka
