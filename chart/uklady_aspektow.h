#pragma once
// Aspect patterns: sets of points whose aspects to each other draw a figure,
// in a natal chart and across the two charts of a comparison.
//
// Tradition: the figures are modern (the grand trine and the grand cross in
// the textbooks of the early twentieth century, the T-square, the yod or
// "finger of God", the kite, the mystic rectangle and the grand sextile in
// those of its second half); the program takes the common definitions:
//   Stellium            three or more points each pair of which is in
//                       conjunction, to which no further point is so joined
//                       (Punkty ascending)
//   WielkiTrygon        three points, each pair in trine (ascending)
//   TKwadrat            two points in opposition, a third in square to both
//                       (the apex first, then the opposition)
//   WielkiKrzyz         four points a, b, c, d: a–c and b–d in opposition,
//                       a–b, b–c, c–d, d–a in square (round the cross from
//                       the lowest, b < d)
//   Yod                 two points in sextile, a third in quincunx to both
//                       (the apex first, then the sextile)
//   Latawiec            a grand trine and a fourth point in opposition to one
//                       of its points and in sextile to the other two (the
//                       fourth point, the one it opposes, then the other two)
//   MistycznyProstokat  four points a, b, c, d: a–c and b–d in opposition,
//                       a–b and c–d in trine, b–c and d–a in sextile (a the
//                       lowest, b its trine)
//   WielkiSekstyl       six points round a circle, each in sextile to its
//                       neighbours, in trine to the next but one and in
//                       opposition to the one across (round from the lowest,
//                       towards the lower of its two neighbours)
// Two points make an aspect of a kind when their distance lies within the
// kind's orb of its angle (bounds included) and the kind is shown: the natal
// orb set for two points of one chart, the comparison set for one point of
// each person, each widened by the larger of the two points' additions; no
// orb of the pattern's own. Every set of points that satisfies a definition
// is listed once (so a T-square inside a grand cross and a grand trine inside
// a kite are listed too, and two planets in conjunction at a vertex give two
// sets). The points are Sun … Pluto; the Ascendant, the Midheaven and the
// north node join them by a setting (the angles only with a birth time).
// Across two charts a figure counts only where both persons bring a point.
#include "rekordy_wykresu.h"
#include "ustawienia_calosci.h"
#include "ustawienia_obliczen.h"

#include <compare>
#include <cstdint>
#include <string_view>
#include <vector>

namespace wykres {

enum class TRodzajUkladu {
  Stellium,
  WielkiTrygon,
  TKwadrat,
  WielkiKrzyz,
  Yod,
  Latawiec,
  MistycznyProstokat,
  WielkiSekstyl
};
inline constexpr int LiczbaRodzajowUkladow = 8;
// "Stellium", "WielkiTrygon", … as above.
std::string_view NazwaUkladu(TRodzajUkladu r);

// The aspect kinds the patterns are made of.
inline constexpr int UkladKoniunkcja = 0, UkladSekstyl = 7, UkladKwadratura = 9, UkladTrygon = 11,
                     UkladKwinkunks = 14, UkladOpozycja = 15;

// A point of a pattern: the person (1; 1 or 2 in a comparison) and the point.
struct TPunktUkladu {
  int Osoba = 1;
  int Punkt = 0;
  friend auto operator<=>(const TPunktUkladu&, const TPunktUkladu&) = default;
};

struct TUklad {
  TRodzajUkladu Rodzaj = TRodzajUkladu::Stellium;
  std::vector<TPunktUkladu> Punkty; // in the order the definition gives
  friend bool operator==(const TUklad&, const TUklad&) = default;
};

// Points with their longitudes, and for each pair the kinds they make (bit k
// of the mask: kind k).
struct TSiecAspektow {
  std::vector<TPunktUkladu> Punkty;
  std::vector<double> Dlugosci;
  std::vector<std::uint32_t> Maski; // [i * n + j], symmetric
  bool Aspekt(int i, int j, int rodzaj) const {
    return (Maski[static_cast<std::size_t>(i) * Punkty.size() + static_cast<std::size_t>(j)] >>
            rodzaj) &
           1u;
  }
};

// The points of a chart that take part by the setting.
std::vector<int> PunktyUkladow(const TWykresUrodz& w, const TUstawieniaCalosci& c);
// The longitude of point 1..16 of a chart.
double DlugoscPunktu(const TWykresUrodz& w, int punkt);

// The network of one chart (natal orbs) and of two (natal orbs within each,
// comparison orbs across).
TSiecAspektow SiecWykresu(const TWykresUrodz& w, const TUstawieniaObliczen& u,
                          const TUstawieniaCalosci& c);
TSiecAspektow SiecPorown(const TWykresUrodz& w1, const TWykresUrodz& w2,
                         const TUstawieniaObliczen& u, const TUstawieniaCalosci& c);

// Every pattern of the network, by kind in the order above, then by points.
std::vector<TUklad> SzukajUkladow(const TSiecAspektow& s);

// The patterns of a natal chart.
std::vector<TUklad> UkladyWykresu(const TWykresUrodz& w, const TUstawieniaObliczen& u,
                                  const TUstawieniaCalosci& c);
// The patterns across the two charts of a comparison, each with points of both persons.
std::vector<TUklad> UkladyPorown(const TWykresUrodz& w1, const TWykresUrodz& w2,
                                 const TUstawieniaObliczen& u, const TUstawieniaCalosci& c);

} // namespace wykres
