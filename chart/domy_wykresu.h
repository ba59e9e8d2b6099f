#pragma once
// The houses of a finished chart record: whether it has them, and which one
// holds a longitude by the rule the chart's own points are placed with.
#include "rekordy_wykresu.h"

namespace wykres {

// False when the birth time is unknown: the chart then has no houses (cusp
// signs 0).
bool CzasZnany(const TWykresUrodz& w);

// The house 1..12 among the cusps `domy` (degrees) that holds `dlugosc`, as
// the analysis places the chart's points: a longitude exactly on a cusp
// belongs to the house that begins there, a house whose end cusp is not
// above its start runs across 0° Aries, and where two houses hold it (cusps
// out of order) the later one wins. 0 when none does.
int DomWsrodWierzcholkow(const TTablicaOd1<double, 12>& domy, double dlugosc);

// The house of `dlugosc` (any angle; folded into 0..360) in the chart `w`,
// agreeing with the house its wheel and DomPunktu give a point there; 0
// without a birth time.
int DomDlugosci(const TWykresUrodz& w, double dlugosc);

} // namespace wykres
