#pragma once
// The drawings of a chart redrawn for print (palette by the print kind) and
// put in the order of the chart reports' graphic columns: for the command
// line, the benchmark and the tests. The chart windows draw their own.
#include "eksport.h"
#include "polaczenia.h"
#include "rekordy_wykresu.h"
#include "wykres_porown.h"

#include <vector>

namespace wydruki {

TRysunkiUrodz RysunkiDrukuUrodz(const wykres::TWykresUrodz& wykres, int rodzajDruk);
TRysunkiPorown RysunkiDrukuPorown(const wykres::TWykresPorown& porown, int rodzajDruk);
// A return alone, drawn by its own table as its window prints it (the
// aspect grid narrower than the natal chart's).
TRysunkiUrodz RysunkiDrukuPowrotu(const wykres::TWykresUrodz& powrot, int rodzajDruk);

} // namespace wydruki
