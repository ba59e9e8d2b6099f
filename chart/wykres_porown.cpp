#include "wykres_porown.h"

#include <algorithm>
#include <array>

namespace wykres {

namespace {
// The failure of one person's chart, with the person named in front.
TBlad PrzyOsobie(const char* osoba, TBlad blad) {
  blad.Komunikat = osoba + blad.Komunikat;
  return blad;
}

// The natal assemblies of both persons (standard orbs or the user's settings).
template <class TUstawienia>
TWynik<std::array<TObliczonyWykresUrodz, 2>> ObaWykresy(const TDaneKosmotypuUrodz& osoba1,
                                                        const TDaneKosmotypuUrodz& osoba2,
                                                        TUstawienia& ustawienia) {
  auto w1 = ObliczWykresUrodzZPozycjami(osoba1, ustawienia);
  if (!w1)
    return PrzyOsobie("Osoba 1: ", w1.Blad());
  auto w2 = ObliczWykresUrodzZPozycjami(osoba2, ustawienia);
  if (!w2)
    return PrzyOsobie("Osoba 2: ", w2.Blad());
  return std::array{std::move(*w1), std::move(*w2)};
}
} // namespace

TWynik<TWykresPorown> ObliczWykresPorown(const TDaneKosmotypuUrodz& osoba1,
                                         const TDaneKosmotypuUrodz& osoba2, TStanOrbow& orby) {
  // The working records of the two natal assemblies serve the cross aspects as
  // well: computing them again would give the same values.
  const auto w = ObaWykresy(osoba1, osoba2, orby);
  if (!w)
    return w.Blad();
  const auto& [w1, w2] = *w;
  UstawOrby(orby);
  TWykresPorown wynik;
  wynik.Wykres1 = w1.Wykres;
  wynik.Wykres2 = w2.Wykres;
  wynik.AspektyPorown =
      WybierzAspektyPorown(ObliczAspektyPorown(orby, w1.Moment, w1.Pozycje, w2.Moment, w2.Pozycje));
  return wynik;
}

TWynik<TWykresPorown> ObliczWykresPorown(const TDaneKosmotypuUrodz& osoba1,
                                         const TDaneKosmotypuUrodz& osoba2) {
  TStanOrbow orby;
  return ObliczWykresPorown(osoba1, osoba2, orby);
}

TWynik<TWykresPorown> ObliczWykresPorown(const TDaneKosmotypuUrodz& osoba1,
                                         const TDaneKosmotypuUrodz& osoba2,
                                         const TUstawieniaObliczen& ustawienia) {
  const auto w = ObaWykresy(osoba1, osoba2, ustawienia);
  if (!w)
    return w.Blad();
  const auto& [w1, w2] = *w;
  // The cross aspects are looked for within the wider of the natal and the
  // comparison orb of each kind, then kept within the comparison orb, as the
  // 4° limit has always been applied.
  TStanOrbow orby = OrbyUrodzZUstawien(ustawienia);
  for (int k = 0; k < LiczbaRodzajowKatowych; ++k)
    orby.TablicaOrbow[k] = std::max(orby.TablicaOrbow[k], ustawienia.OrbyPorown[k]);
  TWykresPorown wynik;
  wynik.Wykres1 = w1.Wykres;
  wynik.Wykres2 = w2.Wykres;
  wynik.AspektyPorown =
      WybierzAspektyPorown(ObliczAspektyPorown(orby, w1.Moment, w1.Pozycje, w2.Moment, w2.Pozycje),
                           ustawienia.OrbyPorown, ustawienia.DodatekPunktu);
  return wynik;
}

} // namespace wykres
