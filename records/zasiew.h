#pragma once
// First-start contents: the delivered countries, Polish and foreign places and
// the foreign places' GMT offsets (compiled in from data/miejscowosci/).
#include "wynik_kartoteki.h"

#include <QSqlDatabase>

namespace kartoteka {

// Loads the delivered gazetteer into an empty schema, inside the caller's transaction.
TStatus ZasiejMiejscowosci(QSqlDatabase& db);

// Gives the foreign places of a database from before zones were kept the
// zone of the matching delivered place (inside the caller's transaction).
TStatus UzupelnijStrefyMiejscowosci(QSqlDatabase& db);

} // namespace kartoteka
