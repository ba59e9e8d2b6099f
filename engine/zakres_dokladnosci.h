#pragma once
// The years in which the series hold the accuracy the program states for
// them: every body within half a minute of arc of a modern ephemeris. They
// are the years of the Pluto series; outside them Pluto comes from a
// long-range theory (8′ off in 1500, a quarter of a degree in 2100–2150, 2°
// in 2500) and the other series drift by seconds to minutes of arc.
#include "rekordy_silnika.h"

#include <string_view>

namespace obliczenia {

inline constexpr int RokDokladnosciOd = 1890, RokDokladnosciDo = 2099;

// The years the forecasts (transits, returns, progressions) are searched and
// offered in, every window and command alike: inside the accuracy above with
// room for a search's steps on either side.
inline constexpr int RokEfemerydyOd = 1900, RokEfemerydyDo = 2050;

// False for a moment whose UT date lies outside those years.
bool WZakresieDokladnosci(const TMomentUrodz& moment);

// What the program says of a date outside them: the sentence of the JSON
// field and the help, and the short remark of a chart's date line (UTF-8).
inline constexpr std::string_view UwagaDokladnosci =
    "Data spoza lat 1890–2099: tu szeregi nie trzymają podanej dokładności (pół minuty łuku); "
    "Pluton może odbiegać o minuty łuku, a daleko od tych lat o stopnie, pozostałe ciała o "
    "sekundy do kilkunastu minut łuku.";
inline constexpr std::string_view KrotkaUwagaDokladnosci =
    "poza latami 1890–2099: położenia przybliżone";

} // namespace obliczenia
