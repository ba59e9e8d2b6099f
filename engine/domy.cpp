#include "domy.h"

#include "czas.h"
#include "katy.h"
#include "sinus.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace obliczenia {

namespace {

constexpr double Minuty33 = 33.0 / 1440.0;

using TSinCos = TSinusCosinus;

TSinCos SinCos(double x) {
  return SinusCosinus(x);
}

// The obliquity with its sine and cosine: every cusp of a moment needs them,
// so they are computed once, not once per cusp.
struct TNachylenie {
  double Eps, Sin, Cos;
};

double WschodzacyPunkt(const TSinCos& ramc, const TNachylenie& e, double szer) {
  return ZakresDwaPi(Atan2(ramc.Cos, -(e.Sin * Tangens(szer) + ramc.Sin * e.Cos)));
}

double Srodek(const TSinCos& ramc, const TNachylenie& e) {
  return ZakresDwaPi(Atan2(ramc.Sin, ramc.Cos * e.Cos));
}

// Longitude of the ecliptic point with right ascension r.
double DlugoscZRektascensji(double r, const TNachylenie& e) {
  const TSinCos sc = SinCos(r);
  return ZakresDwaPi(Atan2(sc.Sin, sc.Cos * e.Cos));
}

double OdlegloscKatow(double a, double b) {
  const double d = std::fabs(a - b);
  return d > Pi ? DwaPi - d : d;
}

struct TCztery {
  double c2, c3, c11, c12;
};

// Placidus: each cusp trisects its semi-arc in right ascension, r = g(r) with
// g(r) = ramc + acos(-k sin r) / F above the horizon and
// ramc + pi - acos(k sin r) / F below it.
struct TWierszPlacidusa {
  double Start, F;
  bool Gorna;
};

// The old way, by fixed-point rounds: ten settle low latitudes; near the polar
// circles the contraction is slow, so the rounds go on until the step is
// negligible. Fails where a round leaves the domain of the arc cosine.
std::optional<double> PlacidusRundami(double ramc, double k, const TWierszPlacidusa& w) {
  double r = ramc + w.Start;
  for (int runda = 0; runda < 200; ++runda) {
    double x = std::sin(r) * k;
    if (w.Gorna) {
      x = -x;
    }
    if (!(std::fabs(x) <= 1.0)) {
      return std::nullopt;
    }
    const double a = ArcCos(x);
    const double nowe = w.Gorna ? ramc + a / w.F : ramc + Pi - a / w.F;
    const double krok = std::fabs(nowe - r);
    r = nowe;
    if (runda >= 9 && krok < 1e-11) {
      break;
    }
  }
  return r;
}

// The same fixed point by Newton's method on r - g(r) from the same start, in
// a few steps instead of ten or more rounds; nothing when it does not settle.
// Where |k| < 1 the rounds cannot fail (|k sin r| <= |k|), so the caller takes
// this only there and failures stay those of the rounds.
std::optional<double> PlacidusNewtonem(double ramc, double k, const TWierszPlacidusa& w) {
  double r = ramc + w.Start;
  for (int krok = 0; krok < 12; ++krok) {
    const auto [sr, cr] = SinCos(r);
    const double x = w.Gorna ? -k * sr : k * sr;
    const double a = ArcCos(x);
    const double g = w.Gorna ? ramc + a / w.F : ramc + Pi - a / w.F;
    const double pochodnaG = k * cr / (w.F * std::sqrt(1.0 - x * x));
    const double mianownik = 1.0 - pochodnaG;
    if (!(std::fabs(mianownik) > 1e-6)) {
      return std::nullopt;
    }
    const double d = (r - g) / mianownik;
    r -= d;
    if (std::fabs(d) <= 1e-14) {
      return r;
    }
  }
  return std::nullopt;
}

std::optional<TCztery> Placidus(double ramc, const TNachylenie& e, double szer) {
  if (szer == 0.0) {
    szer = 1e-9;
  }
  const double k = std::tan(e.Eps) * Tangens(szer);
  const TWierszPlacidusa wiersze[4] = {{NaRadiany(120.0), 1.5, false},
                                       {NaRadiany(150.0), 3.0, false},
                                       {NaRadiany(30.0), 3.0, true},
                                       {NaRadiany(60.0), 1.5, true}};
  double wynik[4];
  for (int i = 0; i < 4; ++i) {
    std::optional<double> r;
    if (std::fabs(k) < 1.0) {
      r = PlacidusNewtonem(ramc, k, wiersze[i]);
    }
    if (!r) {
      r = PlacidusRundami(ramc, k, wiersze[i]);
    }
    if (!r) {
      return std::nullopt;
    }
    wynik[i] = DlugoscZRektascensji(*r, e);
  }
  return TCztery{wynik[0], wynik[1], wynik[2], wynik[3]};
}

double KlinPolozenia(double s, double h, double tanSzer, const TNachylenie& e) {
  return ZakresDwaPi(Atan2(std::sin(s), std::cos(s) * e.Cos - std::sin(h) * tanSzer * e.Sin));
}

TCztery Regiomontanus(double ramc, const TNachylenie& e, double szer) {
  if (szer == 0.0) {
    szer = 1e-8;
  }
  const double tanSzer = Tangens(szer);
  auto klin = [&](double stopnie) {
    const double h = NaRadiany(stopnie);
    return KlinPolozenia(ramc + h, h, tanSzer, e);
  };
  return {klin(120.0), klin(150.0), klin(30.0), klin(60.0)};
}

TCztery Campanus(double ramc, const TNachylenie& e, double szer) {
  if (szer == 0.0) {
    szer = 1e-8;
  }
  const double cosSzer = std::cos(szer), tanSzer = Tangens(szer);
  auto klin = [&](double stopnie) {
    const double h = NaRadiany(stopnie);
    double a = std::atan(Tangens(h) * cosSzer);
    if (a < 0.0) {
      a += Pi;
    }
    const double s = ramc + a;
    return ZakresDwaPi(Atan2(std::sin(s), std::cos(s) * e.Cos - std::sin(a) * tanSzer * e.Sin));
  };
  return {klin(120.0), klin(150.0), klin(30.0), klin(60.0)};
}

std::optional<TCztery> Koch(double ramc, const TNachylenie& e, double szer) {
  if (szer == 0.0) {
    szer = 1e-8;
  }
  const TSinCos r = SinCos(ramc);
  const double m = Srodek(r, e);
  const double delta = ArcSin(e.Sin * std::sin(m));
  const double x = Tangens(szer) * Tangens(delta);
  if (!(std::fabs(x) <= 1.0)) {
    return std::nullopt;
  }
  const double ad = ArcSin(x);
  const double st30 = NaRadiany(30.0);
  const double st60 = NaRadiany(60.0);
  TCztery c{WschodzacyPunkt(SinCos(ramc + st30 + ad / 3.0), e, szer),
            WschodzacyPunkt(SinCos(ramc + st60 + 2.0 * ad / 3.0), e, szer),
            WschodzacyPunkt(SinCos(ramc - st60 - 2.0 * ad / 3.0), e, szer),
            WschodzacyPunkt(SinCos(ramc - st30 - ad / 3.0), e, szer)};
  const double asc = WschodzacyPunkt(r, e, szer);
  if (OdlegloscKatow(c.c11, m) > Pi / 2.0) {
    c.c11 = ZakresDwaPi(c.c11 + Pi);
  }
  if (OdlegloscKatow(c.c12, c.c11) > Pi / 2.0) {
    c.c12 = ZakresDwaPi(c.c12 + Pi);
  }
  if (OdlegloscKatow(c.c2, asc) > Pi / 2.0) {
    c.c2 = ZakresDwaPi(c.c2 + Pi);
  }
  if (OdlegloscKatow(c.c3, c.c2) > Pi / 2.0) {
    c.c3 = ZakresDwaPi(c.c3 + Pi);
  }
  return c;
}

// Porphyry: each quadrant of the ecliptic between the angles cut in three.
TCztery Porfiriusz(const TSinCos& ramc, const TNachylenie& e, double szer) {
  const double asc = WschodzacyPunkt(ramc, e, szer);
  const double mc = Srodek(ramc, e);
  const double gorna = ZakresDwaPi(asc - mc);      // MC -> Ascendant
  const double dolna = ZakresDwaPi(mc + Pi - asc); // Ascendant -> IC
  return {ZakresDwaPi(asc + dolna / 3.0), ZakresDwaPi(asc + 2.0 * dolna / 3.0),
          ZakresDwaPi(mc + gorna / 3.0), ZakresDwaPi(mc + 2.0 * gorna / 3.0)};
}

// Equal houses: thirty degrees each from the Ascendant; whole signs: from the
// beginning of the Ascendant's sign. The Midheaven keeps its own place.
TWierzcholkiDomow DomyRowne(const TSinCos& ramc, const TNachylenie& e, double szer,
                            bool caleZnaki) {
  const double asc = WschodzacyPunkt(ramc, e, szer);
  const double znak = Pi / 6.0;
  const double pierwszy = caleZnaki ? std::floor(asc / znak) * znak : asc;
  TWierzcholkiDomow w;
  w.MC = Srodek(ramc, e);
  w.Asc = asc;
  for (int i = 1; i <= 12; ++i) {
    w.Dom[static_cast<std::size_t>(i)] = ZakresDwaPi(pierwszy + (i - 1) * znak);
  }
  return w;
}

// Cusps and angles of one moment, or the failure.
std::optional<TWierzcholkiDomow> JedenMoment(double jd, double godzinyUT, const TMomentUrodz& m,
                                             char system) {
  const double t = T1900ZJD(jd);
  const double eps = NaRadiany(NachylenieDomow(t));
  double ramc = NaRadiany(KatGwiazdowy(t, godzinyUT, m.Dlug));
  if (ramc == 0.0) {
    ramc = 1e-9;
  }
  return WierzcholkiDomow(ramc, eps, NaRadiany(m.Szer / 60.0), system);
}

// The angles of one moment alone, with cusps 1, 4, 7 and 10 as
// WierzcholkiDomow gives them, where Placidus cannot fail there (|k| < 1: its
// rounds stay within the arc cosine's domain); otherwise nothing, and the
// caller computes every cusp.
std::optional<TWierzcholkiDomow> OsieMomentu(double jd, double godzinyUT, const TMomentUrodz& m,
                                             char system) {
  if (system != 'P')
    return std::nullopt;
  const double t = T1900ZJD(jd);
  const double eps = NaRadiany(NachylenieDomow(t));
  double ramc = NaRadiany(KatGwiazdowy(t, godzinyUT, m.Dlug));
  if (ramc == 0.0) {
    ramc = 1e-9;
  }
  const double szer = NaRadiany(m.Szer / 60.0);
  const TSinCos se = SinCos(eps);
  const TNachylenie e{eps, se.Sin, se.Cos};
  const double k = std::tan(e.Eps) * Tangens(szer == 0.0 ? 1e-9 : szer); // as Placidus takes it
  if (!(std::fabs(k) < 1.0))
    return std::nullopt;
  const TSinCos r = SinCos(ramc);
  TWierzcholkiDomow w;
  w.Asc = WschodzacyPunkt(r, e, szer);
  w.MC = Srodek(r, e);
  const double polowa[2] = {w.Asc, ZakresDwaPi(w.MC + Pi)}; // cusps 1 and 4
  for (int i = 0; i < 2; ++i) {
    w.Dom[static_cast<std::size_t>(3 * i + 1)] = polowa[i];
    w.Dom[static_cast<std::size_t>(3 * i + 7)] = ZakresDwaPi(polowa[i] + Pi);
  }
  return w;
}

std::string StopnieIMinuty(double s) {
  const double a = std::fabs(s);
  int st = static_cast<int>(a);
  int min = static_cast<int>(std::lround((a - st) * 60.0));
  if (min == 60) {
    min = 0;
    ++st;
  }
  char tekst[32];
  std::snprintf(tekst, sizeof tekst, "%d°%02d′", st, min);
  return tekst;
}

std::string OpisBrakuDomow(char system, double szerokosc, double granica) {
  const char* nazwa = system == 'K' ? "Kocha" : "Placidusa";
  return std::string("Nie można wyznaczyć domów systemem ") + nazwa + " dla szerokości " +
         StopnieIMinuty(szerokosc) + (szerokosc < 0.0 ? " S" : " N") +
         ". Ten system działa tylko do szerokości " + StopnieIMinuty(granica) +
         " na północ i na południe od równika; poza kołami podbiegunowymi wierzchołki "
         "jego domów nie istnieją. Tam wyznaczają domy systemy Regiomontanusa, Campanusa i "
         "Porfiriusza, domy równe oraz domy całych znaków.";
}

} // namespace

