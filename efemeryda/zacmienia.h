#pragma once
// Solar and lunar eclipses: their kind, the moment of greatest eclipse, the
// ecliptic longitude and, for the Moon, the magnitude.
//
// Method. Candidates are the new and full moons of the lunation search whose
// Moon stands within 1.9° of the ecliptic (the ecliptic limits, wider than any
// eclipse needs). Each is then followed on the engine's apparent geocentric
// places of the Sun and the Moon:
// - a solar eclipse by the shadow geometry of the Besselian elements: the
//   axis of the Moon's shadow cones (from the Sun's centre through the
//   Moon's), the distance of the Earth's centre from it (gamma) and the radii
//   of the penumbra and the umbra on the fundamental plane through the
//   Earth's centre. Greatest eclipse is the moment the axis passes closest to
//   the Earth's centre. The Earth's flattening (1/298.257) is met by
//   stretching space along its axis, which makes the Earth a sphere and keeps
//   the shadow's lines straight. Central when the axis meets the Earth: total
//   where the umbra's vertex lies beyond the surface point nearest the Moon,
//   annular where it falls short; hybrid when a total eclipse turns annular
//   at either end of its central line (where the axis grazes the Earth).
//   Non-central total or annular when only the edge of the umbra or
//   antumbra touches the Earth, partial when only the penumbra does.
// - a lunar eclipse by the Earth's shadow at the Moon's distance, its radii
//   by Danjon's rule as the published canons of lunar eclipses take them
//   (the Earth's radius enlarged by 1/85 for its atmosphere, less 1/594 for its
//   flattening: 1.01 times the Moon's parallax, plus the Sun's parallax, minus
//   or plus its semidiameter for the umbra and the penumbra). Greatest eclipse
//   is the moment the Moon's centre passes closest to the shadow's axis; the
//   magnitude is the part of the Moon's diameter within the umbra (for a
//   penumbral eclipse within the penumbra) then.
// Moments are refined by golden-section search to well under a second.
#include <vector>

namespace efemeryda {

enum class TTypZacmienia { Calkowite, Obraczkowe, Hybrydowe, Czesciowe, Polcieniowe };

struct TZacmienie {
  bool Slonca = true; // a solar eclipse, else a lunar one
  TTypZacmienia Typ = TTypZacmienia::Czesciowe;
  double Moment = 0.0; // greatest eclipse, MJD UT
  double Dlug = 0.0;   // the Sun's (solar) or the Moon's (lunar) apparent longitude, degrees
  // Lunar: the umbral magnitude (penumbral: the penumbral one); solar: 0.
  double Wielkosc = 0.0;
  // Solar: the shadow axis' least distance from the Earth's centre in
  // equatorial Earth radii; lunar: the Moon's centre from the shadow's axis
  // in degrees.
  double Gamma = 0.0;
  bool Centralne = false; // solar: the axis meets the Earth
};

// Every eclipse whose greatest moment lies in [od, do] (MJD UT), by moment.
std::vector<TZacmienie> Zacmienia(double od, double doMomentu, bool czasDynamiczny);

// The words the command line writes: "calkowite", "obraczkowe", "hybrydowe",
// "czesciowe", "polcieniowe"; and the Polish names ("całkowite", …).
const char* SlowoTypu(TTypZacmienia t);
const char* NazwaTypu(TTypZacmienia t);

} // namespace efemeryda
