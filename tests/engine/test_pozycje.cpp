#include "czas.h"
#include "domy.h"
#include "katy.h"
#include "ksiezyc.h"
#include "moment_testowy.h"
#include "pluton_dlugi.h"
#include "pozycje.h"
#include "slonce.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

using namespace obliczenia;
using obliczenia::testy::Moment;

namespace {
// The latitude of the tests that do not name one: 52° N.
constexpr int SzerTestowa = 52 * 60;
} // namespace

namespace {

double RoznicaStopni(double a, double b) {
  return std::remainder(a - b, 360.0);
}

// A chart as the chart assembly computes it: houses first, then positions.
TPozycjeCial Wykres(const TMomentUrodz& m) {
  TPozycjeCial p;
  EXPECT_TRUE(ObliczDomy(m, p, 'P').Ok());
  ObliczPozycje(m, p);
  return p;
}

TMomentUrodz LosowyMoment(std::mt19937& los, int rokOd, int rokDo, double szerMaks = 60.0) {
  std::uniform_int_distribution<int> rok(rokOd, rokDo - 1), miesiac(1, 12), dzien(1, 28),
      minuty(0, 1439), dlug(-180 * 60, 180 * 60),
      szer(-static_cast<int>(szerMaks * 60), static_cast<int>(szerMaks * 60));
  return Moment(rok(los), miesiac(los), dzien(los), minuty(los), 0, dlug(los), szer(los));
}

struct TMaksima {
  const char* Nazwa;
  double Dlug = 0.0, Deklinacja = 0.0, Szer = 0.0;
};

} // namespace

