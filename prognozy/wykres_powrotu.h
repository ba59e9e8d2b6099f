#pragma once
// The charts of returns and progressions: the birth data carried over to the
// moment found (to the second) and to the place the return is cast for.
#include "rekordy_wykresu.h"
#include "wykres_tranzytowy.h"

#include <cstdint>
#include <string>

namespace prognozy {

// Where a return is cast: the birth place, the place the person lives, any
// place of the gazetteer or bare coordinates.
struct TMiejscePowrotu {
  std::string Nazwa;         // UTF-8, empty for bare coordinates
  std::int32_t Dlug = 0;     // arc minutes, west positive
  std::int32_t Szer = 0;     // arc minutes, north positive
  std::int32_t PrzesGMT = 0; // minutes east: the offset in force at the return
  friend bool operator==(const TMiejscePowrotu&, const TMiejscePowrotu&) = default;
};

// The birth place with the birth's offset.
TMiejscePowrotu MiejsceUrodzenia(const wykres::TDaneKosmotypuUrodz& osoba);

// The birth moment as MJD UT. An unknown birth time counts as the midnight the
// birth data hold, as the natal chart takes it.
double MjdUrodzenia(const wykres::TDaneKosmotypuUrodz& osoba);

// The chart data of a moment (MJD UT) at a place: the local date and clock
// time to the second in the place's offset, the person's name. An unknown
// birth time stays unknown: the moment then rests on the natal positions of
// midnight, so the chart leaves houses and angles out.
wykres::TDaneKosmotypuUrodz DaneChwili(const wykres::TDaneKosmotypuUrodz& osoba, double mjdUT,
                                       const TMiejscePowrotu& miejsce);

// An instant (MJD UT) as the program's date-time value read in UT, to the
// second: what the zone rules take for an instant.
obliczenia::TDataCzas ChwilaUT(double mjdUT);

} // namespace prognozy
