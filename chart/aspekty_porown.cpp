/*
 * Finds aspects between the points of two charts for a comparison. ObliczAspektyPorown fills a
 * full table of first-chart point a against second-chart point b with the ordinary search and
 * orbs. WybierzAspektyPorown then walks every ordered pair of PunktyPorown points row by row and
 * drops a kind whose deviation exceeds a per-kind limit. SlotPorown gives a pair's position in
 * that same order.
 */
#include "wykres_porown.h"

#include <algorithm>

namespace wykres {

namespace {
int IndeksPunktuPorown(int punkt) {
  for (int i = 0; i < 12; ++i)
    if (PunktyPorown[i] == punkt)
      return i;
  return -1;
}
} // namespace

int SlotPorown(int a, int b) {
  const int ia = IndeksPunktuPorown(a), ib = IndeksPunktuPorown(b);
  if (ia < 0 || ib < 0)
    return 0;
  // Slots are 1-based, row by row: the first comparison point against itself is 1, against the
  // second is 2, and the second against the first is 13. Any point outside PunktyPorown gives 0.
  return ia * 12 + ib + 1;
}

TTablicaAspektowPorown ObliczAspektyPorown(const TStanOrbow& orby, const TMomentUrodz& moment1,
                                           const TPozycjeCial& p1, const TMomentUrodz& moment2,
                                           const TPozycjeCial& p2) {
  TTablicaAspektowPorown t{};
  // Without a birth time only that chart's points 1..12 are examined; the other entries stay as
  // t{} left them.
  const int ostatni1 = moment1.CzasNieznany ? 12 : 16;
  const int ostatni2 = moment2.CzasNieznany ? 12 : 16;
  const TOknaAspektow okna = OknaAspektow(orby);
  for (int a = 1; a <= ostatni1; ++a)
    for (int b = 1; b <= ostatni2; ++b)
      t[a][b] = SzukajAspektuPary(okna, orby, DodatekPary(orby, a, b),
                                  OdlegloscKatowa(p1.DlugEkl[a], p2.DlugEkl[b]),
                                  OdlegloscKatowa(p1.DlugEklPozniej[a], p2.DlugEklPozniej[b]));
  return t;
}

TTablicaOd1<TAspekt, LiczbaSlotowPorown> WybierzAspektyPorown(const TTablicaAspektowPorown& t) {
  std::array<double, LiczbaRodzajowKatowych> granice;
  granice.fill(OrbGranicznyPorown);
  return WybierzAspektyPorown(t, granice);
}

TTablicaOd1<TAspekt, LiczbaSlotowPorown>
WybierzAspektyPorown(const TTablicaAspektowPorown& t,
                     const std::array<double, LiczbaRodzajowKatowych>& granice,
                     const std::array<double, 17>& dodatekPunktu) {
  TTablicaOd1<TAspekt, LiczbaSlotowPorown> wynik;
  int k = 1;
  for (int a : PunktyPorown)
    for (int b : PunktyPorown) {
      TAspekt aspekt = t[a][b];
      // The kind goes; deviation and applying flag stay as found.
      const double dodatek = std::max(dodatekPunktu[static_cast<std::size_t>(a)],
                                      dodatekPunktu[static_cast<std::size_t>(b)]);
      // The limit grows by the pair's larger point addition. For example, a limit of 1 with
      // additions 0.5 and 0 lets deviations up to 1.5 keep their kind.
      if (aspekt.Rodzaj != BrakAspektu &&
          aspekt.Odchylenie > granice[static_cast<std::size_t>(aspekt.Rodzaj)] + dodatek)
        aspekt.Rodzaj = BrakAspektu;
      wynik[k++] = aspekt;
    }
  return wynik;
}

} // namespace wykres