// Apparent positions of date against the reference (light time, aberration,
// nutation), the reference called with dynamical time equal to the engine's
// time argument so that no Delta T enters on either side.
TEST(ObliczPozycje, ZgodneZEfemerydaSzwajcarska) {
  const int cialaSwe[11] = {SE_SUN,    SE_MOON,   SE_MERCURY, SE_VENUS, SE_MARS,     SE_JUPITER,
                            SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO, SE_MEAN_NODE};
  const char* nazwy[11] = {"Slonce", "Ksiezyc", "Merkury", "Wenus",  "Mars", "Jowisz",
                           "Saturn", "Uran",    "Neptun",  "Pluton", "Wezel"};
  // Arc seconds; Pluto outside 1890-2100 comes from the long-range theory (1 degree).
  const double granice[11] = {5, 15, 10, 10, 10, 15, 15, 15, 30, 30, 30};
  struct {
    int Od, Do, Ile;
    double GranicaMarsa;
  } const okresy[] = {{1900, 2050, 3000, 10.0}, {1850, 1900, 300, 10.0}, {2050, 2150, 300, 15.0}};
  std::mt19937 los(42);
  char blad[256];
  for (const auto& okres : okresy) {
    TMaksima maks[11];
    TMaksima maksPlutonPoza{"Pluton z teorii dlugookresowej"};
    double maksWezelSredni = 0.0;
    for (int i = 0; i < 11; ++i) {
      maks[i].Nazwa = nazwy[i];
    }
    for (int n = 0; n < okres.Ile; ++n) {
      const TMomentUrodz m = LosowyMoment(los, okres.Od, okres.Do);
      const TPozycjeCial p = Wykres(m);
      const TDataUT ut = RozbijDate(m);
      const double mjd = ObliczMJD(ut.Dzien, ut.Miesiac, ut.Rok, ut.Godziny);
      const bool oknoPlutona = T2000ZMJD(mjd) > -1.1 && T2000ZMJD(mjd) < 1.0;
      for (int przebieg = 0; przebieg < 2; ++przebieg) {
        const double jd = mjd + RoznicaJDiMJD + (przebieg ? 0.0375 : 0.0);
        for (int i = 0; i < 11; ++i) {
          const int punkt = i + 1;
          const bool plutonDlugi = punkt == Pluton && !oknoPlutona;
          if (plutonDlugi && przebieg == 1) {
            continue; // the long-range theory gives the birth moment for both
          }
          double ekl[6], rown[6];
          ASSERT_GE(swe_calc(jd, cialaSwe[i], SEFLG_MOSEPH, ekl, blad), 0) << blad;
          ASSERT_GE(swe_calc(jd, cialaSwe[i], SEFLG_MOSEPH | SEFLG_EQUATORIAL, rown, blad), 0);
          const double dlug = przebieg ? p.DlugEklPozniej[punkt] : p.DlugEkl[punkt];
          const double dekl = przebieg ? p.DeklinacjaPozniej[punkt] : p.Deklinacja[punkt];
          TMaksima& mx = plutonDlugi ? maksPlutonPoza : maks[i];
          // Mars after 2050: at the close oppositions (0.38 AU) the series' own
          // heliocentric errors grow on the way to the Earth. A scan of every 0.74 day
          // finds 14.7" in September 2114, from Mars 2.5" and the Earth 1.9" off
          // (geometric geocentric 14.5" before light time and aberration); up to
          // 2050 the same scan stays at 6.0".
          const double granica = plutonDlugi     ? 3600.0
                                 : punkt == Mars ? okres.GranicaMarsa
                                                 : granice[i];
          double dl = std::fabs(RoznicaStopni(dlug, ekl[0])) * 3600.0;
          if (punkt == WezelPolnocny) {
            // The node is the mean node of the mean equinox, without nutation:
            // compare it in that frame, and only print the apparent difference.
            double srednie[6];
            ASSERT_GE(swe_calc(jd, SE_MEAN_NODE, SEFLG_MOSEPH | SEFLG_NONUT, srednie, blad), 0);
            maksWezelSredni = std::max(maksWezelSredni, dl);
            dl = std::fabs(RoznicaStopni(dlug, srednie[0])) * 3600.0;
          }
          const double dd = std::fabs(dekl - rown[1]) * 3600.0;
          mx.Dlug = std::max(mx.Dlug, dl);
          mx.Deklinacja = std::max(mx.Deklinacja, dd);
          if (przebieg == 0 && punkt != WezelPolnocny) {
            mx.Szer = std::max(mx.Szer, std::fabs(p.SzerEkl[punkt] - ekl[1]) * 3600.0);
          }
          EXPECT_LT(dl, granica) << nazwy[i] << " JD " << std::to_string(jd);
          EXPECT_LT(dd, granica) << nazwy[i] << " deklinacja, JD " << std::to_string(jd);
        }
      }
    }
    std::printf("%d-%d, %d chwil (x2):\n", okres.Od, okres.Do, okres.Ile);
    for (const TMaksima& mx : maks) {
      std::printf("  %-8s max |dDlug| %6.2f\"  |dDekl| %6.2f\"  |dSzer| %6.2f\"\n", mx.Nazwa,
                  mx.Dlug, mx.Deklinacja, mx.Szer);
    }
    std::printf("  Wezel wobec pozornego wezla sredniego (z nutacja): max %.2f\"\n",
                maksWezelSredni);
    if (maksPlutonPoza.Dlug > 0.0) {
      std::printf("  %s: max |dDlug| %.1f\"  |dDekl| %.1f\"\n", maksPlutonPoza.Nazwa,
                  maksPlutonPoza.Dlug, maksPlutonPoza.Deklinacja);
    }
  }
}

