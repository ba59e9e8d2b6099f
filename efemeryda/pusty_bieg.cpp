#include "pusty_bieg.h"

#include "efemeryda_silnika.h"
#include "odstep_ksiezyca.h"
#include "zdarzenia_tranzytow.h"

#include <algorithm>

namespace efemeryda {

namespace {

constexpr int Ksiezyc = 2;

// A period starting at od ends within two signs and a half; searched this far
// on either side of a range, the aspects and ingresses it needs are all there.
constexpr double ZapasDni = 6.0;

} // namespace

std::vector<TPustyBieg> OkresyPustegoBiegu(const std::vector<TAspektKsiezyca>& aspekty,
                                           const std::vector<double>& wejscia) {
  std::vector<TPustyBieg> okresy;
  for (double wejscie : wejscia) {
    // The last aspect before the ingress, one within a second of it included.
    const auto za =
        std::partition_point(aspekty.begin(), aspekty.end(), [wejscie](const TAspektKsiezyca& a) {
          return a.Moment < wejscie + prognozy::Sekunda;
        });
    if (za == aspekty.begin())
      continue;
    const TAspektKsiezyca& ostatni = *std::prev(za);
    if (wejscie - ostatni.Moment < prognozy::Sekunda)
      continue;
    if (!okresy.empty() && okresy.back().Od == ostatni.Moment)
      okresy.back().Do = wejscie; // a sign with no aspect: the period goes on
    else
      okresy.push_back({ostatni.Moment, wejscie, ostatni.Planeta, ostatni.Kat});
  }
  return okresy;
}

std::vector<TAspektKsiezyca> AspektyKsiezyca(double od, double doMomentu, bool czasDynamiczny) {
  std::vector<TAspektKsiezyca> aspekty;
  if (doMomentu < od)
    return aspekty;
  for (int cialo : {1, 3, 4, 5, 6, 7, 8, 9, 10}) {
    const prognozy::TPrzebieg przebieg = prognozy::ZbudujPrzebieg(
        [cialo, czasDynamiczny](double t) { return OdstepKsiezyca(cialo, t, czasDynamiczny); },
        od - KrokOdstepu, doMomentu + KrokOdstepu, KrokOdstepu);
    // The Moon ahead by 240°, 270°, 300° stands 120°, 90°, 60° behind.
    for (int odstep : {0, 60, 90, 120, 180, 240, 270, 300})
      for (double t : prognozy::Przejscia(przebieg, odstep, od, doMomentu))
        aspekty.push_back({t, cialo, odstep <= 180 ? odstep : 360 - odstep});
  }
  std::sort(aspekty.begin(), aspekty.end(),
            [](const TAspektKsiezyca& a, const TAspektKsiezyca& b) { return a.Moment < b.Moment; });
  return aspekty;
}

std::vector<TPustyBieg> PustyBiegKsiezyca(double od, double doMomentu, bool czasDynamiczny) {
  if (doMomentu < od)
    return {};
  prognozy::TZapytanieTranzytow z;
  z.Od = od - ZapasDni;
  z.Do = doMomentu + ZapasDni;
  z.Planety = {Ksiezyc};
  z.Znaki = true;
  z.Postoje = false;
  std::vector<double> wejscia;
  for (const prognozy::TZdarzenie& e :
       prognozy::SzukajZdarzen(z, prognozy::EfemerydaSilnika(czasDynamiczny)))
    if (e.Rodzaj == prognozy::TRodzajZdarzenia::Znak)
      wejscia.push_back(e.Moment);
  std::vector<TPustyBieg> okresy =
      OkresyPustegoBiegu(AspektyKsiezyca(z.Od, z.Do, czasDynamiczny), wejscia);
  std::erase_if(okresy, [&](const TPustyBieg& p) { return p.Od < od || p.Od >= doMomentu; });
  return okresy;
}

} // namespace efemeryda
