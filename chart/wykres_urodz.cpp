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

TWynik<TObliczonyWykresUrodz> ObliczWykresUrodzZPozycjami(const TDaneKosmotypuUrodz& dane,
                                                          const TUstawieniaObliczen& ustawienia) {
  if (auto s = SprawdzUstawienia(ustawienia); !s)
    return s.Blad();
  TObliczonyWykresUrodz wynik;
  wynik.Moment = PrzygotujMoment(dane);
  wynik.Moment.CzasDynamiczny = ustawienia.CzasDynamiczny;
  wynik.Moment.WezelPrawdziwy = ustawienia.WezelPrawdziwy;
  auto pozycje = ObliczPozycjeCial(wynik.Moment, ustawienia.SystemDomow);
  if (!pozycje)
    return pozycje.Blad();
  wynik.Pozycje = *pozycje;
  const TAnalizaWykresu analiza =
      AnalizujWykres(OrbyUrodzZUstawien(ustawienia), wynik.Moment, wynik.Pozycje);
  wynik.Wykres =
      ZlozWykresUrodz(wynik.Pozycje, analiza, obliczenia::ObliczCzasGwiazdowy(wynik.Moment),
                      ustawienia.SystemDomow);
  return wynik;
}

TWynik<TWykresUrodz> ObliczWykresUrodz(const TDaneKosmotypuUrodz& dane,
                                       const TUstawieniaObliczen& ustawienia) {
  const auto przygotowane = PrzygotujUstawienia(ustawienia);
  if (!przygotowane)
    return przygotowane.Blad();
  return ObliczWykresUrodz(dane, *przygotowane);
}

TWynik<TPrzygotowaneUstawienia> PrzygotujUstawienia(const TUstawieniaObliczen& ustawienia) {
  if (auto s = SprawdzUstawienia(ustawienia); !s)
    return s.Blad();
  TPrzygotowaneUstawienia p;
  p.Ustawienia = ustawienia;
  p.Orby = OrbyUrodzZUstawien(ustawienia);
  p.Okna = OknaAspektow(p.Orby);
  return p;
}

TWynik<TWykresUrodz> ObliczWykresUrodz(const TDaneKosmotypuUrodz& dane,
                                       const TPrzygotowaneUstawienia& przygotowane) {
  TMomentUrodz moment = PrzygotujMoment(dane);
  moment.CzasDynamiczny = przygotowane.Ustawienia.CzasDynamiczny;
  moment.WezelPrawdziwy = przygotowane.Ustawienia.WezelPrawdziwy;
  // Only what the record reads: no later cusp, not every declination of the angles.
  const auto pozycje =
      ObliczPozycjeCial(moment, przygotowane.Ustawienia.SystemDomow, TZakresPozycji::DlaWykresu);
  if (!pozycje)
    return pozycje.Blad();
  return ZlozWykresUrodz(*pozycje, przygotowane.Orby, przygotowane.Okna, moment,
                         obliczenia::ObliczCzasGwiazdowy(moment),
                         przygotowane.Ustawienia.SystemDomow);
}

} // namespace wykres