TEST(ObliczPozycje, PlutonWOknieSzereguIPozaNim) {
  // 1 January 2000 12:00 UT (T = 0): all ten bodies from the series.
  const TPozycjeCial j2000 = Wykres(Moment(2000, 1, 1, 12 * 60, 0, 0, SzerTestowa));
  EXPECT_NE(j2000.DlugEkl[Pluton], j2000.DlugEklPozniej[Pluton]);
  EXPECT_NEAR(j2000.DlugEkl[Pluton], 251.45, 0.05);
  // The window opens at T = -1.1, 1889-12-31 0h UT.
  const TPozycjeCial poczatek = Wykres(Moment(1889, 12, 31, 720, 0, 0, SzerTestowa));
  EXPECT_NE(poczatek.DlugEkl[Pluton], poczatek.DlugEklPozniej[Pluton]);
  for (const TMomentUrodz& m :
       {Moment(1850, 6, 1, 600, 0, 0, SzerTestowa), Moment(2101, 3, 10, 1000, -60, 0, SzerTestowa),
        Moment(1889, 12, 30, 720, 0, 0, SzerTestowa)}) {
    const TPozycjeCial p = Wykres(m);
    const TDataUT ut = RozbijDate(m);
    const TPlutonDlugookresowy pl = PlutonDlugookresowy(ut.Rok, ut.Miesiac, ut.Dzien, ut.Godziny);
    EXPECT_EQ(p.DlugEkl[Pluton], pl.Dlug);
    EXPECT_EQ(p.DlugEklPozniej[Pluton], p.DlugEkl[Pluton]);
    EXPECT_EQ(p.SzerEkl[Pluton], pl.Szer);
    EXPECT_EQ(p.Deklinacja[Pluton], pl.Deklinacja);
    EXPECT_EQ(p.DeklinacjaPozniej[Pluton], pl.DeklinacjaPozniej);
    EXPECT_EQ(p.Retro[Pluton], pl.Retro);
  }
  // Both theories are of date: no jump where the driver switches between them
  // beyond the long-range theory's own error (0.06 degrees in 1890, 0.25 in
  // 2100); a series left in B1950 would jump by 0.8 degrees in 1890, 2.1 in 2100.
  struct {
    TMomentUrodz Szereg, Dlugi;
  } const granice[] = {{Moment(1889, 12, 31, 60, 0, 0, SzerTestowa),
                        Moment(1889, 12, 30, 23 * 60, 0, 0, SzerTestowa)},
                       {Moment(2100, 1, 1, 11 * 60, 0, 0, SzerTestowa),
                        Moment(2100, 1, 1, 13 * 60, 0, 0, SzerTestowa)}};
  for (const auto& g : granice) {
    const TPozycjeCial a = Wykres(g.Szereg), b = Wykres(g.Dlugi);
    ASSERT_NE(a.DlugEkl[Pluton], a.DlugEklPozniej[Pluton]);
    ASSERT_EQ(b.DlugEkl[Pluton], b.DlugEklPozniej[Pluton]);
    std::printf("Pluton na granicy okna %d: skok %.1f\"\n", g.Szereg.Rok,
                RoznicaStopni(a.DlugEkl[Pluton], b.DlugEkl[Pluton]) * 3600.0);
    EXPECT_NEAR(RoznicaStopni(a.DlugEkl[Pluton], b.DlugEkl[Pluton]), 0.0, 0.5);
    EXPECT_NEAR(a.Deklinacja[Pluton], b.Deklinacja[Pluton], 0.5);
  }
}

TEST(CzyRetro, PrzejsciePrzezPunktBarana) {
  struct {
    double Teraz, Pozniej;
    bool Retro;
  } const przypadki[] = {
      {359.9, 0.1, false},   {0.1, 359.9, true},   {355.0, 5.0, false},   {5.0, 355.0, true},
      {100.0, 101.0, false}, {101.0, 100.0, true}, {42.0, 42.0, true},    {-0.5, 0.2, false},
      {360.0, 0.5, false},   {0.5, 360.0, true},   {180.0, 179.99, true},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(CzyRetro(p.Teraz, p.Pozniej), p.Retro) << p.Teraz << " -> " << p.Pozniej;
  }
}

TEST(DeklinacjaPunktu, PunktyKardynalne) {
  for (double t : {-0.8, 0.0, 0.37}) {
    const double eps = NachylenieEkliptyki(t);
    struct {
      double Dlug, Deklinacja;
    } const przypadki[] = {
        {0.0, 0.0}, {1e-7, 0.0}, {Pi / 2, eps}, {Pi, 0.0}, {1.5 * Pi, -eps}, {DwaPi - 1e-7, 0.0},
    };
    for (const auto& p : przypadki) {
      const TDeklinacjaPunktu d = DeklinacjaPunktu(p.Dlug, t);
      EXPECT_NEAR(NaStopnie(d.Deklinacja), p.Deklinacja, 20.0 / 3600.0) << p.Dlug << " T " << t;
      // Rotated back to the ecliptic with the mean obliquity after nutation, a point
      // of the ecliptic keeps a latitude of up to the nutation in obliquity (9").
      EXPECT_LT(std::fabs(NaStopnie(d.Szer)), 12.0 / 3600.0);
    }
  }
}

