#pragma once
// The texts of the progressions list, one a row, for the hover over the row:
// the progressed Moon entering a sign or a natal house reads its text from
// the progressions table; an aspect of a progressed or directed point to a
// natal point says how long it holds and then gives what the natal reading
// says of that pair for the aspect's family; a point in aspect to its own
// natal place has a text of its own. No row is left without a text.
#include "lista_progresji.h"
#include "magazyn.h"

#include <QString>

#include <vector>

namespace progresje {

kosmotyp::TWynik<QString> OpisZdarzeniaProgresji(const kartoteka::TMagazyn& mag,
                                                 const prognozy::TZdarzenieProgresji& z);

// Opisy[i] belongs to lista[i].
kosmotyp::TWynik<std::vector<QString>>
OpisyListyProgresji(const kartoteka::TMagazyn& mag,
                    const std::vector<prognozy::TZdarzenieProgresji>& lista);

} // namespace progresje
