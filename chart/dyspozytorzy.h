#pragma once
// Rulership followed through the chart: the chart ruler and its house, and
// the dispositor chains with their final dispositor or the loop they end in.
//
// Tradition: the ruler of the Ascendant's sign as the "lord of the
// ascendant" (Hellenistic and medieval practice, Lilly's Christian
// Astrology); the dispositor as the ruler of the sign a planet stands in and
// the final dispositor as the one planet in its own sign to which every chain
// leads are modern usage (twentieth-century textbooks). Rulers as in
// godnosci.h, so the modern-ruler setting changes both.
#include "godnosci.h"

#include <optional>
#include <vector>

namespace wykres {

struct TWladcaWykresu {
  int Planeta = 0; // 1..10, the ruler of the Ascendant's sign
  int ZnakAsc = 0; // 1..12
  int Dom = 0;     // 1..12, the house the ruler stands in
  friend bool operator==(const TWladcaWykresu&, const TWladcaWykresu&) = default;
};

// None without a birth time (no Ascendant).
std::optional<TWladcaWykresu> WladcaWykresu(const TWykresUrodz& w, bool nowoczesni);

struct TDyspozytorzy {
  // The ruler of each planet's sign.
  TTablicaOd1<int, LiczbaPlanetCalosci> Dyspozytor;
  // From each planet its dispositor, that one's dispositor and so on, up to
  // the last planet before one would repeat: [p] for a planet in its own
  // sign, a chain ending in a loop carries the loop once.
  TTablicaOd1<std::vector<int>, LiczbaPlanetCalosci> Lancuch;
  // The planets in their own sign (chains end there).
  std::vector<int> WeWlasnymZnaku;
  // Loops of two or more planets that dispose of each other in turn, each
  // from its lowest planet, in the order of their lowest planets.
  std::vector<std::vector<int>> Petle;
  // The final dispositor: the one planet in its own sign where every chain
  // ends; 0 when the chains end in several places or in a loop.
  int Ostateczny = 0;
  friend bool operator==(const TDyspozytorzy&, const TDyspozytorzy&) = default;
};

TDyspozytorzy Dyspozytorzy(const TZnakiPlanet& znaki, bool nowoczesni);

} // namespace wykres
