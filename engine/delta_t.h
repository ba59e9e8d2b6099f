#pragma once
// ΔT = TT − UT: how far the Earth's rotation lags behind uniform time. The
// series take terrestrial time; sidereal time and the houses keep universal time.
namespace obliczenia {

// ΔT in seconds for a decimal Gregorian year (2000.0 = 2000 January 1, 0h UT):
// the observed yearly values (data/delta_t) interpolated; outside them the
// expressions of Espenak and Meeus (2006), after the table joined to it by 2050.
double DeltaT(double rok);

// ΔT in days for a Modified Julian Day in UT, ready to add to it.
double DeltaTDni(double mjdUT);

} // namespace obliczenia
