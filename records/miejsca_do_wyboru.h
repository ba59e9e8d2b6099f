#pragma once
// The places a forecast can be cast at, as the windows offer them: the birth
// place first, then every place of the gazetteer ("Nazwa", foreign ones as
// "Nazwa (Państwo)").
#include "magazyn.h"
#include "rekordy_wykresu.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kartoteka {

struct TWyborMiejsca {
  QString Opis;               // as the list shows it
  std::int32_t IdMiejsca = 0; // 0: the birth place
};

// The birth place first ("miejsce urodzenia (Kraków)"), then the Polish and
// the foreign places in name order; the store's failure as it is.
TWynik<std::vector<TWyborMiejsca>> MiejscaDoWyboru(const TMagazyn& mag,
                                                   const wykres::TDaneKosmotypuUrodz& osoba);

} // namespace kartoteka