// The declination of a point was once found by searching the Sun's series for
// the moment the Sun stands at the longitude. The closed form differs from that
// search by the Sun's own latitude and the search's tolerance only.
TEST(DeklinacjaPunktu, JakSloncePoszukiwaneWSzeregu) {
  const auto zSzukania = [](double lambda, double T) {
    constexpr double Rok = 365.2425;
    const int rok = DataZMJD(T * DniWStuleciu + MJDEpokiJ2000).Rok;
    const double mjd0 = ObliczMJD(20, 3, rok, 12.0);
    double t = lambda / DwaPi * Rok, ls = 0.0, bs = 0.0, rs = 1.0;
    for (int krok = 0; krok < 50; ++krok) {
      SunSeries((mjd0 + t - MJDEpokiJ2000) / DniWStuleciu, ls, bs, rs);
      double d = std::remainder(lambda - ls, DwaPi);
      if (d <= -Pi)
        d += DwaPi;
      if (std::fabs(d) <= 1.43e-5)
        break;
      t += d / DwaPi * Rok;
    }
    const TObrotyDaty o = ObrotyDaty(T);
    const TWektor rown = Nutacja(o, EklNaRown(o, Kartezjanskie(rs, bs, ls)));
    return TDeklinacjaPunktu{Biegunowe(rown).Szer, Biegunowe(RownNaEkl(o, rown)).Szer};
  };
  std::mt19937 los(15);
  std::uniform_real_distribution<double> dlug(0.0, DwaPi), czas(-1.0, 0.5);
  double maksDeklinacji = 0.0, maksSzer = 0.0;
  for (int n = 0; n < 10000; ++n) {
    const double lambda = dlug(los), T = czas(los);
    const TDeklinacjaPunktu teraz = DeklinacjaPunktu(lambda, T);
    const TDeklinacjaPunktu dawniej = zSzukania(lambda, T);
    maksDeklinacji =
        std::max(maksDeklinacji, std::fabs(NaStopnie(teraz.Deklinacja - dawniej.Deklinacja)));
    maksSzer = std::max(maksSzer, std::fabs(NaStopnie(teraz.Szer - dawniej.Szer)));
  }
  std::printf("closed form against the search, 10000 births: declination %.2f\", latitude "
              "%.2f\"\n",
              maksDeklinacji * 3600.0, maksSzer * 3600.0);
  EXPECT_LT(maksDeklinacji * 3600.0, 2.5);
  EXPECT_LT(maksSzer * 3600.0, 2.5);
}

