#include "analiza_wykresu.h"

#include <algorithm>
#include <cmath>

namespace wykres {

int ZnakDlugosci(double dlug) {
  if (!(dlug >= 0.0)) // also NaN
    return 1;
  const double znak = std::trunc(dlug / 30.0) + 1.0;
  return znak > 12.0 ? 12 : static_cast<int>(znak);
}

namespace {

// Points 1..12 into houses. A point on a cusp belongs to the house that
// begins there; a house whose end cusp is smaller than its start crosses
// 0° Aries.
// Where two houses hold a point (cusps out of order) the later one wins. The
// tests are combined without branches: which way they go is data, and a
// mispredicted branch costs more than the test.
void WyznaczDomy(const TPozycjeCial& poz, TAnalizaWykresu& w) {
  for (int p = 1; p <= 12; ++p) {
    const double l = poz.DlugEkl[p];
    int dom = 0;
    for (int h = 1; h <= 12; ++h) {
      const double od = poz.Domy[h];
      const double dod = poz.Domy[h == 12 ? 1 : h + 1];
      const bool poOd = od <= l, przedDo = l < dod;
      const bool w_domu = dod - od > 0.0 ? (poOd & przedDo) : (poOd | przedDo);
      dom = w_domu ? h : dom;
    }
    w.DomPunktu[p] = static_cast<std::uint8_t>(dom);
  }
}

// Folded into 0..180 with min, not a branch (the same value: 360 - c < c
// exactly when c > 180).
float OdlegloscF(float a, float b) {
  const float c = std::fabs(a - b);
  return std::min(c, 360.0f - c);
}

} // namespace

TAnalizaWykresu AnalizujWykres(const TStanOrbow& orby, const TMomentUrodz& moment,
                               const TPozycjeCial& poz) {
  return AnalizujWykres(orby, OknaAspektow(orby), moment, poz);
}

TAnalizaWykresu AnalizujWykres(const TStanOrbow& orby, const TOknaAspektow& okna,
                               const TMomentUrodz& moment, const TPozycjeCial& poz) {
  TAnalizaWykresu w{};
  for (int n = 1; n <= 16; ++n)
    w.ZnakPunktu[n] = static_cast<std::uint8_t>(ZnakDlugosci(poz.DlugEkl[n]));
  if (!moment.CzasNieznany) {
    for (int n = 1; n <= 12; ++n)
      w.ZnakDomu[n] = static_cast<std::uint8_t>(ZnakDlugosci(poz.Domy[n]));
    WyznaczDomy(poz, w);
  }

  // The pair scan works on single-precision copies, as the chart tables show them.
  float dl[17], dlp[17], de[17], dep[17];
  for (int n = 1; n <= 16; ++n) {
    dl[n] = static_cast<float>(poz.DlugEkl[n]);
    dlp[n] = static_cast<float>(poz.DlugEklPozniej[n]);
    de[n] = static_cast<float>(poz.Deklinacja[n]);
    dep[n] = static_cast<float>(poz.DeklinacjaPozniej[n]);
  }
  const int ostatni = moment.CzasNieznany ? 12 : 16;
  const double orbDeklinacji = orby.TablicaOrbow[OrbDeklinacji];
  int slot = 0;
  for (int a = 1; a <= 12; ++a) {
    for (int b = a + 1; b <= 16; ++b, ++slot) {
      if (b > ostatni)
        continue;
      const TAspekt aspekt =
          SzukajAspektuPary(okna, orby, DodatekPary(orby, a, b), OdlegloscF(dl[a], dl[b]),
                            OdlegloscF(dlp[a], dlp[b]));
      // Field by field: copied whole, the answer went through a temporary
      // stored in parts and read back in one piece, which stalls every pair.
      w.AspektyPar[slot].Rodzaj = aspekt.Rodzaj;
      w.AspektyPar[slot].Odchylenie = aspekt.Odchylenie;
      w.AspektyPar[slot].Zbliza = aspekt.Zbliza;
      const float p = std::fabs(std::fabs(de[a]) - std::fabs(de[b]));
      const float pp = std::fabs(std::fabs(dep[a]) - std::fabs(dep[b]));
      const bool taStrona = ((de[a] >= 0) & (de[b] >= 0)) | ((de[a] <= 0) & (de[b] <= 0));
      const bool wOrbie = p <= orbDeklinacji;
      // Chosen by arithmetic, not a branch: whether a pair is parallel is data
      // (the plain choice became a branch).
      static_assert(KontraParalela == Paralela + 1 && BrakAspektu == -1);
      const int rodzaj = Paralela + !taStrona;
      w.ParalelePar[slot].Rodzaj = rodzaj | (static_cast<int>(wOrbie) - 1);
      // p is finite and not negative: times 1 itself, times 0 gives +0.
      w.ParalelePar[slot].Odchylenie = static_cast<double>(p) * static_cast<double>(wOrbie);
      w.ParalelePar[slot].Zbliza = wOrbie & (p > pp);
    }
  }
  // The nodes are always exactly opposite: that is no aspect.
  const int wezly = SlotAnalizy(11, 12);
  w.AspektyPar[wezly] = {};
  w.ParalelePar[wezly] = {};
  return w;
}

} // namespace wykres
