#pragma once
// The places a return can be cast at, as the windows offer them: the birth
// place first, then every place of the gazetteer ("Nazwa", foreign ones as
// "Nazwa (Państwo)"), and the offset of the chosen one at the return instant.
#include "magazyn.h"
#include "przesuniecie_miejsca.h"
#include "rekordy_kartoteki.h"
#include "rekordy_wykresu.h"
#include "wykres_powrotu.h"

#include <QString>

#include <optional>
#include <vector>

namespace powroty {

struct TWyborMiejsca {
  QString Opis;               // as the list shows it
  std::int32_t IdMiejsca = 0; // 0: the birth place
};

// The birth place first ("miejsce urodzenia (Kraków)"), then the Polish and
// the foreign places in name order.
kosmotyp::TWynik<std::vector<TWyborMiejsca>>
MiejscaDoWyboru(const kartoteka::TMagazyn& mag, const wykres::TDaneKosmotypuUrodz& osoba);

struct TMiejsceWChwili {
  prognozy::TMiejscePowrotu Miejsce;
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
