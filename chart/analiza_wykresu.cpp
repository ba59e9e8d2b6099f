#include "analiza_wykresu.h"

#include <algorithm>
#include <bit>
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
// mispredicted branch costs more than the test. Each house holding the point
// sets its bit, the highest bit is the house; two houses are tested at once.
void WyznaczDomy(const TPozycjeCial& poz, TZnakiIDomy& w) {
  using TDwie = double __attribute__((vector_size(16)));
  using TDwieMaski = long long __attribute__((vector_size(16)));
  TDwie od[6], dod[6];
  TDwieMaski przez0[6]; // the house crosses 0° Aries (or its cusps are out of order)
  for (int h = 0; h < 12; ++h) {
    od[h / 2][h % 2] = poz.Domy[h + 1];
    dod[h / 2][h % 2] = poz.Domy[h == 11 ? 1 : h + 2];
  }
  for (int j = 0; j < 6; ++j)
    przez0[j] = ~(dod[j] - od[j] > 0.0);
  for (int p = 1; p <= 12; ++p) {
    const double l = poz.DlugEkl[p];
    const TDwie punkt = {l, l};
    unsigned domy = 0;
#pragma GCC unroll 6
    for (int j = 0; j < 6; ++j) {
      const TDwieMaski poOd = od[j] <= punkt, przedDo = punkt < dod[j];
      const TDwieMaski w_domu = (poOd & przedDo) | (przez0[j] & (poOd | przedDo));
      domy |= static_cast<unsigned>(w_domu[0] & 1) << (2 * j);
      domy |= static_cast<unsigned>(w_domu[1] & 1) << (2 * j + 1);
    }
    w.DomPunktu[p] = static_cast<std::uint8_t>(std::bit_width(domy));
  }
}

// Folded into 0..180 with min, not a branch (the same value: 360 - c < c
// exactly when c > 180).
float OdlegloscF(float a, float b) {
  const float c = std::fabs(a - b);
  return std::min(c, 360.0f - c);
}

// One pair's aspect and parallel. The scan works on single-precision copies
// of the positions, as the chart tables show them.
class TSkanPar {
public:
  TSkanPar(const TStanOrbow& orby, const TOknaAspektow& okna, const TPozycjeCial& poz)
      : Orby_(orby), Okna_(okna), OrbDeklinacji_(orby.TablicaOrbow[OrbDeklinacji]) {
    for (int n = 1; n <= 16; ++n) {
      Dl_[n] = static_cast<float>(poz.DlugEkl[n]);
      Dlp_[n] = static_cast<float>(poz.DlugEklPozniej[n]);
      De_[n] = static_cast<float>(poz.Deklinacja[n]);
      Dep_[n] = static_cast<float>(poz.DeklinacjaPozniej[n]);
    }
  }

  [[gnu::always_inline]] void Para(int a, int b, TAspekt& aspekt, TAspekt& paralela) const {
    const TAspekt k = SzukajAspektuPary(Okna_, Orby_, DodatekPary(Orby_, a, b),
                                        OdlegloscF(Dl_[a], Dl_[b]), OdlegloscF(Dlp_[a], Dlp_[b]));
    // Field by field: copied whole, the answer went through a temporary
    // stored in parts and read back in one piece, which stalls every pair.
    aspekt.Rodzaj = k.Rodzaj;
    aspekt.Odchylenie = k.Odchylenie;
    aspekt.Zbliza = k.Zbliza;
    const float p = std::fabs(std::fabs(De_[a]) - std::fabs(De_[b]));
    const float pp = std::fabs(std::fabs(Dep_[a]) - std::fabs(Dep_[b]));
    const bool taStrona = ((De_[a] >= 0) & (De_[b] >= 0)) | ((De_[a] <= 0) & (De_[b] <= 0));
    const bool wOrbie = p <= OrbDeklinacji_;
    // Chosen by arithmetic, not a branch: whether a pair is parallel is data
    // (the plain choice became a branch).
    static_assert(KontraParalela == Paralela + 1 && BrakAspektu == -1);
    const int rodzaj = Paralela + !taStrona;
    paralela.Rodzaj = rodzaj | (static_cast<int>(wOrbie) - 1);
    // p is finite and not negative: times 1 itself, times 0 gives +0.
    paralela.Odchylenie = static_cast<double>(p) * static_cast<double>(wOrbie);
    paralela.Zbliza = wOrbie & (p > pp);
  }

private:
  const TStanOrbow& Orby_;
  const TOknaAspektow& Okna_;
  double OrbDeklinacji_;
  float Dl_[17], Dlp_[17], De_[17], Dep_[17];
};

} // namespace

TZnakiIDomy ZnakiIDomy(const TMomentUrodz& moment, const TPozycjeCial& poz) {
  TZnakiIDomy w{};
  for (int n = 1; n <= 16; ++n)
    w.ZnakPunktu[n] = static_cast<std::uint8_t>(ZnakDlugosci(poz.DlugEkl[n]));
  if (!moment.CzasNieznany) {
    for (int n = 1; n <= 12; ++n)
      w.ZnakDomu[n] = static_cast<std::uint8_t>(ZnakDlugosci(poz.Domy[n]));
    WyznaczDomy(poz, w);
  }
  return w;
}

TAnalizaWykresu AnalizujWykres(const TStanOrbow& orby, const TMomentUrodz& moment,
                               const TPozycjeCial& poz) {
  return AnalizujWykres(orby, OknaAspektow(orby), moment, poz);
}

TAnalizaWykresu AnalizujWykres(const TStanOrbow& orby, const TOknaAspektow& okna,
                               const TMomentUrodz& moment, const TPozycjeCial& poz) {
  TAnalizaWykresu w{};
  const TZnakiIDomy z = ZnakiIDomy(moment, poz);
  w.ZnakPunktu = z.ZnakPunktu;
  w.DomPunktu = z.DomPunktu;
  w.ZnakDomu = z.ZnakDomu;
  const TSkanPar skan(orby, okna, poz);
  const int ostatni = moment.CzasNieznany ? 12 : 16;
  int slot = 0;
  for (int a = 1; a <= 12; ++a)
    for (int b = a + 1; b <= 16; ++b, ++slot)
      if (b <= ostatni)
        skan.Para(a, b, w.AspektyPar[slot], w.ParalelePar[slot]);
  // The nodes are always exactly opposite: that is no aspect.
  const int wezly = SlotAnalizy(11, 12);
  w.AspektyPar[wezly] = {};
  w.ParalelePar[wezly] = {};
  return w;
}

void AspektyWykresu(const TStanOrbow& orby, const TOknaAspektow& okna, const TMomentUrodz& moment,
                    const TPozycjeCial& poz, TTablicaOd1<TAspekt, LiczbaSlotowWykresu>& aspekty,
                    TTablicaOd1<TAspekt, LiczbaSlotowWykresu>& paralele) {
  const TSkanPar skan(orby, okna, poz);
  const int ostatni = moment.CzasNieznany ? 12 : 16;
  int k = 1;
  for (int a = 1; a <= 12; ++a)
    for (int b = a + 1; b <= 16; ++b) {
      if (b == 14 || b == 16)
        continue;
      // The nodes are always exactly opposite: that is no aspect.
      if (b <= ostatni && !(a == 11 && b == 12))
        skan.Para(a, b, aspekty[k], paralele[k]);
      ++k;
    }
}

} // namespace wykres
