#pragma once
// The calculation settings a user chooses once for every chart: the house
// system, the orbs of natal charts, comparisons and transits, an orb added per
// point, the aspect kinds shown, whether the chart stands in the true sky (ΔT)
// and which lunar node it shows.
#include "aspekty.h"
#include "wynik.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace wykres {

struct TUstawieniaObliczen {
  char SystemDomow = 'P'; // P K R C O E W, as the engine names them
  // Degrees per kind 0..15 (and [16] the parallels of natal charts).
  std::array<double, LiczbaRodzajowKatowych + 1> OrbyUrodz{};
  std::array<double, LiczbaRodzajowKatowych> OrbyPorown{};
  std::array<double, LiczbaRodzajowKatowych> OrbyTranzytow{};
  std::array<double, 17> DodatekPunktu{}; // [1..16]; [0] unused
  std::array<bool, LiczbaRodzajowKatowych> Wlaczony = WszystkieRodzaje();
  // The true sky: ΔT for the series, apparent sidereal time and true obliquity
  // for the houses, the node with nutation; off: universal time throughout.
  bool CzasDynamiczny = true;
  bool WezelPrawdziwy = false; // the Moon's true (osculating) node, else the mean one
  friend bool operator==(const TUstawieniaObliczen&, const TUstawieniaObliczen&) = default;
};

inline constexpr double NajwiekszyOrb = 15.0;

// Today's charts: Placidus, the standard orbs, comparisons within them up to 4°, every
// kind shown; transits within 2° (1.5° the sextile, 1° the minor kinds); ΔT on.
TUstawieniaObliczen UstawieniaDomyslne();

// The first setting out of range, named in Polish; orbs 0..15° in tenths.
kosmotyp::TStatus SprawdzUstawienia(const TUstawieniaObliczen& u);

// The orb table of a natal chart from the settings.
TStanOrbow OrbyUrodzZUstawien(const TUstawieniaObliczen& u);

// "Placidus", "Koch", "Regiomontanus", "Campanus", "Porfiriusz", "domy równe",
// "całe znaki"; empty for an unknown letter.
std::string_view NazwaSystemuDomow(char system);
// The letter of a system from the command line's word (placidus, koch,
// regiomontanus, campanus, porfiriusz, rowne, znaki).
std::optional<char> SystemDomowZeSlowa(std::string_view slowo);
// The Polish name in lower case of an aspect kind 0..15 ("kwadratura"); empty otherwise.
std::string_view NazwaRodzajuAspektu(int rodzaj);
// An aspect kind 0..15 from its Polish name in lower case ("kwadratura").
std::optional<int> RodzajAspektuZNazwy(std::string_view nazwa);

} // namespace wykres
