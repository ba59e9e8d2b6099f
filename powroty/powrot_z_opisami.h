#pragma once
// What a return window shows, from the store in one step: the calculation
// settings read, the chart computed and the texts of its points looked up.
#include "magazyn.h"
#include "obliczenie_powrotu.h"
#include "opisy_prognoz.h"

namespace powroty {

struct TPowrotZOpisami {
  TPowrot Powrot;
  interpretacja::TOpisyPunktow Opisy;
};
// `dialogi` settle the offset of the return's place when its rules ask.
kosmotyp::TWynik<TPowrotZOpisami> PowrotZOpisami(const TZadaniePowrotu& z,
                                                 const kartoteka::TMagazyn& mag,
                                                 const strefy::TDialogiStref& dialogi);

} // namespace powroty