double NachylenieDomow(double t) {
  return 23.452294 - 0.0130125 * t - 0.00000164 * t * t + 0.000000503 * t * t * t;
}

std::optional<TWierzcholkiDomow> WierzcholkiDomow(double ramc, double eps, double szer,
                                                  char system) {
  const TSinCos se = SinCos(eps);
  const TNachylenie e{eps, se.Sin, se.Cos};
  const TSinCos r = SinCos(ramc);
  if (system == 'E' || system == 'W') {
    return DomyRowne(r, e, szer, system == 'W');
  }
  std::optional<TCztery> c;
  switch (system) {
  case 'P':
    c = Placidus(ramc, e, szer);
    break;
  case 'K':
    c = Koch(ramc, e, szer);
    break;
  case 'R':
    c = Regiomontanus(ramc, e, szer);
    break;
  case 'C':
    c = Campanus(ramc, e, szer);
    break;
  case 'O':
    c = Porfiriusz(r, e, szer);
    break;
  default:
    break;
  }
  if (!c) {
    return std::nullopt;
  }
  TWierzcholkiDomow w;
  const double asc = WschodzacyPunkt(r, e, szer);
  w.MC = Srodek(r, e);
  w.Asc = asc;
  const double polowa[6] = {asc,
                            c->c2,
                            c->c3,
                            ZakresDwaPi(w.MC + Pi),
                            ZakresDwaPi(c->c11 + Pi),
                            ZakresDwaPi(c->c12 + Pi)};
  for (int i = 0; i < 6; ++i) {
    w.Dom[static_cast<std::size_t>(i + 1)] = polowa[i];
    w.Dom[static_cast<std::size_t>(i + 7)] = ZakresDwaPi(polowa[i] + Pi);
  }
  return w;
}

