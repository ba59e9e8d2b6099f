#pragma once
// The hover of the transit chart window, worked out without widgets: over
// the wheel a transiting planet shows the natal house it passes through, over
// the cross grid a cell shows the transit's aspect with its description.
#include "grafika_porown.h"
#include "magazyn.h"
#include "podpowiedzi.h"
#include "wykres_porown.h"

namespace tranzyty {

// Hint widths (pixels), as the other chart windows' description hints.
inline constexpr int SzerokoscPodpowiedziTranzytu = 750;

okna::TPodpowiedz PodpowiedzKolaTranzytu(int& ostatni,
                                         const grafika::TProstokatyKropekPorown& kropki,
                                         const grafika::TProstokatySymboliPorown& symbole,
                                         QSize obraz, QPoint punkt, const kartoteka::TMagazyn* mag,
                                         const wykres::TWykresPorown& w);
okna::TPodpowiedz PodpowiedzSiatkiTranzytu(const okna::TSiatka& siatka, QSize obraz, QPoint punkt,
                                           const kartoteka::TMagazyn* mag,
                                           const wykres::TWykresPorown& w);

} // namespace tranzyty
