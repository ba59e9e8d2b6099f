#pragma once
// An instant as a Modified Julian Day in universal time and as the program's
// date-time value of a clock some minutes east of UT: the one conversion the
// charts, the forecasts, the zone rules and the card index's files share.
#include "data_czas.h"

#include <cstdint>

namespace obliczenia {

// MJD 15018 is 1899-12-30 0h, the date-time value's zero.
inline constexpr double MjdEpokiDatyCzasu = 15018.0;

// The instant (MJD UT) on the clock przesMinut east of UT, to the second.
TDataCzas DataCzasZMjd(double mjdUT, std::int32_t przesMinut = 0);

// The instant (MJD UT) of a date-time read on the clock przesMinut east of UT.
double MjdZDatyCzasu(TDataCzas lokalnie, std::int32_t przesMinut);

} // namespace obliczenia
