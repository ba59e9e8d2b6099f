#pragma once
// The texts of the transit chart window: the hover over a cell of the cross
// grid (a transiting point's aspect to a natal point) and over a transiting
// planet (the natal house it passes through), and the whole interpretation
// of the moment for saving and printing. Descriptions come from the store's
// transit tables; a missing row leaves the heading alone. Lines are
// separated by LF CR, as every hover text of the program.
#include "magazyn.h"
#include "wykres_porown.h"

#include <QString>

namespace tranzyty {

inline const QString LFCR = QStringLiteral("\n\r");

struct TTekstTranzytu {
  bool Znaleziony = false; // the cell shows an aspect / the planet has a house
  QString Tekst;
};

// Points in the comparison's numbering: 1..10 planets, 11 Ascendant, 12 MC.
// natalny: the natal chart's point (Wykres1), tranzytujacy: the moment's (Wykres2).
kosmotyp::TWynik<TTekstTranzytu> OpisKomorkiTranzytu(const kartoteka::TMagazyn& mag,
                                                     const wykres::TWykresPorown& w, int natalny,
                                                     int tranzytujacy);
// A transiting planet 1..10 in the natal houses; nothing without a birth time.
kosmotyp::TWynik<TTekstTranzytu> OpisPlanetyTranzytu(const kartoteka::TMagazyn& mag,
                                                     const wykres::TWykresPorown& w, int planeta);

struct TInterpretacjaTranzytu {
  QString Domy;    // each transiting planet in its natal house
  QString Aspekty; // each aspect of the cross grid
};
kosmotyp::TWynik<TInterpretacjaTranzytu> InterpretacjaTranzytu(const kartoteka::TMagazyn& mag,
                                                               const wykres::TWykresPorown& w);

} // namespace tranzyty
