#pragma once
// Returns and progressions: the moment the Sun (or the Moon) comes back to its
// natal longitude, the progressed motion of a day after birth for each year of
// life, and solar-arc directions.
#include "wynik.h"
#include "zdarzenia_tranzytow.h"

#include <optional>
#include <string>

namespace prognozy {

// Days of a tropical year: the progressions' year of life per day after birth.
inline constexpr double RokZwrotnikowy = 365.242190;

// The solar return of a year: the moment (MJD UT) the Sun stands at dlugNatalna
// within three days of the birthday in that year (for 29 February, of 1 March
// in a common year); nothing when the year is outside the ephemeris (1900..2050).
std::optional<double> Solariusz(double dlugNatalna, int rok, int miesiacUrodzin, int dzienUrodzin,
                                const TEfemerydaTranzytow& efemeryda);

// A return asked for before the birth is refused (BledneDane, field `pole`):
// the first solar return is that of the birth year, the first lunar return
// that of the birth month (months counted rok * 12 + miesiac - 1).
kosmotyp::TStatus SprawdzRokSolariusza(int rok, int rokUrodzenia, const std::string& pole);
kosmotyp::TStatus SprawdzMiesiacLunariusza(int rok, int miesiac, int rokUrodzenia,
                                           int miesiacUrodzenia, const std::string& pole);

// The first lunar return at or after the moment od (MJD UT); od may lie up to
// a day before 1900 (the first of January 1900 in an offset east of Greenwich).
std::optional<double> Lunariusz(double dlugNatalna, double od,
                                const TEfemerydaTranzytow& efemeryda);

// The progressed moment of a date: as many days after birth as years of life
// have passed, continuously (a date a month after the birthday is a twelfth
// of a day further than the birthday).
inline double MomentProgresji(double urodzenie, double data) {
  return urodzenie + (data - urodzenie) / RokZwrotnikowy;
}

// The motion of progressed bodies as a function of the real date: the
// ephemeris at the progressed moment, its rate per day of the real date.
TEfemerydaTranzytow EfemerydaProgresji(double urodzenie, const TEfemerydaTranzytow& efemeryda);

// Solar-arc directions: every natal point moved on by the progressed Sun's
// arc. planeta is the directed point; its natal longitude comes from dlugNatalne
// ([point number], degrees).
TEfemerydaTranzytow EfemerydaLukuSlonecznego(double urodzenie, const double (&dlugNatalne)[17],
                                             const TEfemerydaTranzytow& efemeryda);

} // namespace prognozy
