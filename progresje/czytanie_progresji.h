#pragma once
// The reading of the progressions: what their window shows, saves and prints
// as "Opisy", and what the command line writes with --interpretacja and
// --interpretacja-pdf.
#include "obliczenie_progresji.h"
#include "opisy_prognoz.h"
#include "rekordy_wydruku.h"

namespace progresje {

// The heading with the solar arc; the list's aspects, then the progressed
// Moon's text above its ingresses.
wydruki::TDaneWydrukInterpret CzytanieProgresji(const TProgresje& p,
                                                const interpretacja::TOpisyPunktow& opisy);

} // namespace progresje
