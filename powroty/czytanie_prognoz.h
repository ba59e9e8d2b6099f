#pragma once
// The reading of a return and of the progressions: what their windows show,
// save and print as "Opisy", and what the command line writes with
// --interpretacja and --interpretacja-pdf.
#include "obliczenie_powrotu.h"
#include "obliczenie_progresji.h"
#include "opisy_powrotow.h"
#include "rekordy_wydruku.h"

namespace powroty {

// The return's heading; its Ascendant, Sun and Moon texts in that order (the
// note on the unknown birth time when it has none).
wydruki::TDaneWydrukInterpret CzytaniePowrotu(const TPowrot& p, const TOpisyPunktow& opisy);

// The heading with the solar arc; the list's aspects, then the progressed
// Moon's text above its ingresses.
wydruki::TDaneWydrukInterpret CzytanieProgresji(const TProgresje& p, const TOpisyPunktow& opisy);

} // namespace powroty
