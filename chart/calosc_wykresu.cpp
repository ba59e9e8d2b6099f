/*
 * Gathers one chart's findings into TCaloscWykresu by calling each analysis in turn. The order
 * matters: the aspect counts feed the most-aspected and unaspected lists, and the dominant score
 * reads the angular planets, ruler, dispositors, dignities, aspect counts, singletons and stellia,
 * so all of those must be filled first.
 */
#include "calosc_wykresu.h"

#include "domy_wykresu.h"

namespace wykres {

TCaloscWykresu CaloscWykresu(const TWykresUrodz& w, const TUstawieniaObliczen& u,
                             const TUstawieniaCalosci& c) {
  TCaloscWykresu k;
  k.CzasZnany = CzasZnany(w);
  const TZnakiPlanet znaki = ZnakiPlanet(w);
  // Dignities, receptions, ruler and dispositors all read the same signs and the same
  // WladcyNowoczesni setting, so that setting changes them together.
  for (int p = 1; p <= LiczbaPlanetCalosci; ++p)
    k.Godnosci[p] = GodnosciPlanety(p, znaki[p], c.WladcyNowoczesni);
  k.Recepcje = RecepcjeWzajemne(znaki, c.WladcyNowoczesni);
  k.Wladca = WladcaWykresu(w, c.WladcyNowoczesni);
  k.Dyspozytorzy = Dyspozytorzy(znaki, c.WladcyNowoczesni);
  k.Rownowaga = RownowagaWykresu(w);
  k.Katowe = PlanetyKatowe(w, c.OrbKatowy);
  k.LiczbaAspektow = LiczbaAspektowPlanet(w);
  k.NajbardziejAspektowane = NajbardziejAspektowane(k.LiczbaAspektow);
  k.BezAspektow = BezAspektow(k.LiczbaAspektow);
  k.WynikiDominant = WynikiDominant({k.Katowe, k.Wladca, k.Dyspozytorzy, k.Godnosci,
                                     k.LiczbaAspektow, k.Rownowaga.Samotne, k.Rownowaga.Stellia});
  k.Dominujace = PlanetyDominujace(k.WynikiDominant);
  k.Uklady = UkladyWykresu(w, u, c);
  return k;
}

std::string_view PominieteBezGodziny() {
  return "Bez godziny urodzenia nie ma domów ani osi wykresu: analiza pomija władcę wykresu, "
         "planety kątowe, półkule i ćwiartki, planety samotne w półkuli i stellia w domach, "
         "a Ascendent nie liczy się w żywiołach i trybach.";
}

} // namespace wykres
