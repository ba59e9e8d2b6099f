/*
 * Follows rulership through the chart: the Ascendant sign's ruler and its house, and for each
 * planet the chain of sign rulers, from which the loops and the final dispositor follow. Every
 * Dyspozytor entry must be filled before any chain is walked.
 */
#include "dyspozytorzy.h"

#include "domy_wykresu.h"

#include <algorithm>

namespace wykres {

std::optional<TWladcaWykresu> WladcaWykresu(const TWykresUrodz& w, bool nowoczesni) {
  if (!CzasZnany(w) || w.PozycjaAsc.Znak == 0)
    return std::nullopt;
  TWladcaWykresu wl;
  wl.ZnakAsc = w.PozycjaAsc.Znak;
  wl.Planeta = WladcaZnaku(wl.ZnakAsc, nowoczesni);
  wl.Dom = w.DomPunktu[wl.Planeta];
  return wl;
}

TDyspozytorzy Dyspozytorzy(const TZnakiPlanet& znaki, bool nowoczesni) {
  TDyspozytorzy d;
  for (int p = 1; p <= LiczbaPlanetCalosci; ++p)
    d.Dyspozytor[p] = WladcaZnaku(znaki[p], nowoczesni);
  for (int p = 1; p <= LiczbaPlanetCalosci; ++p) {
    std::vector<int>& lancuch = d.Lancuch[p];
    // The walk stops at a planet already in the chain or at 0, an unknown sign with no ruler.
    // Example: planet 2 in sign 5 goes to 1, planet 1 in sign 1 goes to 5, and planet 5 in sign 1
    // repeats, giving [2, 1, 5].
    for (int q = p; q >= 1 && std::find(lancuch.begin(), lancuch.end(), q) == lancuch.end();
         q = d.Dyspozytor[q])
      lancuch.push_back(q);
    if (d.Dyspozytor[p] == p)
      d.WeWlasnymZnaku.push_back(p);
  }
  // A loop: the planets from where a chain turns back to its end; found from
  // its lowest planet only, so each once.
  for (int p = 1; p <= LiczbaPlanetCalosci; ++p) {
    const std::vector<int>& lancuch = d.Lancuch[p];
    // When the chain ended at a planet with no ruler, powrot is 0 and petla is empty; a planet in
    // its own sign gives a loop of one, which the size test drops.
    const int powrot = d.Dyspozytor[lancuch.back()];
    const auto od = std::find(lancuch.begin(), lancuch.end(), powrot);
    std::vector<int> petla(od, lancuch.end());
    if (petla.size() >= 2 && *std::min_element(petla.begin(), petla.end()) == p) {
      std::rotate(petla.begin(), std::min_element(petla.begin(), petla.end()), petla.end());
      d.Petle.push_back(petla);
    }
  }
  // A final dispositor exists only with no loop and exactly one planet in its own sign.
  if (d.Petle.empty() && d.WeWlasnymZnaku.size() == 1)
    d.Ostateczny = d.WeWlasnymZnaku.front();
  return d;
}

} // namespace wykres
