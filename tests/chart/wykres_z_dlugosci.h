#pragma once
// A chart record made from longitudes alone, for the analysis of the whole
// chart: the planets' signs, equal houses from the Ascendant (none without
// one) and the aspects of the standard orbs, as the assembly would hold them.
#include "analiza_wykresu.h"
#include "aspekty.h"
#include "rekordy_wykresu.h"

#include <array>
#include <cmath>
#include <optional>

namespace testy_calosci {

inline wykres::TPozycjaWZnaku PozycjaDlugosci(double dlug) {
  const int znak = wykres::ZnakDlugosci(dlug);
  return {znak, dlug - 30.0 * (znak - 1)};
}

// dlug[0] is the Sun … dlug[9] Pluto; the node at `wezel`; with `asc` the
// Midheaven at `mc` (default: 270° from the Ascendant, the tenth cusp).
inline wykres::TWykresUrodz WykresZDlugosci(const std::array<double, 10>& dlug,
                                            std::optional<double> asc = std::nullopt,
                                            std::optional<double> mc = std::nullopt,
                                            double wezel = 0.5) {
  using namespace wykres;
  TWykresUrodz w;
  for (int p = 1; p <= 10; ++p)
    w.DlugEkl[p] = dlug[static_cast<std::size_t>(p - 1)];
  w.DlugEkl[11] = wezel;
  w.DlugEkl[12] = std::fmod(wezel + 180.0, 360.0);
  for (int p = 1; p <= 12; ++p)
    w.PozycjaPunktu[p] = PozycjaDlugosci(w.DlugEkl[p]);
  if (asc) {
    w.Ascendent = *asc;
    w.MC = mc ? *mc : std::fmod(*asc + 270.0, 360.0);
    w.PozycjaAsc = PozycjaDlugosci(w.Ascendent);
    w.PozycjaMC = PozycjaDlugosci(w.MC);
    for (int h = 1; h <= 12; ++h)
      w.PozycjaDomu[h] = PozycjaDlugosci(std::fmod(*asc + 30.0 * (h - 1), 360.0));
    for (int h = 1; h <= 6; ++h)
      w.Wierzcholek[h] = std::fmod(*asc + 30.0 * (h - 1), 360.0);
    w.SystemDomow = 'E';
    for (int p = 1; p <= 12; ++p)
      w.DomPunktu[p] = static_cast<int>(std::fmod(w.DlugEkl[p] - *asc + 360.0, 360.0) / 30.0) + 1;
  }
  const TStanOrbow orby = OrbyDomyslne();
  for (int s = 1; s <= LiczbaSlotowWykresu; ++s) {
    const TParaPunktow para = ParaSlotuWykresu(s);
    if (para.B > 12 && !asc)
      continue;
    const auto dl = [&](int p) { return p == 13 ? w.Ascendent : p == 15 ? w.MC : w.DlugEkl[p]; };
    const double c = OdlegloscKatowa(dl(para.A), dl(para.B));
    w.Aspekty[s] = SzukajAspektu(orby, c, c);
  }
  return w;
}

} // namespace testy_calosci
