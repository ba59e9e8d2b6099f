#pragma once
// The balance of a chart: how its weight falls on the elements, the modes,
// the hemispheres and the quadrants, where one group has too much or too
// little, the planets that stand alone, and the stellia.
//
// Tradition: the elements and modes (triplicities and quadruplicities) go
// back to Ptolemy (Tetrabiblos I.12, I.18); weighing them by the importance
// of the points and naming an excess or a lack is modern practice (e.g.
// Stephen Arroyo, Astrology, Psychology and the Four Elements, 1975). The
// hemispheres and quadrants follow the horizon and the meridian; the
// singleton (a planet alone in a hemisphere, Marc Edmund Jones' "handle") and
// the stellium are twentieth-century usage.
//
// Weights: the Sun, the Moon and the Ascendant 3; Mercury, Venus, Mars 2;
// Jupiter … Pluto 1 (20 in all, 17 without a birth time). Hemispheres and
// quadrants weigh the ten planets only (17): the Ascendant lies on their
// border.
// Thresholds, for a division into n groups of a total S: a group has an
// excess when its weight w reaches 1.6 times an even share (w·n ≥ 1.6·S), a
// lack when it is at most 0.4 times an even share (w·n ≤ 0.4·S). With the
// full weights: elements excess from 8 of 20, lack up to 2; modes from 11,
// up to 2; each pair of hemispheres from 14 of 17, up to 3; quadrants from
// 7 of 17, up to 1.
#include "rekordy_wykresu.h"

#include <optional>
#include <string_view>
#include <vector>

namespace wykres {

// The weight of point 1..10 or 13 (the Ascendant); 0 for any other point.
int WagaPunktu(int punkt);

// Element 0 fire, 1 earth, 2 air, 3 water of sign 1..12; mode 0 cardinal,
// 1 fixed, 2 mutable.
int ZywiolZnaku(int znak);
int TrybZnaku(int znak);
// "ogien", "ziemia", "powietrze", "woda"; "kardynalny", "staly", "zmienny".
std::string_view NazwaZywiolu(int zywiol);
std::string_view NazwaTrybu(int tryb);

// The quadrant 1..4 of a longitude by the angles: I from the Ascendant to
// the IC, II from the IC to the Descendant, III from the Descendant to the
// Midheaven, IV from the Midheaven to the Ascendant (in a quadrant house
// system houses 1–3, 4–6, 7–9, 10–12). Quadrants III and IV are the upper
// (southern) hemisphere, IV and I the eastern one.
int CwiartkaDlugosci(double dlugosc, double asc, double mc);

// "gorna", "dolna", "wschodnia", "zachodnia" for hemisphere 0..3.
inline constexpr int PolkulaGorna = 0, PolkulaDolna = 1, PolkulaWschodnia = 2, PolkulaZachodnia = 3;
std::string_view NazwaPolkuli(int polkula);
// "I", "II", "III", "IV" for quadrant 1..4.
std::string_view NazwaCwiartki(int cwiartka);

// The weights of the groups of one division and which groups have an excess
// or a lack (indices into Wagi, ascending).
struct TRozklad {
  std::vector<int> Wagi;
  int Suma = 0;
  std::vector<int> Nadmiar;
  std::vector<int> Brak;
  friend bool operator==(const TRozklad&, const TRozklad&) = default;
};
// Excess and lack of `wagi` by the thresholds above, each group against the
// even share of all of them.
TRozklad Rozklad(std::vector<int> wagi);

// A planet alone in a hemisphere or in an element (counted by planets, not
// by weight): Grupa is the hemisphere 0..3 or the element 0..3.
enum class TRodzajSamotnosci { Polkula, Zywiol };
struct TSamotna {
  int Planeta = 0;
  TRodzajSamotnosci Rodzaj = TRodzajSamotnosci::Polkula;
  int Grupa = 0;
  friend bool operator==(const TSamotna&, const TSamotna&) = default;
};

// Three or more of Sun … Pluto in one sign (Znak 1..12, Dom 0) or one house
// (Dom 1..12, Znak 0).
struct TStelliumZnaku {
  int Znak = 0;
  int Dom = 0;
  std::vector<int> Planety;
  friend bool operator==(const TStelliumZnaku&, const TStelliumZnaku&) = default;
};

struct TRownowaga {
  TRozklad Zywioly; // fire, earth, air, water
  TRozklad Tryby;   // cardinal, fixed, mutable
  // Without a birth time none of these (they need the angles or the houses).
  std::optional<TRozklad> GornaDolna;         // upper, lower
  std::optional<TRozklad> WschodniaZachodnia; // eastern, western
  std::optional<TRozklad> Cwiartki;           // I .. IV
  std::vector<TSamotna> Samotne;              // by hemisphere first, then by element
  std::vector<TStelliumZnaku> Stellia;        // by sign, then by house (with a birth time)
  friend bool operator==(const TRownowaga&, const TRownowaga&) = default;
};

// One function per division; the last four need the birth time (none, or
// only the stellia by sign, without it).
TRozklad ZywiolyWykresu(const TWykresUrodz& w);
TRozklad TrybyWykresu(const TWykresUrodz& w);
std::optional<TRozklad> PolkuleGornaDolna(const TWykresUrodz& w);
std::optional<TRozklad> PolkuleWschodniaZachodnia(const TWykresUrodz& w);
std::optional<TRozklad> CwiartkiWykresu(const TWykresUrodz& w);
std::vector<TSamotna> SamotnePlanety(const TWykresUrodz& w);
std::vector<TStelliumZnaku> StelliaWykresu(const TWykresUrodz& w);

// All of the above.
TRownowaga RownowagaWykresu(const TWykresUrodz& w);

} // namespace wykres
