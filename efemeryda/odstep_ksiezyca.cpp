/*
 * The Moon's lead over a given body, as a value in [0, 360) and its daily rate. Both longitudes
 * are taken at the same series time, and a negative difference is wrapped up by 360.
 */
#include "odstep_ksiezyca.h"

#include "czas_szeregow.h"
#include "efemeryda.h"

#include <cmath>

namespace efemeryda {

prognozy::TStanRuchu OdstepKsiezyca(int cialo, double mjdUT, bool czasDynamiczny) {
  constexpr int Ksiezyc = 2;
  const double t = CzasSzeregow(mjdUT, czasDynamiczny);
  const auto c = obliczenia::RuchDlugosci(cialo, t);
  const auto k = obliczenia::RuchDlugosci(Ksiezyc, t);
  double e = std::fmod(k.Dlug - c.Dlug, 360.0);
  if (e < 0.0)
    e += 360.0;
  return {e, k.PredkoscDlug - c.PredkoscDlug};
}

} // namespace efemeryda
