#pragma once
// The Moon's angular distance ahead of another body along the ecliptic: the
// track the lunations (ahead of the Sun) and the Moon's aspects are searched on.
#include "przebieg_ciala.h"

namespace efemeryda {

// The Moon's apparent longitude less the body's (point 1, 3..10), degrees
// [0, 360), and its rate. The Moon gains at least 9° a day on any of them, so
// the distance only grows: every value is met once a month.
prognozy::TStanRuchu OdstepKsiezyca(int cialo, double mjdUT, bool czasDynamiczny);

// Samples a day apart: the distance gains at most about 17° between two.
inline constexpr double KrokOdstepu = 1.0;

} // namespace efemeryda
