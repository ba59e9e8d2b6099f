#pragma once
// The transit chart: a person's natal chart inside, the sky of a moment at a
// place outside, and the aspects between them within the transit orbs (the
// comparison bi-wheel and cross grid, with transits' orbs).
#include "ustawienia_obliczen.h"
#include "wykres_porown.h"

#include <string>

namespace prognozy {

// Wykres1 the natal chart, Wykres2 the transits; the cross aspects within the
// transit orbs of the settings (and the points' additions).
kosmotyp::TWynik<wykres::TWykresPorown>
ObliczWykresTranzytowy(const wykres::TDaneKosmotypuUrodz& urodzenie,
                       const wykres::TDaneKosmotypuUrodz& chwila,
                       const wykres::TUstawieniaObliczen& ustawienia);

// The step buttons of the transit window: a moment moved by whole days,
// months or years of the local calendar, the clock time kept (the 31st of a
// month moves to the last day of a shorter one).
enum class TKrokTranzytu { Dzien, Miesiac, Rok };
obliczenia::TDataCzas PrzesunChwile(obliczenia::TDataCzas lokalnie, TKrokTranzytu krok, int ile);

} // namespace prognozy
