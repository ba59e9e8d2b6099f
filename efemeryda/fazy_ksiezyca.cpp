#include "fazy_ksiezyca.h"

#include "czas_szeregow.h"
#include "efemeryda.h"
#include "odstep_ksiezyca.h"

#include <algorithm>
#include <cmath>

namespace efemeryda {

namespace {

constexpr int Slonce = 1, Ksiezyc = 2;

} // namespace

std::vector<TFazaKsiezyca> FazyKsiezyca(double od, double doMomentu, bool czasDynamiczny,
                                        bool tylkoNowIPelnia) {
  std::vector<TFazaKsiezyca> fazy;
  if (doMomentu < od)
    return fazy;
  const prognozy::TPrzebieg przebieg = prognozy::ZbudujPrzebieg(
      [czasDynamiczny](double t) { return OdstepKsiezyca(Slonce, t, czasDynamiczny); },
      od - KrokOdstepu, doMomentu + KrokOdstepu, KrokOdstepu);
  for (int kat = 0; kat < 360; kat += 90) {
    if (tylkoNowIPelnia && kat % 180 != 0)
      continue;
    for (double t : prognozy::Przejscia(przebieg, kat, od, doMomentu)) {
      const double dlug = obliczenia::RuchDlugosci(Ksiezyc, CzasSzeregow(t, czasDynamiczny)).Dlug;
      fazy.push_back({t, kat, dlug});
    }
  }
  std::sort(fazy.begin(), fazy.end(),
            [](const TFazaKsiezyca& a, const TFazaKsiezyca& b) { return a.Moment < b.Moment; });
  return fazy;
}

} // namespace efemeryda
