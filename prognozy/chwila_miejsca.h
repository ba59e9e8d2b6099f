#pragma once
// A moment at a place as chart data: what a transit chart, a return and a
// progressed chart are cast for.
#include "rekordy_wykresu.h"

#include <cstdint>
#include <string>

namespace prognozy {

// Where the chart of a moment is cast: the birth place, the place the person
// lives, any place of the gazetteer or bare coordinates.
struct TMiejsceChwili {
  std::string Nazwa;         // UTF-8, empty for bare coordinates
  std::int32_t Dlug = 0;     // arc minutes, west positive
  std::int32_t Szer = 0;     // arc minutes, north positive
  std::int32_t PrzesGMT = 0; // minutes east: the offset in force at the moment
  friend bool operator==(const TMiejsceChwili&, const TMiejsceChwili&) = default;
};

// The birth place with the birth's offset.
TMiejsceChwili MiejsceUrodzenia(const wykres::TDaneKosmotypuUrodz& osoba);

// What the chart of a transit moment starts from: no person, "Tranzyty".
wykres::TDaneKosmotypuUrodz DaneTranzytow();

// How far the local clock time of the chart data is kept: transits to the
// minute, returns and progressions to the second.
enum class TDokladnoscChwili { Minuta, Sekunda };

// The chart data of a moment (MJD UT) at a place: `osoba` (the name, whether
// the birth time is known) with the place and the local date and clock time
// in the place's offset. An unknown birth time stays unknown: the moment then
// rests on the natal positions of midnight, so the chart leaves houses and
// angles out.
wykres::TDaneKosmotypuUrodz DaneChwili(const wykres::TDaneKosmotypuUrodz& osoba, double mjdUT,
                                       const TMiejsceChwili& miejsce,
                                       TDokladnoscChwili dokladnosc = TDokladnoscChwili::Sekunda);

// The moment of chart data as MJD UT (to the second a return's data hold).
double MjdDanych(const wykres::TDaneKosmotypuUrodz& dane);

// The birth moment as MJD UT. An unknown birth time counts as the midnight the
// birth data hold, as the natal chart takes it.
double MjdUrodzenia(const wykres::TDaneKosmotypuUrodz& osoba);

} // namespace prognozy
