#pragma once
// "Eksport…" of the "Kartoteki" menu: the file asked for, the card index
// written there (ZapiszEksport), the outcome said.
#include "dialogi.h"
#include "magazyn.h"

#include <cstdint>
#include <vector>

class QWidget;

namespace kartoteka {

// The filters of the save dialog: the exchange format first, then CSV.
podstawa::TZapytaniePliku ZapytanieEksportu();

// Asks for the file and writes the persons of `id` (empty: all) to it in the
// format of its extension, else of the filter chosen. True when written.
bool EksportujKartoteke(QWidget* rodzic, const podstawa::TDialogi& dialogi, const TMagazyn& mag,
                        const std::vector<std::int32_t>& id = {});

} // namespace kartoteka
