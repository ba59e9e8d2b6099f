#pragma once
// The layout of the Chebyshev fits the build generates (generuj_efemeryde.cpp)
// and the ephemeris (efemeryda.cpp) reads.

namespace obliczenia {

// One body's fits: LiczbaPrzedzialow consecutive intervals of equal length
// from PoczatekDopasowan, each with three polynomials of degree Stopien in
// x = 2 (T - start) / length - 1: longitude (radians, continuous within the
// interval, not reduced), latitude (radians) and distance (AU).
struct TDopasowanieCiala {
  int Stopien = 0;
  int LiczbaPrzedzialow = 0;
  double DlugoscPrzedzialu = 0.0;        // centuries
  const double* Wspolczynniki = nullptr; // [przedzial][wspolrzedna][0..Stopien]
};

// T (centuries from J2000) where every body's first interval begins, and where
// the fits' years end (every body's last interval reaches at least so far).
extern const double PoczatekDopasowan;
extern const double KoniecDopasowan;
// Points Slonce..WezelPolnocny (1..11) at indices 0..10.
extern const TDopasowanieCiala DopasowaniaCial[11];

} // namespace obliczenia
