#include "efemeryda.h"

#include "czas.h"
#include "dopasowania_efemerydy.h"
#include "pluton_dlugi.h"

#include <algorithm>
#include <cmath>

namespace obliczenia {

namespace {

// Sum of c[j] T_j(x), j = 0..n.
double Suma(const double* c, int n, double x) {
  // Clenshaw's recurrence
  double b1 = 0.0, b2 = 0.0;
  const double x2 = 2.0 * x;
  for (int j = n; j >= 1; --j) {
    const double b = c[j] + x2 * b1 - b2;
    b2 = b1;
    b1 = b;
  }
  return c[0] + x * b1 - b2;
}

// Two or three sums of n + 1 terms each, laid one after another from c, in
// one pass: each recurrence waits on its own previous step, so several side
// by side run about as fast as one. The same operations as Suma, so the same
// results.
template <int Sum> void SumyObok(const double* c, int n, double x, double wynik[Sum]) {
  static_assert(Sum == 2 || Sum == 3);
  double s1[Sum] = {}, s2[Sum] = {};
  const double x2 = 2.0 * x;
  for (int j = n; j >= 1; --j)
#pragma GCC unroll 3
    for (int k = 0; k < Sum; ++k) {
      const double s = c[k * (n + 1) + j] + x2 * s1[k] - s2[k];
      s2[k] = s1[k];
      s1[k] = s;
    }
#pragma GCC unroll 3
  for (int k = 0; k < Sum; ++k)
    wynik[k] = c[k * (n + 1)] + x * s1[k] - s2[k];
}

// The sum and its derivative in x (sum of j c[j] U_{j-1}(x)).
void SumaIPochodna(const double* c, int n, double x, double& f, double& df) {
  double t0 = 1.0, t1 = x, u0 = 0.0, u1 = 1.0; // T_{j-2}, T_{j-1}; U_{j-3}, U_{j-2}
  f = c[0] + c[1] * x;
  df = c[1];
  for (int j = 2; j <= n; ++j) {
    const double t2 = 2.0 * x * t1 - t0;
    const double u2 = 2.0 * x * u1 - u0; // U_{j-1}
    f += c[j] * t2;
    df += j * c[j] * u2;
    t0 = t1;
    t1 = t2;
    u0 = u1;
    u1 = u2;
  }
}

struct TMiejsceWDopasowaniu {
  const double* Wsp; // the interval's three polynomials
  int Stopien;
  double X;
  double DlugoscPrzedzialu;
};

bool Znajdz(int punkt, double T, TMiejsceWDopasowaniu& m) {
  const TDopasowanieCiala& d = DopasowaniaCial[punkt - 1];
  if (!CzyWLatachEfemerydy(T))
    return false;
  const double u = (T - PoczatekDopasowan) / d.DlugoscPrzedzialu;
  const int i = std::min(static_cast<int>(u), d.LiczbaPrzedzialow - 1);
  m.Stopien = d.Stopien;
  m.Wsp = d.Wspolczynniki + static_cast<std::ptrdiff_t>(i) * 3 * (d.Stopien + 1);
  m.X = 2.0 * (u - i) - 1.0;
  m.DlugoscPrzedzialu = d.DlugoscPrzedzialu;
  return true;
}

double ZakresDwaPiSzybki(double l) {
  if (l >= 0.0 && l < DwaPi)
    return l;
  return ZakresDwaPi(l);
}

} // namespace

bool CzyWLatachEfemerydy(double T) {
  return T >= PoczatekDopasowan && T < KoniecDopasowan;
}

bool PozornePolozeniaZEfemerydy(double T, const TObrotyDaty& obroty, TPozornePolozenia& wynik,
                                TOdlegloscCial odleglosc) {
  if (!CzyWLatachEfemerydy(T))
    return false;
  // Without the distances their third of each interval's coefficients is
  // neither fetched nor summed.
  const bool zOdlegloscia = odleglosc == TOdlegloscCial::Liczona;
  // The coefficients of a moment lie far apart in tables of megabytes, rarely
  // in the cache: ask for all of them before the sums wait on the first.
  TMiejsceWDopasowaniu miejsca[WezelPolnocny + 1];
  for (int punkt = Slonce; punkt <= WezelPolnocny; ++punkt) {
    TMiejsceWDopasowaniu& m = miejsca[punkt];
    Znajdz(punkt, T, m);
    const char* od = reinterpret_cast<const char*>(m.Wsp);
    const int wielomiany = punkt == WezelPolnocny ? 1 : zOdlegloscia ? 3 : 2;
    const char* dod = reinterpret_cast<const char*>(m.Wsp + wielomiany * (m.Stopien + 1));
    for (const char* a = od; a < dod; a += 64)
      __builtin_prefetch(a);
    __builtin_prefetch(dod - 1);
  }
  for (int punkt = Slonce; punkt <= WezelPolnocny; ++punkt) {
    const TMiejsceWDopasowaniu& m = miejsca[punkt];
    TPozornePolozenie& p = wynik[punkt];
    if (punkt == WezelPolnocny) {
      p.Dlug = ZakresDwaPiSzybki(Suma(m.Wsp, m.Stopien, m.X));
      const TDeklinacjaPunktu d = DeklinacjaPunktu(p.Dlug, T, obroty);
      p.Szer = d.Szer;
      p.Deklinacja = d.Deklinacja;
      p.Odleglosc = 0.0;
      continue;
    }
    double sumy[3] = {};
    if (zOdlegloscia)
      SumyObok<3>(m.Wsp, m.Stopien, m.X, sumy);
    else
      SumyObok<2>(m.Wsp, m.Stopien, m.X, sumy);
    p.Dlug = ZakresDwaPiSzybki(sumy[0]);
    p.Szer = sumy[1];
    p.Odleglosc = sumy[2];
    p.Deklinacja = SzerokoscKierunku(EklNaRown(obroty, Kartezjanskie(1.0, p.Szer, p.Dlug)));
  }
  return true;
}

TRuchPozorny RuchPozorny(int punkt, double mjd) {
  const double T = T2000ZMJD(mjd);
  TRuchPozorny r;
  TMiejsceWDopasowaniu m;
  if (Znajdz(punkt, T, m)) {
    const int n = m.Stopien + 1;
    // d/dmjd = dx/dT / DniWStuleciu, dx/dT = 2 / length
    const double skala = 2.0 / (m.DlugoscPrzedzialu * DniWStuleciu);
    double l, dl, b, db, o, dO;
    SumaIPochodna(m.Wsp, m.Stopien, m.X, l, dl);
    SumaIPochodna(m.Wsp + n, m.Stopien, m.X, b, db);
    SumaIPochodna(m.Wsp + 2 * n, m.Stopien, m.X, o, dO);
    r.Dlug = NaStopnieZakres(l);
    r.PredkoscDlug = NaStopnie(dl * skala);
    if (punkt == WezelPolnocny) {
      r.Szer = NaStopnie(DeklinacjaPunktu(ZakresDwaPi(l), T).Szer);
      return r;
    }
    r.Szer = NaStopnie(b);
    r.PredkoscSzer = NaStopnie(db * skala);
    r.Odleglosc = o;
    r.PredkoscOdleglosci = dO * skala;
    return r;
  }
  constexpr double Godzina = 1.0 / 24.0;
  if (punkt == Pluton && !(T > -1.1 && T < 1.0)) {
    const double jd = mjd + RoznicaJDiMJD;
    const TPolozeniePlutona teraz = PlutonDlugookresowyJD(jd);
    const TPolozeniePlutona przed = PlutonDlugookresowyJD(jd - Godzina);
    const TPolozeniePlutona po = PlutonDlugookresowyJD(jd + Godzina);
    r.Dlug = teraz.Dlug;
    r.Szer = teraz.Szer;
    r.PredkoscDlug = std::remainder(po.Dlug - przed.Dlug, 360.0) / (2.0 * Godzina);
    r.PredkoscSzer = (po.Szer - przed.Szer) / (2.0 * Godzina);
    return r;
  }
  TPozornePolozenia p[3];
  for (int i = 0; i < 3; ++i) {
    const double t = T2000ZMJD(mjd + (i - 1) * Godzina);
    PozornePolozeniaZSzeregow(t, ObrotyDaty(t), 1u << punkt, p[i]);
  }
  const TPozornePolozenie &przed = p[0][punkt], &teraz = p[1][punkt], &po = p[2][punkt];
  r.Dlug = NaStopnieZakres(teraz.Dlug);
  r.Szer = NaStopnie(teraz.Szer);
  r.Odleglosc = teraz.Odleglosc;
  r.PredkoscDlug = NaStopnie(std::remainder(po.Dlug - przed.Dlug, DwaPi)) / (2.0 * Godzina);
  r.PredkoscSzer = NaStopnie(po.Szer - przed.Szer) / (2.0 * Godzina);
  r.PredkoscOdleglosci = (po.Odleglosc - przed.Odleglosc) / (2.0 * Godzina);
  return r;
}

TRuchDlugosci RuchDlugosci(int punkt, double mjd) {
  TMiejsceWDopasowaniu m;
  if (!Znajdz(punkt, T2000ZMJD(mjd), m)) {
    const TRuchPozorny r = RuchPozorny(punkt, mjd);
    return {r.Dlug, r.PredkoscDlug};
  }
  const double skala = 2.0 / (m.DlugoscPrzedzialu * DniWStuleciu);
  double l, dl;
  SumaIPochodna(m.Wsp, m.Stopien, m.X, l, dl);
  return {NaStopnieZakres(l), NaStopnie(dl * skala)};
}

} // namespace obliczenia
