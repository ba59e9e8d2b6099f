#pragma once
// Polish alphabetical order of names (Ł after L, Ś after S), as every list
// shows them; SQLite's own order compares bytes.
#include "miejsca.h"
#include "osoby.h"
#include "rekordy_kartoteki.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QString>

#include <vector>

namespace kartoteka {

// A collator for the Polish locale, letter case and accents significant.
QCollator CollatorPolski();

void SortujOsoby(std::vector<TWierszOsoby>& osoby);
void SortujMiejsca(std::vector<TMiejsce>& miejsca);
void SortujPanstwa(std::vector<TPanstwo>& panstwa);
// By country first when wgPanstw, then by name.
void SortujMiejscaZagraniczne(std::vector<TWierszMiejscaZagr>& miejsca, bool wgPanstw);

} // namespace kartoteka
