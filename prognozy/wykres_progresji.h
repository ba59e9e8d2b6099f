#pragma once
// The progressed or the directed chart of a date around the natal chart, as a
// comparison: the natal chart as person 1 (inside), the moved chart as person
// 2 (outside), the cross aspects within a tight orb (1° by default).
#include "wykres_porown.h"
#include "wykres_powrotu.h"

namespace prognozy {

enum class TRodzajRuchu {
  Progresja, // secondary progressions: the chart of the day after birth for each year of life
  Dyrekcja,  // solar-arc directions: every natal point moved on by the progressed Sun's arc
};

struct TWykresProgresji {
  wykres::TDaneKosmotypuUrodz DaneRuchu; // the progressed moment at the birth place (to the second)
  wykres::TWykresPorown Porown;          // Wykres1 natal, Wykres2 progressed or directed
  double LukSloneczny = 0.0;             // degrees [0, 360)
};

// naDzien: the date of life (MJD UT). Fails as the natal chart does.
kosmotyp::TWynik<TWykresProgresji>
ObliczWykresProgresji(const wykres::TDaneKosmotypuUrodz& osoba, double naDzien, TRodzajRuchu rodzaj,
                      const wykres::TUstawieniaObliczen& ustawienia, double orb = 1.0);

} // namespace prognozy
