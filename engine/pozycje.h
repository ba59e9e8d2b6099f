#pragma once
// Apparent geocentric positions of the chart's bodies at the birth moment and
// 54 minutes later, their declinations and retrograde motion, and the
// declinations of the four angles left by the house step.
#include "katy.h"
#include "rekordy_silnika.h"

namespace obliczenia {

// Body index of the positions loop (not the chart's point numbers).
enum TCialo : int {
  CialoSlonce = 0,
  CialoMerkury = 1,
  CialoWenus = 2,
  CialoZiemia = 3,
  CialoMars = 4,
  CialoJowisz = 5,
  CialoSaturn = 6,
  CialoUran = 7,
  CialoNeptun = 8,
  CialoPluton = 9,
};

enum class TTrybGeocentryczny : int {
  Geometryczny = 0,
  CzasSwiatla = 1,
  CzasSwiatlaIAberracja = 2,
};

struct TGeocentryczne {
  TWektor Wektor; // ecliptic, AU
  double Odleglosc = 0.0;
};

// The geocentric vector of a body from its heliocentric (L, B, R) and the
// Sun's geocentric (LS, BS, RS), optionally corrected for light time and the
// aberration of the Earth's motion.
TGeocentryczne Geocentryczne(double T, double L, double B, double R, double LS, double BS,
                             double RS, int cialo, TTrybGeocentryczny tryb);

struct TDeklinacjaPunktu {
  double Deklinacja = 0.0; // radians
  double Szer = 0.0;       // radians
};

// Declination of an ecliptic longitude (radians, 0 <= lambda < 2pi), as the
// Sun has it when it stands at that longitude: the point on the ecliptic of
// date through the chart's rotations (and the ecliptic latitude it comes back
// with, up to the nutation in obliquity).
TDeklinacjaPunktu DeklinacjaPunktu(double lambda, double T);
// The same with the rotations of T already prepared.
TDeklinacjaPunktu DeklinacjaPunktu(double lambda, double T, const TObrotyDaty& obroty);
// Its declination alone (the same value), without the latitude's arc tangent.
double DeklinacjaSamaPunktu(double lambda, const TObrotyDaty& obroty);

// Longitudes in degrees at the birth moment and 54 minutes later.
bool CzyRetro(double dlug1, double dlug2);

inline constexpr double PromienZiemiWAU = 6378.14 / 149597870.7;

// The apparent place of a chart body at one instant: ecliptic longitude
// (0 <= Dlug < 2pi; the node's up to 2pi inclusive) and latitude of date,
// declination (radians) and distance (AU; 0 for the node).
struct TPozornePolozenie {
  double Dlug = 0.0;
  double Szer = 0.0;
  double Deklinacja = 0.0;
  double Odleglosc = 0.0;
};
// Points Slonce..WezelPolnocny (1..11).
using TPozornePolozenia = TTablicaOd1<TPozornePolozenie, 11>;

// The points whose bit (1 << point) is set in punkty, at T (centuries from
// J2000) with the rotations of T, from the series. Pluto's series holds for
// -1.1 < T < 1.0 only.
void PozornePolozeniaZSzeregow(double T, const TObrotyDaty& obroty, unsigned punkty,
                               TPozornePolozenia& wynik);

inline constexpr unsigned WszystkiePunktyPozorne = ((1u << 12) - 1) & ~1u; // 1..11

// Where the chart's positions come from: the Chebyshev fits of the series
// within their years (and the series outside), or the series always.
enum class TZrodloPozycji { Efemeryda, Szeregi };

// Of points 13..16 every declination and latitude, or only what a natal
// chart record reads (the declinations of the Ascendant, the Descendant and
// the Midheaven and the later ones of the Ascendant and the Midheaven; the
// rest 0).
enum class TKatyWRekordzie { Wszystkie, DlaWykresu };

// Fills points 1..12 and the declinations of points 13..16, whose longitudes
// (radians) the house step has already put into the record.
void ObliczPozycje(const TMomentUrodz& moment, TPozycjeCial& pozycje,
                   TZrodloPozycji zrodlo = TZrodloPozycji::Efemeryda,
                   TKatyWRekordzie katy = TKatyWRekordzie::Wszystkie);

} // namespace obliczenia
