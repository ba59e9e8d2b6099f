#include "domy.h"
#include "pozycje.h"
#include "wykres_urodz.h"

#include <cmath>

namespace wykres {

namespace {
bool CzySkonczone(const TPozycjeCial& p) {
  for (int n = 1; n <= 16; ++n)
    for (double x :
         {p.DlugEkl[n], p.DlugEklPozniej[n], p.SzerEkl[n], p.Deklinacja[n], p.DeklinacjaPozniej[n]})
      if (!std::isfinite(x))
        return false;
  for (int h = 1; h <= 12; ++h)
    if (!std::isfinite(p.Domy[h]) || !std::isfinite(p.DomyPozniej[h]))
      return false;
  return true;
}
} // namespace

TWynik<TPozycjeCial> ObliczPozycjeCial(const TMomentUrodz& moment, char systemDomow,
                                       TZakresPozycji zakres) {
  const bool dlaWykresu = zakres == TZakresPozycji::DlaWykresu;
  TPozycjeCial p;
  // The houses come first: the positions step derives the declinations of the
  // four angles from their longitudes.
  const auto domyPozniej =
      dlaWykresu ? obliczenia::TDomyPozniej::TylkoOsie : obliczenia::TDomyPozniej::Wszystkie;
  if (auto domy = obliczenia::ObliczDomy(moment, p, systemDomow, domyPozniej); !domy)
    return domy.Blad();
  obliczenia::ObliczPozycje(moment, p, obliczenia::TZrodloPozycji::Efemeryda,
                            dlaWykresu ? obliczenia::TKatyWRekordzie::DlaWykresu
                                       : obliczenia::TKatyWRekordzie::Wszystkie);
  // A chart with a NaN in it would be drawn as garbage: refuse it instead.
  if (!CzySkonczone(p))
    return kosmotyp::Blad(TRodzajBledu::BledneDane,
                          "Nie udało się obliczyć wykresu dla tych danych.");
  return p;
}

} // namespace wykres
