#pragma once
// The progressed or the directed chart of a date around the natal chart, as a
// comparison: the natal chart as person 1 (inside), the moved chart as person
// 2 (outside), the cross aspects within a tight orb (1° by default).
#include "chwila_miejsca.h"
#include "osie_progresji.h"
#include "wykres_porown.h"

#include <cstdint>
#include <optional>

namespace prognozy {

enum class TRodzajRuchu {
  Progresja, // secondary progressions: the chart of the day after birth for each year of life
  Dyrekcja,  // solar-arc directions: every natal point moved on by the progressed Sun's arc
};

struct TWykresProgresji {
  wykres::TDaneKosmotypuUrodz DaneRuchu; // the progressed moment at the birth place (to the second)
  wykres::TWykresPorown Porown;          // Wykres1 natal, Wykres2 progressed or directed
  double LukSloneczny = 0.0;             // degrees [0, 360)
  TOsieProgresji Osie = TOsieProgresji::LukSloneczny; // how the progressed angles moved
};

// The moment of life of the date `naDzien` (MJD UT, a time of that day) for a
// person born at `urodzenie`, both days counted in the offset przesGMT: on the
// birthday no earlier than the birth (age 0), the date itself on later days;
// nothing for a day before the birthday.
std::optional<double> ChwilaProgresji(double urodzenie, double naDzien, std::int32_t przesGMT);

// naDzien: the date of life (MJD UT). The progressed chart's angles and
// cusps move by the method `osie` (a direction moves them by the solar arc,
// as every point). Fails as the natal chart does.
kosmotyp::TWynik<TWykresProgresji>
ObliczWykresProgresji(const wykres::TDaneKosmotypuUrodz& osoba, double naDzien, TRodzajRuchu rodzaj,
                      const wykres::TUstawieniaObliczen& ustawienia, double orb = 1.0,
                      TOsieProgresji osie = TOsieProgresji::LukSloneczny);

} // namespace prognozy
