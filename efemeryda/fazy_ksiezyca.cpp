/*
 * Finds the Moon's phases. It samples the Moon-minus-Sun elongation a day apart into a track, asks
 * the forecasts' crossing search where that track passes 0°, 90°, 180° and 270°, and records each
 * crossing with the Moon's longitude then. Both series are evaluated at the series time, which is
 * UT plus ΔT when dynamic time is on.
 */
#include "fazy_ksiezyca.h"

#include "czas_szeregow.h"
#include "efemeryda.h"
#include "przebieg_ciala.h"

#include <algorithm>
#include <cmath>

namespace efemeryda {

namespace {

constexpr int Slonce = 1, Ksiezyc = 2;

// The Moon's elongation from the Sun (degrees [0, 360)) and its rate: 11° to
// 15° a day, never backwards.
prognozy::TStanRuchu Elongacja(double mjdUT, bool czasDynamiczny) {
  const double t = CzasSzeregow(mjdUT, czasDynamiczny);
  const auto s = obliczenia::RuchDlugosci(Slonce, t);
  const auto k = obliczenia::RuchDlugosci(Ksiezyc, t);
  // fmod keeps the sign of its argument, so negative differences are shifted up into [0, 360).
  double e = std::fmod(k.Dlug - s.Dlug, 360.0);
  if (e < 0.0)
    e += 360.0;
  return {e, k.PredkoscDlug - s.PredkoscDlug};
}

// Samples a day apart: the elongation gains at most 15° between two.
constexpr double KrokProbek = 1.0;

} // namespace

std::vector<TFazaKsiezyca> FazyKsiezyca(double od, double doMomentu, bool czasDynamiczny,
                                        bool tylkoNowIPelnia) {
  std::vector<TFazaKsiezyca> fazy;
  // A reversed interval yields no phases.
  if (doMomentu < od)
    return fazy;
  // The track reaches a day past each end so that a crossing near either boundary still lies
  // between two samples.
  const prognozy::TPrzebieg przebieg =
      prognozy::ZbudujPrzebieg([czasDynamiczny](double t) { return Elongacja(t, czasDynamiczny); },
                               od - KrokProbek, doMomentu + KrokProbek, KrokProbek);
  for (int kat = 0; kat < 360; kat += 90) {
    // With tylkoNowIPelnia only 0 and 180 pass.
    if (tylkoNowIPelnia && kat % 180 != 0)
      continue;
    for (double t : prognozy::Przejscia(przebieg, kat, od, doMomentu)) {
      const double dlug = obliczenia::RuchDlugosci(Ksiezyc, CzasSzeregow(t, czasDynamiczny)).Dlug;
      fazy.push_back({t, kat, dlug});
    }
  }
  // Crossings are collected angle by angle, so they are sorted into time order here.
  std::sort(fazy.begin(), fazy.end(),
            [](const TFazaKsiezyca& a, const TFazaKsiezyca& b) { return a.Moment < b.Moment; });
  return fazy;
}

} // namespace efemeryda
