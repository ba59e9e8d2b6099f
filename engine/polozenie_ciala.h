#pragma once
// The apparent geocentric ecliptic longitude of one chart body at any moment,
// computed the way a chart computes it, for searches that follow a body
// through time (transits, returns, progressions).
namespace obliczenia {

// Point number 1..11 (Sun … Pluto, the mean node) at a Modified Julian Day in
// the time scale of the series; longitude in degrees [0, 360).
double DlugoscCiala(int punkt, double mjd);

} // namespace obliczenia
