#pragma once
// The sky's own events of a period, as a classic ephemeris lists them beside
// its table: the sign ingresses of the Sun … Pluto (the Moon's too), the
// planets' stations and the Moon's phases, a phase that is an eclipse marked.
// Ingresses and stations come from the transit search with no natal chart.
#include "fazy_ksiezyca.h"
#include "miesiace.h"
#include "zacmienia.h"

#include <optional>
#include <vector>

namespace efemeryda {

enum class TRodzajZdarzeniaNieba { Znak, Postoj, Faza };

struct TZdarzenieNieba {
  TRodzajZdarzeniaNieba Rodzaj = TRodzajZdarzeniaNieba::Znak;
  double Moment = 0.0;                 // MJD UT, to a tenth of a second
  int Planeta = 0;                     // point 1..10 (a phase: 2, the Moon)
  int Znak = 0;                        // Znak: the sign entered 1..12
  bool Wsteczny = false;               // Znak: entered moving backwards; Postoj: turns retrograde
  int Kat = 0;                         // Faza: 0, 90, 180, 270
  double Dlug = 0.0;                   // Faza: the Moon's longitude, degrees
  std::optional<TZacmienie> Zacmienie; // Faza: the eclipse at this new or full moon
};

// Every event in [od, do] (MJD UT), by moment.
std::vector<TZdarzenieNieba> ZdarzeniaNieba(double od, double doMomentu,
                                            const TUstawieniaEfemerydy& u);

} // namespace efemeryda
