#pragma once
// The nutation in longitude and obliquity by the IAU 1980 theory, its terms
// down to a thousandth of an arc second, for the houses and angles of the
// true sky: their sidereal time and obliquity magnify an error of the
// nutation many times at high latitudes. The positions keep the short series
// of ObrotyDaty (katy.h), within a third of an arc second of this one.
namespace obliczenia {

struct TNutacja {
  double DPsi = 0.0; // in longitude, radians
  double DEps = 0.0; // in obliquity, radians
};

// T: centuries of terrestrial time from J2000.
TNutacja NutacjaIAU1980(double T);

} // namespace obliczenia
