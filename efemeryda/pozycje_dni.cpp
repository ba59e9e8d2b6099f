/*
 * Builds the daily table. KolumnyEfemerydy fixes the columns from the settings. DniEfemerydy walks
 * every day of every month in the range, puts each day's moment at the settings' UT hour, and asks
 * PozycjaKolumny for each column. That function takes the true node's backward motion from a
 * two-hour difference and every other column's from its series speed.
 */
#include "pozycje_dni.h"

#include "czas.h"
#include "czas_szeregow.h"
#include "efemeryda.h"
#include "katy.h"
#include "wezel_prawdziwy.h"

#include <cmath>

namespace efemeryda {

std::vector<TKolumnaEfemerydy> KolumnyEfemerydy(const TUstawieniaEfemerydy& u) {
  std::vector<TKolumnaEfemerydy> k;
  for (int p = 1; p <= 11; ++p)
    k.push_back(static_cast<TKolumnaEfemerydy>(p));
  if (u.WezelPrawdziwy)
    k.push_back(TKolumnaEfemerydy::WezelPrawdziwy);
  return k;
}

namespace {

double WezelPrawdziwyStopnie(double mjdSzeregow) {
  return obliczenia::NaStopnieZakres(
      obliczenia::WezelPrawdziwy(obliczenia::T2000ZMJD(mjdSzeregow)));
}

} // namespace

TPozycjaDnia PozycjaKolumny(TKolumnaEfemerydy k, double mjdUT, bool czasDynamiczny) {
  const double t = CzasSzeregow(mjdUT, czasDynamiczny);
  if (k == TKolumnaEfemerydy::WezelPrawdziwy) {
    // The true node swings back and forth within days: its direction from
    // its places an hour either side.
    constexpr double godzina = 1.0 / 24.0;
    const double przed = WezelPrawdziwyStopnie(t - godzina);
    const double po = WezelPrawdziwyStopnie(t + godzina);
    // std::remainder folds the two-hour change into [-180, 180], so a crossing of 0° reads right.
    // For example, before 0.1 and after 359.9 gives 359.8, which folds to -0.2, so the node is
    // retrograde.
    return {WezelPrawdziwyStopnie(t), std::remainder(po - przed, 360.0) < 0.0};
  }
  const obliczenia::TRuchDlugosci r = obliczenia::RuchDlugosci(static_cast<int>(k), t);
  return {r.Dlug, r.PredkoscDlug < 0.0};
}

std::vector<TDzienEfemerydy> DniEfemerydy(const TOkresMiesiecy& okres,
                                          const TUstawieniaEfemerydy& u) {
  const auto kolumny = KolumnyEfemerydy(u);
  std::vector<TDzienEfemerydy> dni;
  // Only operator< is used, so the loop runs while m is not after Do. An Od later than Do yields
  // no days.
  for (TMiesiac m = okres.Od; !(okres.Do < m); m = NastepnyMiesiac(m)) {
    const int ile = obliczenia::DniWMiesiacu(m.Rok, m.Miesiac);
    const double poczatek = MjdPoczatkuMiesiaca(m);
    for (int d = 1; d <= ile; ++d) {
      // Day d of the month is the month's starting MJD plus d - 1 days, plus the hour. For
      // example, day 3 at GodzinaUT 12 is poczatek + 2 + 0.5.
      TDzienEfemerydy dzien{{m.Rok, m.Miesiac, d}, poczatek + (d - 1) + u.GodzinaUT / 24.0, {}};
      for (const auto k : kolumny)
        dzien.Pozycje.push_back(PozycjaKolumny(k, dzien.Moment, u.CzasDynamiczny));
      dni.push_back(std::move(dzien));
    }
  }
  return dni;
}

} // namespace efemeryda