TEST(ObliczPozycje, WezlyKatyIRuchWsteczny) {
  std::mt19937 los(7);
  for (int n = 0; n < 300; ++n) {
    const TMomentUrodz m = LosowyMoment(los, 1900, 2050);
    const TPozycjeCial p = Wykres(m);
    EXPECT_FALSE(p.Retro[Slonce]);
    EXPECT_FALSE(p.Retro[Ksiezyc]);
    EXPECT_FALSE(p.Retro[WezelPolnocny]);
    EXPECT_FALSE(p.Retro[WezelPoludniowy]);
    EXPECT_FALSE(p.Retro[Ascendent]);
    EXPECT_NEAR(p.DlugEkl[WezelPoludniowy], std::fmod(p.DlugEkl[WezelPolnocny] + 180.0, 360.0),
                1e-9);
    EXPECT_LT(p.DlugEkl[WezelPoludniowy], 360.0);
    EXPECT_EQ(p.Deklinacja[WezelPoludniowy], -p.Deklinacja[WezelPolnocny]);
    EXPECT_EQ(p.DeklinacjaPozniej[WezelPoludniowy], -p.DeklinacjaPozniej[WezelPolnocny]);
    EXPECT_EQ(p.SzerEkl[WezelPoludniowy], -p.SzerEkl[WezelPolnocny]);
    // The node lies on the ecliptic: its declination has the sign of sin(longitude).
    const double s = std::sin(NaRadiany(p.DlugEkl[WezelPolnocny]));
    if (std::fabs(s) > 0.01) {
      EXPECT_EQ(p.Deklinacja[WezelPolnocny] > 0.0, s > 0.0);
    }
    // The angles: degrees now, with the declination of their ecliptic point.
    const double eps = NachylenieEkliptyki(T2000ZMJD(ObliczMJD(m.Dzien, m.Miesiac, m.Rok, 12)));
    for (int i = Ascendent; i <= IC; ++i) {
      const double oczekiwana =
          NaStopnie(std::asin(std::sin(NaRadiany(eps)) * std::sin(NaRadiany(p.DlugEkl[i]))));
      EXPECT_NEAR(p.Deklinacja[i], oczekiwana, 20.0 / 3600.0) << i;
      EXPECT_GE(p.DlugEklPozniej[i], 0.0);
      EXPECT_LT(p.DlugEklPozniej[i], 360.0);
    }
    EXPECT_NEAR(p.DlugEkl[Ascendent], p.Domy[1], 1e-9);
    EXPECT_NEAR(p.DlugEkl[MC], p.Domy[10], 1e-9);
    EXPECT_NEAR(p.DlugEklPozniej[MC], p.DomyPozniej[10], 1e-9);
  }
  // Mercury's retrograde flag follows its motion over the 54 minutes.
  int wstecz = 0;
  for (int dzien = 0; dzien < 400; dzien += 3) {
    const TDataUT d = DataZMJD(ObliczMJD(1, 1, 2001, 0.0) + dzien);
    const TPozycjeCial p = Wykres(Moment(d.Rok, d.Miesiac, d.Dzien, 720, 0, 0, SzerTestowa));
    const bool ruchWstecz = RoznicaStopni(p.DlugEklPozniej[Merkury], p.DlugEkl[Merkury]) <= 0.0;
    EXPECT_EQ(p.Retro[Merkury], ruchWstecz) << dzien;
    wstecz += p.Retro[Merkury];
  }
  EXPECT_GT(wstecz, 10); // about three retrograde spells a year
}

// For a natal chart record: points 1..12 and the declinations it reads are
// the very values of the full record, the rest of the angles' values 0.
TEST(ObliczPozycje, KatyDlaWykresuJakWszystkie) {
  std::mt19937 los(35);
  for (int n = 0; n < 500; ++n) {
    const TMomentUrodz m = LosowyMoment(los, 1900, 2050);
    TPozycjeCial wszystkie, dlaWykresu;
    ASSERT_TRUE(ObliczDomy(m, wszystkie, 'P').Ok());
    dlaWykresu = wszystkie;
    ObliczPozycje(m, wszystkie);
    ObliczPozycje(m, dlaWykresu, TZrodloPozycji::Efemeryda, TKatyWRekordzie::DlaWykresu);
    EXPECT_EQ(wszystkie.DlugEkl, dlaWykresu.DlugEkl);
    EXPECT_EQ(wszystkie.DlugEklPozniej, dlaWykresu.DlugEklPozniej);
    EXPECT_EQ(wszystkie.Retro, dlaWykresu.Retro);
    for (int i = Slonce; i <= IC; ++i) {
      const bool czyta = i <= WezelPoludniowy || i != IC;
      const bool czytaPozniej = i <= WezelPoludniowy || i == Ascendent || i == MC;
      EXPECT_EQ(dlaWykresu.Deklinacja[i], czyta ? wszystkie.Deklinacja[i] : 0.0) << i;
      EXPECT_EQ(dlaWykresu.DeklinacjaPozniej[i],
                czytaPozniej ? wszystkie.DeklinacjaPozniej[i] : 0.0)
          << i;
      EXPECT_EQ(dlaWykresu.SzerEkl[i], i <= WezelPoludniowy ? wszystkie.SzerEkl[i] : 0.0) << i;
    }
  }
}

