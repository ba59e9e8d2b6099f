#include "wykres_urodz.h"

#include "czas.h"

namespace wykres {

TWynik<TObliczonyWykresUrodz> ObliczWykresUrodzZPozycjami(const TDaneKosmotypuUrodz& dane,
                                                          TStanOrbow& orby) {
  TObliczonyWykresUrodz wynik;
  wynik.Moment = PrzygotujMoment(dane);
  UstawOrby(orby);
  auto pozycje = ObliczPozycjeCial(wynik.Moment);
  if (!pozycje)
    return pozycje.Blad();
  wynik.Pozycje = *pozycje;
  const TAnalizaWykresu analiza = AnalizujWykres(orby, wynik.Moment, wynik.Pozycje);
  wynik.Wykres =
      ZlozWykresUrodz(wynik.Pozycje, analiza, obliczenia::ObliczCzasGwiazdowy(wynik.Moment));
  return wynik;
}

TWynik<TWykresUrodz> ObliczWykresUrodz(const TDaneKosmotypuUrodz& dane, TStanOrbow& orby) {
  auto w = ObliczWykresUrodzZPozycjami(dane, orby);
  if (!w)
    return w.Blad();
  return std::move(w->Wykres);
}

TWynik<TWykresUrodz> ObliczWykresUrodz(const TDaneKosmotypuUrodz& dane) {
  TStanOrbow orby;
  return ObliczWykresUrodz(dane, orby);
}

} // namespace wykres
