#pragma once
// The reading of a return: what its window shows, saves and prints as
// "Opisy", and what the command line writes with --interpretacja and
// --interpretacja-pdf.
#include "obliczenie_powrotu.h"
#include "opisy_prognoz.h"
#include "rekordy_wydruku.h"

namespace powroty {

// The return's heading; its Ascendant, Sun and Moon texts in that order (the
// note on the unknown birth time when it has none).
wydruki::TDaneWydrukInterpret CzytaniePowrotu(const TPowrot& p,
                                              const interpretacja::TOpisyPunktow& opisy);

} // namespace powroty
