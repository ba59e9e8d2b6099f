#include "domy.h"

#include "czas.h"
#include "delta_t.h"
#include "katy.h"
#include "nutacja.h"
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

// Whether the ecliptic turns upside down over the horizon: beyond the polar
// circles, while tan(latitude) tan(obliquity) sin(RAMC) < -1, the Midheaven
// stays below the horizon all day and the ecliptic climbs from its eastern
// crossing instead of sinking. The Ascendant's formula then gives the western
// crossing, and the quadrant houses count their circles the other way.
bool EkliptykaOdwrocona(const TSinCos& ramc, const TNachylenie& e, double szer) {
  return Tangens(szer) * (e.Sin / e.Cos) * ramc.Sin < -1.0;
}

// The Ascendant: of the two crossings of the ecliptic and the horizon the one
// in the east (hour angle between -180° and 0°), the rising one at every
// latitude.
double WschodzacyPunkt(const TSinCos& ramc, const TNachylenie& e, double szer) {
  const double a = ZakresDwaPi(Atan2(ramc.Cos, -(e.Sin * Tangens(szer) + ramc.Sin * e.Cos)));
  return EkliptykaOdwrocona(ramc, e, szer) ? ZakresDwaPi(a + Pi) : a;
}

double Srodek(const TSinCos& ramc, const TNachylenie& e) {
  return ZakresDwaPi(Atan2(ramc.Sin, ramc.Cos * e.Cos));
}

// Longitude of the ecliptic point with right ascension r.
double DlugoscZRektascensji(double r, const TNachylenie& e) {
  const TSinCos sc = SinCos(r);
  return ZakresDwaPi(Atan2(sc.Sin, sc.Cos * e.Cos));
}

struct TCztery {
  double c2, c3, c11, c12;
};

// The point of the line through x and x + pi that lies on the arc from `od`
// forward to `do_` (less than a half circle).
double NaLuku(double x, double od, double do_) {
  return ZakresDwaPi(x - od) < ZakresDwaPi(do_ - od) ? x : ZakresDwaPi(x + Pi);
}

// Cusps 2 and 3 between the Ascendant and the IC, 11 and 12 between the MC and
// the Ascendant. Where the ecliptic is upside down (EkliptykaOdwrocona) the
// circles of houses 2 and 3 cut it between the MC and the Ascendant and those
// of 11 and 12 between the Ascendant and the IC: the circles swap their
// numbers, mirrored in the horizon, so that the cusps still follow the zodiac
// from the rising Ascendant and cusp 10 is the culminating MC.
TCztery WCwiartkach(TCztery c, bool odwrocona, double asc, double mc) {
  if (odwrocona)
    c = {c.c12, c.c11, c.c3, c.c2};
  const double ic = ZakresDwaPi(mc + Pi);
  return {NaLuku(c.c2, asc, ic), NaLuku(c.c3, asc, ic), NaLuku(c.c11, mc, asc),
          NaLuku(c.c12, mc, asc)};
}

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

