/*
 * Merges the period's events into one list ordered by moment. Sign ingresses and stations of
 * points 1..10 come from the transit search. Lunar phases come from FazyKsiezyca, each new or full
 * moon given its matching eclipse if one exists.
 */
#include "zdarzenia_nieba.h"

#include "efemeryda_silnika.h"
#include "zdarzenia_tranzytow.h"

#include <algorithm>
#include <cmath>

namespace efemeryda {

std::vector<TZdarzenieNieba> ZdarzeniaNieba(double od, double doMomentu,
                                            const TUstawieniaEfemerydy& u) {
  std::vector<TZdarzenieNieba> wynik;
  prognozy::TZapytanieTranzytow z;
  z.Od = od;
  z.Do = doMomentu;
  z.Planety = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  z.Znaki = true;
  z.Postoje = true;
  for (const prognozy::TZdarzenie& e :
       prognozy::SzukajZdarzen(z, prognozy::EfemerydaSilnika(u.CzasDynamiczny))) {
    TZdarzenieNieba n;
    n.Moment = e.Moment;
    n.Planeta = e.Planeta;
    n.Wsteczny = e.Wsteczny;
    if (e.Rodzaj == prognozy::TRodzajZdarzenia::Znak) {
      n.Rodzaj = TRodzajZdarzeniaNieba::Znak;
      n.Znak = e.Punkt;
    } else if (e.Rodzaj == prognozy::TRodzajZdarzenia::Postoj) {
      n.Rodzaj = TRodzajZdarzeniaNieba::Postoj;
    } else {
      // Kinds of transit event other than ingress or station are dropped.
      continue;
    }
    wynik.push_back(n);
  }
  // The eclipse search is widened by a day on either side. A phase near the edge of the range can
  // then still find its eclipse when greatest eclipse falls just outside [od, do].
  const std::vector<TZacmienie> zacmienia = Zacmienia(od - 1.0, doMomentu + 1.0, u.CzasDynamiczny);
  // Only phases of 0° and 180° can carry an eclipse: a solar one at new moon, a lunar one at full,
  // within half a day. If several match, the last one kept wins.
  for (const TFazaKsiezyca& f : FazyKsiezyca(od, doMomentu, u.CzasDynamiczny)) {
    TZdarzenieNieba n;
    n.Rodzaj = TRodzajZdarzeniaNieba::Faza;
    n.Moment = f.Moment;
    n.Planeta = 2;
    n.Kat = f.Kat;
    n.Dlug = f.Dlug;
    // Greatest eclipse lies within hours of its syzygy.
    for (const TZacmienie& e : zacmienia)
      if (f.Kat % 180 == 0 && e.Slonca == (f.Kat == 0) && std::fabs(e.Moment - f.Moment) < 0.5)
        n.Zacmienie = e;
    wynik.push_back(n);
  }
  // The stable sort keeps events with equal moments in insertion order, so transit events come
  // before phases.
  std::stable_sort(
      wynik.begin(), wynik.end(),
      [](const TZdarzenieNieba& a, const TZdarzenieNieba& b) { return a.Moment < b.Moment; });
  return wynik;
}

} // namespace efemeryda
