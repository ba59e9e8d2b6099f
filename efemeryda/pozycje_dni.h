#pragma once
// The daily table of a classic ephemeris: for every day of a range of months
// the ecliptic longitudes of the Sun … Pluto and the lunar nodes at the hour
// of the settings (0h UT), each marked retrograde when it moves backwards.
#include "miesiace.h"

#include <vector>

namespace efemeryda {

// The columns in the order the table and the JSON give them: Sun … Pluto,
// the mean node, the true node with the setting.
std::vector<TKolumnaEfemerydy> KolumnyEfemerydy(const TUstawieniaEfemerydy& u);

struct TPozycjaDnia {
  double Dlug = 0.0; // apparent geocentric longitude of date, degrees [0, 360)
  bool Retro = false;
};

struct TDzienEfemerydy {
  obliczenia::TDataKalendarzowa Data;
  double Moment = 0.0;               // MJD UT of the positions
  std::vector<TPozycjaDnia> Pozycje; // by KolumnyEfemerydy
};

// Every day of the range, in order.
std::vector<TDzienEfemerydy> DniEfemerydy(const TOkresMiesiecy& okres,
                                          const TUstawieniaEfemerydy& u);

// One column's place at a moment (MJD UT), as the table takes it.
TPozycjaDnia PozycjaKolumny(TKolumnaEfemerydy k, double mjdUT, bool czasDynamiczny);

} // namespace efemeryda
