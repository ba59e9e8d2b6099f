#include "wykres_urodz.h"

namespace wykres {

namespace {
TPozycjaWZnaku PozycjaWZnaku(double dlug, int znak) {
  if (znak < 1) // houses unknown
    return {};
  return {znak, dlug - 30.0 * (znak - 1)};
}
} // namespace

TWykresUrodz ZlozWykresUrodz(const TPozycjeCial& poz, const TAnalizaWykresu& analiza,
                             const obliczenia::TCzasZegarowy& czasGwiazdowy, char systemDomow) {
  TWykresUrodz w;
  w.SystemDomow = systemDomow;
  for (int n = 1; n <= 12; ++n) {
    w.DlugEkl[n] = poz.DlugEkl[n];
    w.PozycjaPunktu[n] = PozycjaWZnaku(poz.DlugEkl[n], analiza.ZnakPunktu[n]);
    w.Retro[n] = poz.Retro[n];
    w.DomPunktu[n] = analiza.DomPunktu[n];
  }
  for (int n = 1; n <= 14; ++n)
    w.Deklinacja[n] = poz.Deklinacja[n];
  for (int n = 1; n <= 6; ++n)
    w.Wierzcholek[n] = poz.Domy[n];
  for (int n = 1; n <= 12; ++n)
    w.PozycjaDomu[n] = PozycjaWZnaku(poz.Domy[n], analiza.ZnakDomu[n]);
  w.Ascendent = poz.DlugEkl[obliczenia::Ascendent];
  w.MC = poz.DlugEkl[obliczenia::MC];
  const bool znaneDomy = analiza.ZnakDomu[1] != 0;
  w.PozycjaAsc =
      PozycjaWZnaku(w.Ascendent, znaneDomy ? analiza.ZnakPunktu[obliczenia::Ascendent] : 0);
  w.PozycjaMC = PozycjaWZnaku(w.MC, znaneDomy ? analiza.ZnakPunktu[obliczenia::MC] : 0);
  // The analysis slots run over the pairs a < b row by row (SlotAnalizy).
  int k = 1, s = 0;
  for (int a = 1; a <= 12; ++a)
    for (int b = a + 1; b <= 16; ++b, ++s) {
      if (b == 14 || b == 16)
        continue;
      w.Aspekty[k] = analiza.AspektyPar[s];
      w.Paralele[k] = analiza.ParalelePar[s];
      ++k;
    }
  w.CzasGwiazdowy =
      obliczenia::ZakodujDateCzas({1899, 12, 30}, {czasGwiazdowy.Godzina, czasGwiazdowy.Minuta});
  return w;
}

} // namespace wykres
