#pragma once
// Essential dignities: which planet rules each sign, where a planet is
// exalted, and what the planets' signs make of them (domicile, exaltation,
// detriment, fall, mutual reception).
//
// Tradition: the rulers and exaltations of Ptolemy (Tetrabiblos I.17, I.19)
// as the medieval and Renaissance authors tabled them (Lilly, Christian
// Astrology, 1647, "A Table of the Essential Dignities"): detriment is the
// sign opposite a domicile, fall the sign opposite the exaltation. The
// outer planets have no exaltation there, and the program gives them none:
// the modern proposals for them disagree. The modern rulers of Scorpio
// (Pluto), Aquarius (Uranus) and Pisces (Neptune), taken up in the 20th
// century, are a setting; a sign then has that one ruler, so Mars is no
// longer at home in Scorpio nor in detriment in Taurus.
#include "rekordy_wykresu.h"

#include <string_view>
#include <vector>

namespace wykres {

// Sun … Pluto: the planets whose dignities, rulers and dispositors count.
inline constexpr int LiczbaPlanetCalosci = 10;
// The sign 1..12 of each planet 1..10.
using TZnakiPlanet = TTablicaOd1<int, LiczbaPlanetCalosci>;

TZnakiPlanet ZnakiPlanet(const TWykresUrodz& w);

// The planet 1..10 that rules sign 1..12: Aries Mars, Taurus Venus, Gemini
// Mercury, Cancer the Moon, Leo the Sun, Virgo Mercury, Libra Venus, Scorpio
// Mars (modern: Pluto), Sagittarius Jupiter, Capricorn Saturn, Aquarius
// Saturn (modern: Uranus), Pisces Jupiter (modern: Neptune).
int WladcaZnaku(int znak, bool nowoczesni);

// The sign of exaltation of planet 1..10: Sun Aries, Moon Taurus, Mercury
// Virgo, Venus Pisces, Mars Capricorn, Jupiter Cancer, Saturn Libra; 0 for
// Uranus, Neptune and Pluto.
int ZnakWywyzszenia(int planeta);

// The four states, in the order they are listed.
enum class TGodnosc { Wladztwo, Wywyzszenie, Wygnanie, Upadek };
// "wladztwo", "wywyzszenie", "wygnanie", "upadek".
std::string_view NazwaGodnosci(TGodnosc g);

// The states of planet 1..10 in sign 1..12, in the order above: domicile
// (it rules the sign), exaltation, detriment (it rules the opposite sign),
// fall (the opposite sign is its exaltation). Empty when peregrine; Mercury
// in Virgo is both at home and exalted, in Pisces both in detriment and fall.
std::vector<TGodnosc> GodnosciPlanety(int planeta, int znak, bool nowoczesni);

// Mutual reception: two planets each in a sign where the other is at home
// (by domicile) or exalted (by exaltation). Punkty ascending.
enum class TRodzajRecepcji { Wladztwo, Wywyzszenie };
struct TRecepcja {
  TRodzajRecepcji Rodzaj = TRodzajRecepcji::Wladztwo;
  int A = 0, B = 0; // A < B
  friend bool operator==(const TRecepcja&, const TRecepcja&) = default;
};
// "wladztwo", "wywyzszenie".
std::string_view NazwaRecepcji(TRodzajRecepcji r);
// Every reception among Sun … Pluto: by domicile first, then by exaltation,
// each in the order of (A, B).
std::vector<TRecepcja> RecepcjeWzajemne(const TZnakiPlanet& znaki, bool nowoczesni);

} // namespace wykres