kosmotyp::TStatus ObliczDomy(const TMomentUrodz& moment, TPozycjeCial& pozycje, char system,
                             TDomyPozniej tylko) {
  if (std::string_view("PKRCOEW").find(system) == std::string_view::npos)
    return kosmotyp::Blad(kosmotyp::TRodzajBledu::BledneDane,
                          std::string("Nieznany system domów: „") + system + "”.", "System");
  if (moment.CzasNieznany) {
    for (int i = 1; i <= LiczbaDomow; ++i) {
      pozycje.Domy[i] = 0.0;
      pozycje.DomyPozniej[i] = 0.0;
    }
    for (int p = Ascendent; p <= IC; ++p) {
      pozycje.DlugEkl[p] = 0.0;
      pozycje.DlugEklPozniej[p] = 0.0;
    }
    return {};
  }
  const TDataUT ut = RozbijDate(moment);
  const double jd = ObliczJD(ut.Rok, ut.Miesiac, ut.Dzien, ut.Godziny);
  // The second pass takes the time argument 33 minutes later but the same UT
  // hours in the sidereal formula: the meridian moves by about two hundredths
  // of a degree (the sidereal time's secular term), not by the 8 degrees of 33
  // minutes of the Earth's turning. The applying flags of aspects to the angles
  // are read from this small step.
  const auto teraz = JedenMoment(jd, ut.Godziny, moment, system);
  std::optional<TWierzcholkiDomow> pozniej;
  if (tylko == TDomyPozniej::TylkoOsie)
    pozniej = OsieMomentu(jd + Minuty33, ut.Godziny, moment, system);
  if (!pozniej)
    pozniej = JedenMoment(jd + Minuty33, ut.Godziny, moment, system);
  if (!teraz || !pozniej)
    return kosmotyp::Blad(
        kosmotyp::TRodzajBledu::BrakDomow,
        OpisBrakuDomow(system, moment.Szer / 60.0, 90.0 - NachylenieDomow(T1900ZJD(jd))), "Szer");
  auto asc = [&](const TWierzcholkiDomow& w) { return system == 'W' ? w.Asc : w.Dom[1]; };
  auto zapisz = [&](const TWierzcholkiDomow& w, TTablicaOd1<double, 12>& domy,
                    TTablicaOd1<double, 16>& dlug) {
    for (int i = 1; i <= LiczbaDomow; ++i) {
      domy[i] = NaStopnieZakres(w.Dom[static_cast<std::size_t>(i)]);
      if (system == 'W') {
        // Exactly the sign's first degree, not a hair before it.
        domy[i] = std::fmod(30.0 * std::round(domy[i] / 30.0), 360.0);
      }
    }
    // The Ascendant is the rising point itself, also where cusp 1 is not.
    dlug[Ascendent] = asc(w);
    dlug[Descendent] = ZakresDwaPi(asc(w) + Pi);
    dlug[MC] = w.MC;
    dlug[IC] = ZakresDwaPi(w.MC + Pi);
  };
  zapisz(*teraz, pozycje.Domy, pozycje.DlugEkl);
  zapisz(*pozniej, pozycje.DomyPozniej, pozycje.DlugEklPozniej);
  return {};
}

} // namespace obliczenia
