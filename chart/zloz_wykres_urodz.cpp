#include "wykres_urodz.h"

namespace wykres {

namespace {
TPozycjaWZnaku PozycjaWZnaku(double dlug, int znak) {
  if (znak < 1) // houses unknown
    return {};
  return {znak, dlug - 30.0 * (znak - 1)};
}

// Everything of the record but the aspects and parallels.
TWykresUrodz ZlozPozycje(const TPozycjeCial& poz, const TTablicaOd1<std::uint8_t, 16>& znakPunktu,
                         const TTablicaOd1<std::uint8_t, 12>& domPunktu,
                         const TTablicaOd1<std::uint8_t, 12>& znakDomu,
                         const obliczenia::TCzasZegarowy& czasGwiazdowy, char systemDomow) {
  TWykresUrodz w;
  w.SystemDomow = systemDomow;
  for (int n = 1; n <= 12; ++n) {
    w.DlugEkl[n] = poz.DlugEkl[n];
    w.PozycjaPunktu[n] = PozycjaWZnaku(poz.DlugEkl[n], znakPunktu[n]);
    w.Retro[n] = poz.Retro[n];
    w.DomPunktu[n] = domPunktu[n];
  }
  for (int n = 1; n <= 14; ++n)
    w.Deklinacja[n] = poz.Deklinacja[n];
  for (int n = 1; n <= 6; ++n)
    w.Wierzcholek[n] = poz.Domy[n];
  for (int n = 1; n <= 12; ++n)
    w.PozycjaDomu[n] = PozycjaWZnaku(poz.Domy[n], znakDomu[n]);
  w.Ascendent = poz.DlugEkl[obliczenia::Ascendent];
  w.MC = poz.DlugEkl[obliczenia::MC];
  const bool znaneDomy = znakDomu[1] != 0;
  w.PozycjaAsc = PozycjaWZnaku(w.Ascendent, znaneDomy ? znakPunktu[obliczenia::Ascendent] : 0);
  w.PozycjaMC = PozycjaWZnaku(w.MC, znaneDomy ? znakPunktu[obliczenia::MC] : 0);
  w.CzasGwiazdowy =
      obliczenia::ZakodujDateCzas({1899, 12, 30}, {czasGwiazdowy.Godzina, czasGwiazdowy.Minuta});
  return w;
}
} // namespace

TWykresUrodz ZlozWykresUrodz(const TPozycjeCial& poz, const TAnalizaWykresu& analiza,
                             const obliczenia::TCzasZegarowy& czasGwiazdowy, char systemDomow) {
  TWykresUrodz w = ZlozPozycje(poz, analiza.ZnakPunktu, analiza.DomPunktu, analiza.ZnakDomu,
                               czasGwiazdowy, systemDomow);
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
  return w;
}

TWykresUrodz ZlozWykresUrodz(const TPozycjeCial& poz, const TStanOrbow& orby,
                             const TOknaAspektow& okna, const TMomentUrodz& moment,
                             const obliczenia::TCzasZegarowy& czasGwiazdowy, char systemDomow) {
  const TZnakiIDomy z = ZnakiIDomy(moment, poz);
  TWykresUrodz w =
      ZlozPozycje(poz, z.ZnakPunktu, z.DomPunktu, z.ZnakDomu, czasGwiazdowy, systemDomow);
  AspektyWykresu(orby, okna, moment, poz, w.Aspekty, w.Paralele);
  return w;
}

} // namespace wykres
