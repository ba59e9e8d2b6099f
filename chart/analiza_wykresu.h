#pragma once
// Signs, houses and aspects of one chart from the engine's working record.
#include "aspekty.h"
#include "rekordy_wykresu.h"

namespace wykres {

// Sign 1..12 of a longitude in degrees (0 <= x < 360; anything outside is
// clamped to the nearest sign rather than yielding sign 0 or 13).
int ZnakDlugosci(double dlug);

// The signs of the points and cusps and the houses of the points, as
// AnalizujWykres gives them (houses and cusp signs 0 without a birth time).
struct TZnakiIDomy {
  TTablicaOd1<std::uint8_t, 16> ZnakPunktu;
  TTablicaOd1<std::uint8_t, 12> DomPunktu;
  TTablicaOd1<std::uint8_t, 12> ZnakDomu;
};
TZnakiIDomy ZnakiIDomy(const TMomentUrodz& moment, const TPozycjeCial& pozycje);

// The aspects and parallels of a natal chart's own 90 pairs, in the chart
// record's order, written into its tables: the values AnalizujWykres gives
// their slots, without the pairs with points 14 and 16 no chart shows. Slots
// without an aspect are left as they are (a new record's are empty).
void AspektyWykresu(const TStanOrbow& orby, const TOknaAspektow& okna, const TMomentUrodz& moment,
                    const TPozycjeCial& pozycje, TTablicaOd1<TAspekt, LiczbaSlotowWykresu>& aspekty,
                    TTablicaOd1<TAspekt, LiczbaSlotowWykresu>& paralele);

// Only moment.CzasNieznany is read: without a birth time there are no houses
// and no pair with points 13..16 is examined.
TAnalizaWykresu AnalizujWykres(const TStanOrbow& orby, const TMomentUrodz& moment,
                               const TPozycjeCial& pozycje);
// The same with the windows of the orbs prepared (OknaAspektow(orby)), for many charts.
TAnalizaWykresu AnalizujWykres(const TStanOrbow& orby, const TOknaAspektow& okna,
                               const TMomentUrodz& moment, const TPozycjeCial& pozycje);

} // namespace wykres
