#pragma once
// The GMT offset of a gazetteer place at an instant of universal time (the
// moment of a solar or lunar return): a Polish place by the Polish rules, a
// foreign one by its IANA zone, else by its only stored offset. The instant
// settles doubled and skipped hours by itself; what it cannot settle (the
// area, an open period, a foreign place with several offsets and no zone) is
// asked through the dialogs.
#include "magazyn.h"
#include "przesuniecie_chwili.h"
#include "rekordy_kartoteki.h"

#include <optional>

namespace kartoteka {

struct TPrzesuniecieMiejsca {
  strefy::TPrzesuniecieChwili Przesuniecie;
  std::string Zrodlo; // "polskie przepisy o czasie", "strefa Europe/Berlin", …
};

// The offset of an IANA zone at the instant, with both offsets when its local
// time came twice; nullopt for a zone the system does not know.
std::optional<strefy::TPrzesuniecieChwili> PrzesuniecieStrefyWChwili(const QString& strefa,
                                                                     obliczenia::TDataCzas ut);

TWynik<TPrzesuniecieMiejsca> PrzesuniecieMiejscaWChwili(const TMagazyn& mag, const TMiejsce& m,
                                                        obliczenia::TDataCzas ut,
                                                        const strefy::TDialogiStref& dialogi);

} // namespace kartoteka