TEST(ObliczPozycje, CzasNieznanyZerujeKaty) {
  TMomentUrodz m = Moment(1975, 8, 20, 900, -60, -1260, 3140);
  m.CzasNieznany = true;
  TPozycjeCial p;
  ASSERT_TRUE(ObliczDomy(m, p, 'P').Ok());
  for (int i = Ascendent; i <= IC; ++i) {
    p.SzerEkl[i] = p.Deklinacja[i] = p.DeklinacjaPozniej[i] = 1.0; // stale values
  }
  ObliczPozycje(m, p);
  for (int i = Ascendent; i <= IC; ++i) {
    EXPECT_EQ(p.DlugEkl[i], 0.0);
    EXPECT_EQ(p.DlugEklPozniej[i], 0.0);
    EXPECT_EQ(p.SzerEkl[i], 0.0);
    EXPECT_EQ(p.Deklinacja[i], 0.0);
    EXPECT_EQ(p.DeklinacjaPozniej[i], 0.0);
  }
  EXPECT_NE(p.DlugEkl[Slonce], 0.0);
}

TEST(MoonSeries, WezelIOdleglosc) {
  for (double t = -1.5; t < 1.5; t += 0.0137) {
    const TKsiezyc k = MoonSeries(t);
    EXPECT_GE(k.Wezel, 0.0);
    EXPECT_LE(k.Wezel, DwaPi);
    EXPECT_GT(k.R, 55.0); // perigee about 56, apogee about 64 Earth radii
    EXPECT_LT(k.R, 64.5);
    EXPECT_GT(k.Dlug, -0.12); // not reduced: the perturbations reach 6.3 degrees
    EXPECT_LT(k.Dlug, DwaPi + 0.12);
  }
  // The distance against the reference (the parallax sum starts at 3422.7").
  char blad[256];
  double maks = 0.0;
  for (double jd = 2415020.0; jd < 2469807.0; jd += 211.3) {
    double x[6];
    ASSERT_GE(swe_calc(jd, SE_MOON, SEFLG_MOSEPH | SEFLG_TRUEPOS, x, blad), 0);
    const double r = MoonSeries((jd - 2451545.0) / 36525.0).R * 6378.14 / 149597870.7;
    maks = std::max(maks, std::fabs(r / x[2] - 1.0));
  }
  std::printf("Ksiezyc: max wzgledny blad odleglosci %.2e\n", maks);
  EXPECT_LT(maks, 2e-4);
}

// Random instants and places: every chart value finite and in range.
TEST(ObliczPozycje, WlasnosciNaLosowychMomentach) {
  std::mt19937 los(99);
  for (int n = 0; n < 1500; ++n) {
    const TMomentUrodz m = LosowyMoment(los, 1900, 2050, 66.0);
    const TPozycjeCial p = Wykres(m);
    for (int i = 1; i <= LiczbaPunktow; ++i) {
      for (double x : {p.DlugEkl[i], p.DlugEklPozniej[i]}) {
        ASSERT_TRUE(std::isfinite(x));
        ASSERT_GE(x, 0.0) << i;
        ASSERT_LT(x, 360.0) << i;
      }
      for (double x : {p.SzerEkl[i], p.Deklinacja[i], p.DeklinacjaPozniej[i]}) {
        ASSERT_TRUE(std::isfinite(x));
        ASSERT_LE(std::fabs(x), 90.0);
      }
    }
    for (int i = 1; i <= 6; ++i) {
      ASSERT_NEAR(std::fabs(RoznicaStopni(p.Domy[i + 6], p.Domy[i])), 180.0, 1e-9);
      ASSERT_NEAR(std::fabs(RoznicaStopni(p.DomyPozniej[i + 6], p.DomyPozniej[i])), 180.0, 1e-9);
    }
  }
}

