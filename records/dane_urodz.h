#pragma once
// A person row of the lists as the birth data the chart windows take.
#include "osoby.h"
#include "rekordy_wykresu.h"

namespace kartoteka {

// Name first name first; an unknown time counts as 00:00 with CzasNieznany;
// an unsettled offset as 0; a missing place as no name and zero coordinates.
wykres::TDaneKosmotypuUrodz WypelnijDaneUrodz(const TWierszOsoby& w);

} // namespace kartoteka
