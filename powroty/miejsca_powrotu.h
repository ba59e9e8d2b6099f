#pragma once
// The place a return is cast at, chosen from the gazetteer's list
// (miejsca_do_wyboru.h), with the offset in force there at the return instant.
#include "chwila_miejsca.h"
#include "magazyn.h"
#include "przesuniecie_miejsca.h"
#include "rekordy_kartoteki.h"
#include "rekordy_wykresu.h"

#include <QString>

#include <optional>

namespace powroty {

struct TMiejsceWChwili {
  prognozy::TMiejsceChwili Miejsce;
  QString Przesuniecie; // how the offset was settled, in words
};

// The place at the return instant (MJD UT). idMiejsca 0 is the birth place:
// a Polish place of the gazetteer of that name and coordinates follows the
// Polish rules at the instant, anything else keeps the birth's offset (and
// says so). A place of the gazetteer follows its own rules; what the instant
// cannot settle is asked through the dialogs (Anulowano when cancelled).
kosmotyp::TWynik<TMiejsceWChwili> MiejsceWChwili(const kartoteka::TMagazyn& mag,
                                                 const wykres::TDaneKosmotypuUrodz& osoba,
                                                 std::int32_t idMiejsca, double mjdUT,
                                                 const strefy::TDialogiStref& dialogi);

} // namespace powroty
