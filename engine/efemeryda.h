#pragma once
// The Chebyshev ephemeris: polynomial fits of the series' apparent positions of
// the chart's bodies over 1900-2051, made from the series when the program is
// built and within a milliarcsecond of them. Charts take their positions from
// it, searches that need a body's place many times its position and motion;
// outside its years both fall back on the series.
#include "katy.h"
#include "pozycje.h"

namespace obliczenia {

// Points 1..11 at T (centuries from J2000) from the fits: longitude reduced to
// [0, 2pi), latitude and distance fitted, the declination from them through
// the true obliquity of obroty (ObrotyDaty(T)), the node's latitude and
// declination as the series give them for its longitude. False, with nothing
// written, outside the fits' years. Charts read no distance: with Pominieta
// it is left 0.
enum class TOdlegloscCial { Liczona, Pominieta };
bool PozornePolozeniaZEfemerydy(double T, const TObrotyDaty& obroty, TPozornePolozenia& wynik,
                                TOdlegloscCial odleglosc = TOdlegloscCial::Liczona);

// Whether T lies within the fits' years.
bool CzyWLatachEfemerydy(double T);

// A body's apparent place and its motion.
struct TRuchPozorny {
  double Dlug = 0.0;               // degrees, [0, 360)
  double Szer = 0.0;               // degrees
  double Odleglosc = 0.0;          // AU (0 for the node)
  double PredkoscDlug = 0.0;       // degrees per day
  double PredkoscSzer = 0.0;       // degrees per day
  double PredkoscOdleglosci = 0.0; // AU per day
};

// Point Slonce..WezelPolnocny at a Modified Julian Day in universal time (the
// time argument the charts take): within the fits' years from them with the
// rates from their derivatives, outside from the series with the rates from a
// difference over an hour either side (Pluto beyond its series' years from
// the long-period theory, without distance).
TRuchPozorny RuchPozorny(int punkt, double mjd);

// The longitude and its rate alone, the same figures as RuchPozorny's, for
// searches that ask a body's place many thousand times and read nothing else.
struct TRuchDlugosci {
  double Dlug = 0.0;         // degrees, [0, 360)
  double PredkoscDlug = 0.0; // degrees per day
};
TRuchDlugosci RuchDlugosci(int punkt, double mjd);

} // namespace obliczenia
