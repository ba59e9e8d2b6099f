#pragma once
// A range of whole months and the settings the sky calendar is computed with.
#include "data_czas.h"
#include "wynik.h"

#include <string>

namespace efemeryda {

struct TMiesiac {
  int Rok = 2000;
  int Miesiac = 1; // 1..12
  friend auto operator<=>(const TMiesiac&, const TMiesiac&) = default;
};

// Both months included.
struct TOkresMiesiecy {
  TMiesiac Od, Do;
};

// The ephemeris' years (the engine's fitted ephemeris) and the longest range.
inline constexpr int PierwszyRokEfemerydy = 1900;
inline constexpr int OstatniRokEfemerydy = 2050;
inline constexpr int NajwiecejLatEfemerydy = 100;

// Kind BledneDane with the Polish text; pole names the end at fault ("Od", "Do").
// SprawdzLata: the months and years only, the end not before the start;
// SprawdzOkres: also at most NajwiecejLatEfemerydy.
kosmotyp::TStatus SprawdzLata(const TOkresMiesiecy& okres);
kosmotyp::TStatus SprawdzOkres(const TOkresMiesiecy& okres);

// MJD of 0h UT on the first day of the month, and of the month after it.
double MjdPoczatkuMiesiaca(TMiesiac m);
TMiesiac NastepnyMiesiac(TMiesiac m);
// From 0h UT of the first month's first day to 0h UT after the last month.
double MjdOd(const TOkresMiesiecy& okres);
double MjdDo(const TOkresMiesiecy& okres);

// "styczeń 2027"
std::string NazwaMiesiaca(TMiesiac m);

// What a column of the daily table is.
enum class TKolumnaEfemerydy : int {
  Slonce = 1,
  Ksiezyc,
  Merkury,
  Wenus,
  Mars,
  Jowisz,
  Saturn,
  Uran,
  Neptun,
  Pluton,
  WezelSredni,    // the Moon's mean ascending node (the chart's point 11)
  WezelPrawdziwy, // its true node, with the setting
  // Lilith (the mean apogee) takes the next value when the engine computes it.
};

struct TUstawieniaEfemerydy {
  // The true sky: the series in terrestrial time (UT + ΔT); the moments are
  // given in UT either way.
  bool CzasDynamiczny = true;
  bool WezelPrawdziwy = false; // a column of the true node beside the mean one
  double GodzinaUT = 0.0;      // the positions' hour: 0 (midnight) or 12 (noon)
};

} // namespace efemeryda