// The true sky's node and angles against the reference's apparent ones (its
// own ΔT and nutation): the mean node with nutation, the true (osculating)
// node of the Moon's series, and the angles' declinations on the true equator
// from their apparent longitudes. Without the true sky the mean node has no
// nutation (up to 18″ off).
TEST(ObliczPozycje, WezelIKatyNiebaPozornego) {
  std::mt19937 los(36);
  double maksSredni = 0.0, maksBezNutacji = 0.0, maksPrawdziwy = 0.0, kwadraty = 0.0;
  double maksDeklinacji = 0.0;
  const int n = 2000;
  for (int i = 0; i < n; ++i) {
    TMomentUrodz m = LosowyMoment(los, 1900, 2050);
    m.CzasDynamiczny = true;
    const TPozycjeCial sredni = Wykres(m);
    m.WezelPrawdziwy = true;
    const TPozycjeCial prawdziwy = Wykres(m);
    m.CzasDynamiczny = false;
    m.WezelPrawdziwy = false;
    const TPozycjeCial bezNutacji = Wykres(m);
    const TDataUT ut = RozbijDate(m);
    const double jd = ObliczJD(ut.Rok, ut.Miesiac, ut.Dzien, ut.Godziny);
    double xx[6];
    char blad[AS_MAXCH];
    ASSERT_GE(swe_calc_ut(jd, SE_MEAN_NODE, SEFLG_MOSEPH, xx, blad), 0) << blad;
    maksSredni = std::max(maksSredni,
                          std::fabs(RoznicaStopni(sredni.DlugEkl[WezelPolnocny], xx[0])) * 3600.0);
    maksBezNutacji =
        std::max(maksBezNutacji,
                 std::fabs(RoznicaStopni(bezNutacji.DlugEkl[WezelPolnocny], xx[0])) * 3600.0);
    ASSERT_GE(swe_calc_ut(jd, SE_TRUE_NODE, SEFLG_MOSEPH, xx, blad), 0) << blad;
    const double d = std::fabs(RoznicaStopni(prawdziwy.DlugEkl[WezelPolnocny], xx[0])) * 3600.0;
    maksPrawdziwy = std::max(maksPrawdziwy, d);
    kwadraty += d * d;
    EXPECT_NEAR(prawdziwy.DlugEkl[WezelPoludniowy],
                std::fmod(prawdziwy.DlugEkl[WezelPolnocny] + 180.0, 360.0), 1e-9);
    // Everything but the node is the same with either node.
    for (int p = Slonce; p <= IC; ++p)
      if (p != WezelPolnocny && p != WezelPoludniowy) {
        EXPECT_EQ(prawdziwy.DlugEkl[p], sredni.DlugEkl[p]) << p;
      }
    // The angle's declination: the true obliquity on the apparent longitude.
    double nut[6];
    ASSERT_GE(swe_calc_ut(jd, SE_ECL_NUT, 0, nut, blad), 0) << blad;
    for (int p : {Ascendent, MC}) {
      const double oczekiwana = NaStopnie(
          std::asin(std::sin(NaRadiany(nut[0])) * std::sin(NaRadiany(sredni.DlugEkl[p]))));
      maksDeklinacji =
          std::max(maksDeklinacji, std::fabs(sredni.Deklinacja[p] - oczekiwana) * 3600.0);
    }
  }
  const double rms = std::sqrt(kwadraty / n);
  std::printf("wezel sredni z nutacja: max %.2f\" (bez nutacji %.2f\"); wezel prawdziwy: max "
              "%.2f\", srednio %.2f\"; deklinacja osi: max %.2f\"\n",
              maksSredni, maksBezNutacji, maksPrawdziwy, rms, maksDeklinacji);
  EXPECT_LT(maksSredni, 10.0);
  EXPECT_GT(maksBezNutacji, 15.0);
  // The osculating node magnifies the series' lunar latitude (0.6″ r.m.s.)
  // about tenfold: it swings 1.7° about the mean node and follows it here to
  // seconds of arc.
  EXPECT_LT(rms, 15.0);
  EXPECT_LT(maksPrawdziwy, 75.0);
  EXPECT_LT(maksDeklinacji, 1.0);
}
