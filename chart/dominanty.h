#pragma once
// What makes a planet stand out in a chart: standing on an angle, the
// number of its aspects (the most aspected planet, the unaspected ones), and
// the dominant-planet score that adds these up with the rulership, the
// dignities, the singletons and the stellia.
//
// Tradition: the strength of a planet on an angle is Ptolemy's and the
// medieval authors' (and the Gauquelins' statistics after them); the score
// follows the modern "dominant planet" tallies of the textbooks, which add
// points for the angles, the rulership of the chart and of the lights'
// signs, dignity and the number of aspects; its weights are the program's own.
//
// Score of planet p (Sun … Pluto):
//   3 on an angle + 3 the chart ruler + 3 the final dispositor
//   + 2 in domicile or exaltation
//   + 1 per other planet standing in a sign p rules
//   + 1 per major aspect with another planet
//   + 2 a singleton (by hemisphere or by element, once)
//   + 1 in a stellium (by sign or by house, once).
// Without a birth time the angle, the chart ruler, the hemispheres and the
// houses add nothing.
#include "dyspozytorzy.h"
#include "godnosci.h"
#include "rownowaga_wykresu.h"

#include <optional>
#include <vector>

namespace wykres {

// A planet within `orb` degrees of an angle: Os 13 Ascendant, 14 Descendant,
// 15 Midheaven, 16 IC (the nearest when two are near), Odleglosc in degrees.
struct TPlanetaKatowa {
  int Planeta = 0;
  int Os = 0;
  double Odleglosc = 0.0;
  friend bool operator==(const TPlanetaKatowa&, const TPlanetaKatowa&) = default;
};
// Sun … Pluto in point order; none without a birth time.
std::vector<TPlanetaKatowa> PlanetyKatowe(const TWykresUrodz& w, double orb);

// The number of major aspects each planet makes with the other nine, as the
// chart's aspect table holds them (its orbs and the kinds shown).
TTablicaOd1<int, LiczbaPlanetCalosci> LiczbaAspektowPlanet(const TWykresUrodz& w);
// The planets with the most of them (all when tied; none when no planet has one).
std::vector<int> NajbardziejAspektowane(const TTablicaOd1<int, LiczbaPlanetCalosci>& liczby);
// The planets with none.
std::vector<int> BezAspektow(const TTablicaOd1<int, LiczbaPlanetCalosci>& liczby);

// What the score reads, each found by its own function.
struct TSkladnikiDominant {
  std::vector<TPlanetaKatowa> Katowe;
  std::optional<TWladcaWykresu> Wladca;
  TDyspozytorzy Dyspozytorzy;
  TTablicaOd1<std::vector<TGodnosc>, LiczbaPlanetCalosci> Godnosci;
  TTablicaOd1<int, LiczbaPlanetCalosci> LiczbaAspektow;
  std::vector<TSamotna> Samotne;
  std::vector<TStelliumZnaku> Stellia;
};
// The score of each planet by the formula above.
TTablicaOd1<int, LiczbaPlanetCalosci> WynikiDominant(const TSkladnikiDominant& s);
// The planets with the highest score (all when tied).
std::vector<int> PlanetyDominujace(const TTablicaOd1<int, LiczbaPlanetCalosci>& wyniki);

} // namespace wykres
