#pragma once
// The Moon's true (osculating) ascending node: where the plane of its
// momentary orbit, through its geocentric place and motion, cuts the
// ecliptic of date. It swings about the mean node by up to 1.7° within half
// a month.
namespace obliczenia {

// Longitude in radians, [0, 2pi), mean ecliptic and equinox of date, from
// the Moon's series at T (centuries from J2000, the series' time argument)
// and their motion over an hour either side.
double WezelPrawdziwy(double T);

} // namespace obliczenia
