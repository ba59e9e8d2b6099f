/*
 * Defines the aspect kinds' exact angles and default orbs, and turns an orb table into windows
 * (angle minus orb to angle plus orb) that a distance between two points is tested against.
 * OknaAspektow builds the windows once, with a running minimum of their starts and a per-degree
 * bitmask of the kinds whose windows reach each degree. SzukajAspektu in the header reads that
 * bitmask, and falls back to SzukajWsrodRodzajow when several kinds share a degree and to
 * SzukajPoKolei for distances outside 0..181. In every path the lowest-numbered kind whose window
 * holds the distance wins.
 */
#include "aspekty.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace wykres {

const std::array<TRodzajAspektu, LiczbaRodzajowKatowych> TablicaKatow = {{
    {0.0, "KONIUNKCJA"},
    {18.0, "WIGINTYL"},
    {30.0, "PÓŁSEKSTYL"},
    {36.0, "DECYL"},
    {40.0, "NONAGON"},
    {45.0, "PÓŁKWADRAT"},
    {360.0 / 7.0, "SEPTYL"},
    {60.0, "SEKSTYL"},
    {72.0, "KWINTYL"},
    {90.0, "KWADRATURA"},
    {108.0, "TRIDECYL"},
    {120.0, "TRYGON"},
    {135.0, "PÓŁTORAKWADRAT"},
    {144.0, "BIKWINTYL"},
    {150.0, "KWINKUNKS"},
    {180.0, "OPOZYCJA"},
}};

namespace {
// Seventeen entries: kinds 0..15 in TablicaKatow order, then entry 16 for parallels
// (OrbDeklinacji). For example, conjunction and opposition get 9°, square and trine 7°, and
// sextile 5°.
constexpr std::array<double, LiczbaRodzajowKatowych + 1> OrbyStandardowe = {
    9, 2, 2, 2, 2, 2, 2, 5, 2, 7, 2, 7, 2, 2, 2, 9, 2};
}

void UstawOrby(TStanOrbow& stan) {
  stan.TablicaOrbow = OrbyStandardowe;
  stan.DodatekPunktu.fill(0.0);
  stan.Wlaczony.fill(true);
}

// The larger of the two points' additions applies, so a pair of one point adding 2 and one adding
// 0 widens every window by 2.
double DodatekPary(const TStanOrbow& orby, int a, int b) {
  return std::max(orby.DodatekPunktu[static_cast<std::size_t>(a)],
                  orby.DodatekPunktu[static_cast<std::size_t>(b)]);
}

TStanOrbow OrbyDomyslne() {
  TStanOrbow stan;
  UstawOrby(stan);
  return stan;
}

std::string_view NazwaAspektu(int rodzaj) {
  if (rodzaj >= 0 && rodzaj < LiczbaRodzajowKatowych)
    return TablicaKatow[static_cast<std::size_t>(rodzaj)].Nazwa;
  return {};
}

int RodzinaAspektu(int rodzaj) {
  switch (rodzaj) {
  case 5:  // półkwadrat
  case 12: // półtorakwadrat
  case 14: // kwinkunks
    return 9;
  case 0:
  case 7:
  case 9:
  case 11:
  case 15:
    return rodzaj;
  default:
    return rodzaj >= 0 && rodzaj < LiczbaRodzajowKatowych ? 7 : -1;
  }
}

TOknaAspektow OknaAspektow(const TStanOrbow& orby, double dodatek) {
  TOknaAspektow o;
  for (int k = 0; k < LiczbaRodzajowKatowych; ++k) {
    const double kat = TablicaKatow[static_cast<std::size_t>(k)].Kat;
    const double orb = orby.TablicaOrbow[static_cast<std::size_t>(k)] + dodatek;
    const bool wlaczony = orby.Wlaczony[static_cast<std::size_t>(k)];
    // A kind switched off gets a window that holds nothing.
    o.Od[k] = wlaczony ? kat - orb : HUGE_VAL;
    o.Do[k] = wlaczony ? kat + orb : -HUGE_VAL;
  }
  // Filled backwards so that NajnizszeOd[k] is the smallest start among kinds k..15, which lets
  // SzukajPoKolei stop once c lies below every remaining window.
  double najnizsze = o.Od[LiczbaRodzajowKatowych - 1];
  for (int k = LiczbaRodzajowKatowych - 1; k >= 0; --k) {
    najnizsze = std::min(najnizsze, o.Od[k]);
    o.NajnizszeOd[k] = najnizsze;
  }
  // A degree more on each side than the window needs: a kind listed in vain
  // costs one test, a kind missed would lose an aspect.
  o.RodzajeStopnia.fill(0);
  const int ostatni = static_cast<int>(o.RodzajeStopnia.size()) - 1;
  for (int k = 0; k < LiczbaRodzajowKatowych; ++k) {
    // A switched-off kind has Od +inf above Do -inf and marks no degree.
    if (!(o.Od[k] <= o.Do[k]))
      continue;
    // Example: the square with orb 7 spans 83..97 and marks entries 82..98. The clamps keep
    // indices within the table, and a start clamped to 181 or an end clamped to -1 makes the loop
    // empty.
    const int od = static_cast<int>(std::clamp(std::floor(o.Od[k]) - 1.0, 0.0, 181.0));
    const int dod = static_cast<int>(std::clamp(std::floor(o.Do[k]) + 1.0, -1.0, 180.0));
    for (int i = od; i <= dod && i <= ostatni; ++i)
      o.RodzajeStopnia[static_cast<std::size_t>(i)] |= static_cast<std::uint16_t>(1u << k);
  }
  return o;
}

namespace szczegoly {

TAspekt SzukajWsrodRodzajow(const TOknaAspektow& okna, unsigned rodzaje, double c,
                            double cPozniej) {
  // Clearing the lowest set bit each turn visits kinds from lowest up, so the first-kind-wins rule
  // of the full scan holds.
  for (unsigned m = rodzaje; m != 0; m &= m - 1) {
    const int k = std::countr_zero(m);
    if (okna.Od[k] <= c && c <= okna.Do[k])
      return AspektRodzaju(k, c, cPozniej);
  }
  return {};
}

TAspekt SzukajPoKolei(const TOknaAspektow& okna, double c, double cPozniej) {
  for (int k = 0; k < LiczbaRodzajowKatowych; ++k) {
    if (c < okna.NajnizszeOd[k]) // no later window can hold c
      break;
    if (okna.Od[k] <= c && c <= okna.Do[k])
      return AspektRodzaju(k, c, cPozniej);
  }
  return {};
}

} // namespace szczegoly

// Builds the windows on every call; for many pairs, prepare OknaAspektow once and use the other
// overload.
TAspekt SzukajAspektu(const TStanOrbow& orby, double c, double cPozniej) {
  return SzukajAspektu(OknaAspektow(orby), c, cPozniej);
}

} // namespace wykres
