#pragma once
// The Polish names of a chart's points as the settings, the lists and the
// readings write them, one table for every layer.
#include <string_view>

namespace wykres {

// Points 1..16: "Słońce" … "Pluton", "Węzeł północny", "Węzeł południowy",
// "Ascendent", "Descendent", "MC", "IC"; empty for any other number.
std::string_view NazwaPunktu(int punkt);

} // namespace wykres