// Koch: each cusp is the Ascendant of the moment when the Midheaven's degree
// stood a third or two thirds of its diurnal semi-arc from the meridian. The
// semi-arc needs that degree to rise and set, and the Ascendants of those
// moments the ecliptic the right way up: beyond the polar circles (|latitude|
// above 90° - obliquity) Koch has no cusps.
std::optional<TCztery> Koch(double ramc, const TNachylenie& e, double szer) {
  if (szer == 0.0) {
    szer = 1e-8;
  }
  if (!(std::fabs(szer) <= Pi / 2.0 - e.Eps)) {
    return std::nullopt;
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
  return TCztery{WschodzacyPunkt(SinCos(ramc + st30 + ad / 3.0), e, szer),
                 WschodzacyPunkt(SinCos(ramc + st60 + 2.0 * ad / 3.0), e, szer),
                 WschodzacyPunkt(SinCos(ramc - st60 - 2.0 * ad / 3.0), e, szer),
                 WschodzacyPunkt(SinCos(ramc - st30 - ad / 3.0), e, szer)};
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

// The meridian's right ascension and the obliquity of one pass, radians.
struct TNieboMomentu {
  double Ramc, Eps;
};

// Universal time alone (CzasDynamiczny off): the house routine's own sidereal
// time and mean obliquity, both counted from 1900, as charts have always had
// them. With the true sky (CzasDynamiczny on) the houses stand in the same sky
// as the apparent places of the bodies: the apparent sidereal time (the mean
// one of the Earth's rotation in UT plus the equation of the equinoxes) and
// the true obliquity, with the nutation of the positions at terrestrial time.
// Either way the second pass moves the time argument `jd` on but keeps the
// same UT hours for the Earth's turning.
TNieboMomentu NieboMomentu(double jd, double godzinyUT, const TMomentUrodz& m, double deltaTDni) {
  if (!m.CzasDynamiczny) {
    const double t = T1900ZJD(jd);
    double ramc = NaRadiany(KatGwiazdowy(t, godzinyUT, m.Dlug));
    if (ramc == 0.0) {
      ramc = 1e-9;
    }
    return {ramc, NaRadiany(NachylenieDomow(t))};
  }
  const double d = jd - 2451545.0;
  const double tTT = (d + deltaTDni) / DniWStuleciu;
  const TNutacja nutacja = NutacjaIAU1980(tTT);
  const double eps = NaRadiany(NachylenieEkliptyki(tTT)) + nutacja.DEps;
  // Mean sidereal time at Greenwich (IAU 2006): the Earth rotation angle of
  // UT, its whole turns of the day taken out (360° per UT day plus the slow
  // term of the time argument), and the accumulated precession in TT.
  const double obrot = 100.46061837504 + 15.0 * godzinyUT + 0.98561228808761 * d;
  const double precesja =
      (0.014506 +
       (4612.156534 + (1.3915817 + (-0.00000044 - 0.000029956 * tTT) * tTT) * tTT) * tTT) /
      3600.0;
  const double sredni = obrot + precesja;
  const double pozorny = sredni + NaStopnie(nutacja.DPsi) * std::cos(eps);
  double ramc = NaRadiany(Modulo360(pozorny - m.Dlug / 60.0));
  ramc = ZakresDwaPi(ramc);
  if (ramc == 0.0) {
    ramc = 1e-9;
  }
  return {ramc, eps};
}

// Cusps and angles of one moment, or the failure.
std::optional<TWierzcholkiDomow> JedenMoment(double jd, double godzinyUT, const TMomentUrodz& m,
                                             char system, double deltaTDni) {
  const TNieboMomentu n = NieboMomentu(jd, godzinyUT, m, deltaTDni);
  return WierzcholkiDomow(n.Ramc, n.Eps, NaRadiany(m.Szer / 60.0), system);
}

// The angles of one moment alone, with cusps 1, 4, 7 and 10 as
// WierzcholkiDomow gives them, where Placidus cannot fail there (|k| < 1: its
// rounds stay within the arc cosine's domain); otherwise nothing, and the
// caller computes every cusp.
std::optional<TWierzcholkiDomow> OsieMomentu(double jd, double godzinyUT, const TMomentUrodz& m,
                                             char system, double deltaTDni) {
  if (system != 'P')
    return std::nullopt;
  const TNieboMomentu n = NieboMomentu(jd, godzinyUT, m, deltaTDni);
  const double szer = NaRadiany(m.Szer / 60.0);
  const TSinCos se = SinCos(n.Eps);
  const TNachylenie e{n.Eps, se.Sin, se.Cos};
  const double k = std::tan(e.Eps) * Tangens(szer == 0.0 ? 1e-9 : szer); // as Placidus takes it
  if (!(std::fabs(k) < 1.0))
    return std::nullopt;
  const TSinCos r = SinCos(n.Ramc);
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
  case 'C': {
    const TCztery kola = system == 'R' ? Regiomontanus(ramc, e, szer) : Campanus(ramc, e, szer);
    c = WCwiartkach(kola, EkliptykaOdwrocona(r, e, szer), WschodzacyPunkt(r, e, szer),
                    Srodek(r, e));
    break;
  }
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
  const double deltaT = moment.CzasDynamiczny ? DeltaTDni(jd - RoznicaJDiMJD) : 0.0;
  const auto teraz = JedenMoment(jd, ut.Godziny, moment, system, deltaT);
  std::optional<TWierzcholkiDomow> pozniej;
  if (tylko == TDomyPozniej::TylkoOsie)
    pozniej = OsieMomentu(jd + Minuty33, ut.Godziny, moment, system, deltaT);
  if (!pozniej)
    pozniej = JedenMoment(jd + Minuty33, ut.Godziny, moment, system, deltaT);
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

double NachylenieOsiMomentu(const TMomentUrodz& moment) {
  const TDataUT ut = RozbijDate(moment);
  const double jd = ObliczJD(ut.Rok, ut.Miesiac, ut.Dzien, ut.Godziny);
  const double deltaT = moment.CzasDynamiczny ? DeltaTDni(jd - RoznicaJDiMJD) : 0.0;
  return NaStopnie(NieboMomentu(jd, ut.Godziny, moment, deltaT).Eps);
}

} // namespace obliczenia
