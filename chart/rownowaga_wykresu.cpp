/*
 * Weighs a chart's points into groups (elements, modes, hemispheres, quadrants) through one
 * routine that takes a group function, then flags each group's excess or lack against an even
 * share. Lone planets are found by counting planets per group, and stellia by scanning signs and
 * houses. RownowagaWykresu gathers all of it; without a birth time the Ascendant drops out of
 * elements and modes, and the angle-based divisions and house stellia are left out.
 */
#include "rownowaga_wykresu.h"

#include "domy_wykresu.h"

#include <cmath>

namespace wykres {

namespace {

constexpr int PierwszaPlaneta = 1, OstatniaPlaneta = 10;

// fmod keeps the sign of its first argument, so negatives are shifted up: −30 becomes 330.
double Zloz360(double x) {
  x = std::fmod(x, 360.0);
  return x < 0.0 ? x + 360.0 : x;
}

// The hemisphere of a planet on each axis: upper or lower, eastern or western.
struct TPolkule {
  int GornaDolna;
  int WschodniaZachodnia;
};
// Quadrants 3 and 4 are the upper half, 1 and 4 the eastern one.
TPolkule PolkulePlanety(const TWykresUrodz& w, int p) {
  const int c = CwiartkaDlugosci(w.DlugEkl[p], w.Ascendent, w.MC);
  return {c >= 3 ? PolkulaGorna : PolkulaDolna,
          c == 1 || c == 4 ? PolkulaWschodnia : PolkulaZachodnia};
}

// grupa must return 0..grup−1 for each point it is given, as its result indexes wagi directly.
template <typename F> TRozklad RozkladPunktow(int grup, bool zAscendentem, F grupa) {
  std::vector<int> wagi(static_cast<std::size_t>(grup), 0);
  for (int p = PierwszaPlaneta; p <= OstatniaPlaneta; ++p)
    wagi[static_cast<std::size_t>(grupa(p))] += WagaPunktu(p);
  if (zAscendentem)
    wagi[static_cast<std::size_t>(grupa(obliczenia::Ascendent))] +=
        WagaPunktu(obliczenia::Ascendent);
  return Rozklad(std::move(wagi));
}

// PozycjaPunktu holds points 1..12 only, so the Ascendant's sign comes from its own field.
int ZnakPunktu(const TWykresUrodz& w, int p) {
  return p == obliczenia::Ascendent ? w.PozycjaAsc.Znak : w.PozycjaPunktu[p].Znak;
}

} // namespace

int WagaPunktu(int punkt) {
  switch (punkt) {
  case obliczenia::Slonce:
  case obliczenia::Ksiezyc:
  case obliczenia::Ascendent:
    return 3;
  case obliczenia::Merkury:
  case obliczenia::Wenus:
  case obliczenia::Mars:
    return 2;
  default:
    return punkt >= obliczenia::Jowisz && punkt <= obliczenia::Pluton ? 1 : 0;
  }
}

// Signs cycle through the elements every four: Aries 1 gives 0 (fire), Taurus 2 gives 1 (earth),
// Leo 5 again 0.
int ZywiolZnaku(int znak) {
  return (znak - 1) % 4;
}

// Every third sign shares a mode: Cancer 4 gives 0 (cardinal), Leo 5 gives 1 (fixed).
int TrybZnaku(int znak) {
  return (znak - 1) % 3;
}

std::string_view NazwaZywiolu(int zywiol) {
  static constexpr std::string_view Nazwy[] = {"ogien", "ziemia", "powietrze", "woda"};
  return zywiol >= 0 && zywiol < 4 ? Nazwy[zywiol] : std::string_view{};
}

std::string_view NazwaTrybu(int tryb) {
  static constexpr std::string_view Nazwy[] = {"kardynalny", "staly", "zmienny"};
  return tryb >= 0 && tryb < 3 ? Nazwy[tryb] : std::string_view{};
}

std::string_view NazwaPolkuli(int polkula) {
  static constexpr std::string_view Nazwy[] = {"gorna", "dolna", "wschodnia", "zachodnia"};
  return polkula >= 0 && polkula < 4 ? Nazwy[polkula] : std::string_view{};
}

std::string_view NazwaCwiartki(int cwiartka) {
  static constexpr std::string_view Nazwy[] = {"I", "II", "III", "IV"};
  return cwiartka >= 1 && cwiartka <= 4 ? Nazwy[cwiartka - 1] : std::string_view{};
}

// With the Ascendant at 0 and the Midheaven at 270, longitude 100 is 100 past the Ascendant
// (lower) but 190 past the Midheaven (western), so quadrant 2.
int CwiartkaDlugosci(double dlugosc, double asc, double mc) {
  // Below the horizon: the half from the Ascendant on to the Descendant;
  // east of the meridian: the half from the Midheaven on to the IC. Where
  // the Midheaven lies where it should (above the horizon), these are the
  // quadrants between the angles.
  const bool dolna = Zloz360(dlugosc - asc) < 180.0;
  const bool wschodnia = Zloz360(dlugosc - mc) < 180.0;
  if (dolna)
    return wschodnia ? 1 : 2;
  return wschodnia ? 4 : 3;
}

// Both tests need a positive sum, so all-zero weights flag nothing; the products are taken in long
// long.
TRozklad Rozklad(std::vector<int> wagi) {
  TRozklad r;
  for (int x : wagi)
    r.Suma += x;
  const long long n = static_cast<long long>(wagi.size());
  for (std::size_t i = 0; i < wagi.size(); ++i) {
    // w·n ≥ 1.6·S and w·n ≤ 0.4·S, in whole numbers.
    const long long w5n = 5LL * wagi[i] * n;
    if (r.Suma > 0 && w5n >= 8LL * r.Suma)
      r.Nadmiar.push_back(static_cast<int>(i));
    if (r.Suma > 0 && w5n <= 2LL * r.Suma)
      r.Brak.push_back(static_cast<int>(i));
  }
  r.Wagi = std::move(wagi);
  return r;
}

TRozklad ZywiolyWykresu(const TWykresUrodz& w) {
  return RozkladPunktow(4, CzasZnany(w), [&](int p) { return ZywiolZnaku(ZnakPunktu(w, p)); });
}

TRozklad TrybyWykresu(const TWykresUrodz& w) {
  return RozkladPunktow(3, CzasZnany(w), [&](int p) { return TrybZnaku(ZnakPunktu(w, p)); });
}

std::optional<TRozklad> PolkuleGornaDolna(const TWykresUrodz& w) {
  if (!CzasZnany(w))
    return std::nullopt;
  return RozkladPunktow(2, false, [&](int p) { return PolkulePlanety(w, p).GornaDolna; });
}

std::optional<TRozklad> PolkuleWschodniaZachodnia(const TWykresUrodz& w) {
  if (!CzasZnany(w))
    return std::nullopt;
  // Subtracting PolkulaWschodnia maps eastern 2 and western 3 to the indices 0 and 1.
  return RozkladPunktow(
      2, false, [&](int p) { return PolkulePlanety(w, p).WschodniaZachodnia - PolkulaWschodnia; });
}

std::optional<TRozklad> CwiartkiWykresu(const TWykresUrodz& w) {
  if (!CzasZnany(w))
    return std::nullopt;
  // Quadrants 1..4 become indices 0..3.
  return RozkladPunktow(
      4, false, [&](int p) { return CwiartkaDlugosci(w.DlugEkl[p], w.Ascendent, w.MC) - 1; });
}

std::vector<TSamotna> SamotnePlanety(const TWykresUrodz& w) {
  std::vector<TSamotna> s;
  // One planet of ten in a group: found by counting each group's planets.
  const auto samotne = [&](int grup, TRodzajSamotnosci rodzaj, auto grupa) {
    for (int g = 0; g < grup; ++g) {
      int ile = 0, ktora = 0;
      for (int p = PierwszaPlaneta; p <= OstatniaPlaneta; ++p)
        if (grupa(p) == g) {
          ++ile;
          ktora = p;
        }
      if (ile == 1)
        s.push_back({ktora, rodzaj, g});
    }
  };
  if (CzasZnany(w)) {
    samotne(2, TRodzajSamotnosci::Polkula, [&](int p) { return PolkulePlanety(w, p).GornaDolna; });
    // Counting over four groups keeps Grupa in the hemisphere numbering: eastern 2 and western 3
    // are the only values that occur, so groups 0 and 1 find no planet.
    samotne(4, TRodzajSamotnosci::Polkula, [&](int p) {
      const int h = PolkulePlanety(w, p).WschodniaZachodnia;
      return h >= PolkulaWschodnia ? h : -1;
    });
  }
  // Elements need no birth time, so these come last whatever the time.
  samotne(4, TRodzajSamotnosci::Zywiol,
          [&](int p) { return ZywiolZnaku(w.PozycjaPunktu[p].Znak); });
  return s;
}

// Signs are scanned before houses, each ascending, and planets join in numeric order; the same
// planets can make one stellium by sign and another by house.
std::vector<TStelliumZnaku> StelliaWykresu(const TWykresUrodz& w) {
  std::vector<TStelliumZnaku> s;
  for (int znak = 1; znak <= 12; ++znak) {
    TStelliumZnaku st{znak, 0, {}};
    for (int p = PierwszaPlaneta; p <= OstatniaPlaneta; ++p)
      if (w.PozycjaPunktu[p].Znak == znak)
        st.Planety.push_back(p);
    if (st.Planety.size() >= 3)
      s.push_back(std::move(st));
  }
  if (CzasZnany(w))
    for (int dom = 1; dom <= 12; ++dom) {
      TStelliumZnaku st{0, dom, {}};
      for (int p = PierwszaPlaneta; p <= OstatniaPlaneta; ++p)
        if (w.DomPunktu[p] == dom)
          st.Planety.push_back(p);
      if (st.Planety.size() >= 3)
        s.push_back(std::move(st));
    }
  return s;
}

// The braces follow TRownowaga's field order.
TRownowaga RownowagaWykresu(const TWykresUrodz& w) {
  return {ZywiolyWykresu(w),  TrybyWykresu(w),   PolkuleGornaDolna(w), PolkuleWschodniaZachodnia(w),
          CwiartkiWykresu(w), SamotnePlanety(w), StelliaWykresu(w)};
}

} // namespace wykres
