#pragma once
// The three orb sets of the calculation settings: natal charts, comparisons,
// transits (the settings window's columns, the command line's --orb).
#include "ustawienia_obliczen.h"

#include <span>

namespace wykres {

enum class TZestawOrbow { Urodz = 0, Porown = 1, Tranzyty = 2 };
inline constexpr int LiczbaZestawowOrbow = 3;

// The set's orbs of the kinds 0..15 (the natal set's parallels, OrbyUrodz[16], left out).
std::span<double, LiczbaRodzajowKatowych> OrbyZestawu(TUstawieniaObliczen& u, TZestawOrbow zestaw);

} // namespace wykres
