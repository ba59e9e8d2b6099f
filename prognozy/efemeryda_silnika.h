#pragma once
// The transiting bodies as the engine computes them, and the transit orbs a
// search uses when nothing else is set.
#include "zdarzenia_tranzytow.h"

#include <vector>

namespace prognozy {

// Longitude and rate of a body (point number 1..11). With czasDynamiczny the
// series take terrestrial time (UT + ΔT); without, universal time as a chart does.
TEfemerydaTranzytow EfemerydaSilnika(bool czasDynamiczny);

// The five major aspects with the transit orbs: 2° for the conjunction,
// square, trine and opposition, 1.5° for the sextile.
std::vector<TAspektTranzytu> AspektyTranzytowDomyslne();

// The orb of a kind 0..15 when it is asked for by name: the major kinds as
// above, 1° for the minor ones.
double OrbTranzytuDomyslny(int rodzaj);

} // namespace prognozy
