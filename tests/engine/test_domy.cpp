#include "czas.h"
#include "domy.h"
#include "katy.h"
#include "moment_testowy.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string_view>
#include <vector>

using namespace obliczenia;
using obliczenia::testy::Moment;

namespace {

// Signed difference a - b of two angles in degrees, in (-180, 180].
double RoznicaStopni(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180.0) {
    d -= 360.0;
  }
  if (d <= -180.0) {
    d += 360.0;
  }
  return d;
}

// A random valid moment between 1900 and 2050.
TMomentUrodz LosowyMoment(std::mt19937& los, double szerOd, double szerDo) {
  std::uniform_int_distribution<int> rok(1900, 2049), miesiac(1, 12), dzien(1, 28), minuty(0, 1439),
      korekta(-12 * 60, 12 * 60), dlug(-180 * 60, 180 * 60);
  std::uniform_real_distribution<double> szer(szerOd * 60.0, szerDo * 60.0);
  return Moment(rok(los), miesiac(los), dzien(los), minuty(los), korekta(los), dlug(los),
                static_cast<int>(std::lround(szer(los))));
}

} // namespace

// Same meridian, obliquity and latitude as the reference: the cusp formulas alone.
TEST(WierzcholkiDomow, ZgodneZEfemerydaSzwajcarska) {
  const double eps = 23.4392911;
  for (char system : {'P', 'K', 'R', 'C', 'O', 'E', 'W'}) {
    double maks = 0.0;
    for (double szer = -60.0; szer <= 60.0; szer += 2.5) {
      for (double ramc = 0.0; ramc < 360.0; ramc += 1.25) {
        const auto w = WierzcholkiDomow(NaRadiany(ramc == 0.0 ? 1e-9 : ramc), NaRadiany(eps),
                                        NaRadiany(szer), system);
        ASSERT_TRUE(w) << system << " " << szer << " " << ramc;
        double cusps[13], ascmc[10];
        swe_houses_armc(ramc, szer, eps, system, cusps, ascmc);
        for (int i = 1; i <= 12; ++i) {
          const double d = std::fabs(RoznicaStopni(NaStopnie(w->Dom[i]), cusps[i])) * 3600.0;
          maks = std::max(maks, d);
          EXPECT_LT(d, 1.0) << system << " dom " << i << " szer " << szer << " ramc " << ramc;
        }
        maks = std::max(maks, std::fabs(RoznicaStopni(NaStopnie(w->MC), ascmc[1])) * 3600.0);
      }
    }
    std::printf("system %c: max |roznica| wierzcholkow = %.4f\"\n", system, maks);
    EXPECT_LT(maks, 1.0);
  }
}

// Local birth data in, cusps out. The reference uses the apparent sidereal time
// and the true obliquity; the house routine leaves nutation out (up to 17" in the
// meridian and 9" in the obliquity), which high latitudes magnify: up to 1.5'
// at 60 degrees for the worst meridians, 0.76' at 50. With the reference's
// nutation switched off the two agree within 1' at every latitude.
TEST(ObliczDomy, CaleWykresyZgodneZEfemerydaSzwajcarska) {
  std::mt19937 los(1234);
  double maks50 = 0.0, maks60 = 0.0, maksRamc = 0.0, maksBezNutacji = 0.0;
  for (int n = 0; n < 3000; ++n) {
    const TMomentUrodz m = LosowyMoment(los, -60.0, 60.0);
    TPozycjeCial p;
    ASSERT_TRUE(ObliczDomy(m, p, 'P').Ok());
    const TDataUT ut = RozbijDate(m);
    const double jd = ObliczJD(ut.Rok, ut.Miesiac, ut.Dzien, ut.Godziny);
    double cusps[13], ascmc[10];
    swe_houses(jd, m.Szer / 60.0, -m.Dlug / 60.0, 'P', cusps, ascmc);
    double srednie[13], ascmcSrednie[10];
    swe_houses_ex(jd, SEFLG_NONUT, m.Szer / 60.0, -m.Dlug / 60.0, 'P', srednie, ascmcSrednie);
    const bool dalekoOdRownika = std::fabs(m.Szer) > 50 * 60;
    double& maks = dalekoOdRownika ? maks60 : maks50;
    for (int i = 1; i <= 12; ++i) {
      const double d = std::fabs(RoznicaStopni(p.Domy[i], cusps[i])) * 60.0;
      maks = std::max(maks, d);
      EXPECT_LT(d, dalekoOdRownika ? 2.0 : 1.0)
          << m.Rok << "-" << int(m.Miesiac) << "-" << int(m.Dzien) << " " << m.Minuty << " szer "
          << m.Szer << " dom " << i;
      const double dSrednie = std::fabs(RoznicaStopni(p.Domy[i], srednie[i])) * 60.0;
      maksBezNutacji = std::max(maksBezNutacji, dSrednie);
      EXPECT_LT(dSrednie, 1.0) << m.Rok << "-" << int(m.Miesiac) << "-" << int(m.Dzien) << " "
                               << m.Minuty << " szer " << m.Szer << " dom " << i;
    }
    // The meridian itself against the reference's mean sidereal time (no nutation).
    const double gmst = swe_sidtime0(jd, 23.44, 0.0) * 15.0 - m.Dlug / 60.0;
    const double ramc = KatGwiazdowy(T1900ZJD(jd), ut.Godziny, m.Dlug);
    maksRamc = std::max(maksRamc, std::fabs(RoznicaStopni(ramc, gmst)) * 3600.0);
  }
  std::printf("cale wykresy (Placidus): max |roznica| %.3f' do 50 st., %.3f' 50..60 st.; "
              "bez nutacji wzorca %.3f'; RAMC wobec sredniego czasu gwiazdowego %.3f\"\n",
              maks50, maks60, maksBezNutacji, maksRamc);
  EXPECT_LT(maksRamc, 2.0);
}

TEST(ObliczDomy, Greenwich2000) {
  const TMomentUrodz m = Moment(2000, 1, 1, 0, 0, 0, 51 * 60 + 28);
  ASSERT_EQ(ObliczCzasGwiazdowy(m), (TCzasZegarowy{6, 40, 0, 0}));
  TPozycjeCial p;
  ASSERT_TRUE(ObliczDomy(m, p, 'P').Ok());
  for (int i = 1; i <= 6; ++i) {
    EXPECT_NEAR(std::fabs(RoznicaStopni(p.Domy[i + 6], p.Domy[i])), 180.0, 1e-9) << i;
  }
  EXPECT_NEAR(NaStopnie(p.DlugEkl[MC]), p.Domy[10], 1e-9);
  EXPECT_NEAR(NaStopnie(p.DlugEkl[Ascendent]), p.Domy[1], 1e-9);
  EXPECT_NEAR(NaStopnie(p.DlugEkl[Descendent]), p.Domy[7], 1e-9);
  EXPECT_NEAR(NaStopnie(p.DlugEkl[IC]), p.Domy[4], 1e-9);
  // RAMC 99.97 degrees: the Midheaven lies just past 0 Cancer.
  EXPECT_GT(p.Domy[10], 90.0);
  EXPECT_LT(p.Domy[10], 120.0);
}

// Beyond the polar circles Placidus and Koch have no cusps; the message names
// the systems that do, and those give twelve cusps in zodiac order from cusp 1.
TEST(ObliczDomy, ZaKolemPodbiegunowym) {
  const TMomentUrodz m = Moment(1990, 6, 21, 12 * 60, -120, -25 * 60, 70 * 60);
  for (char system : {'P', 'K'}) {
    TPozycjeCial p;
    const auto s = ObliczDomy(m, p, system);
    ASSERT_FALSE(s.Ok());
    EXPECT_NE(s.Blad().Komunikat.find("Regiomontanusa, Campanusa i Porfiriusza, domy równe oraz "
                                      "domy całych znaków"),
              std::string::npos);
  }
  for (char system : {'R', 'C', 'O', 'E', 'W'}) {
    TPozycjeCial p;
    ASSERT_TRUE(ObliczDomy(m, p, system).Ok()) << system;
    double suma = 0.0;
    for (int i = 1; i <= 12; ++i)
      suma += std::fmod(p.Domy[i % 12 + 1] - p.Domy[i] + 360.0, 360.0);
    EXPECT_NEAR(suma, 360.0, 1e-9) << system;
  }
  // Whole signs: cusp 1 at the start of the Ascendant's sign, the Ascendant itself kept.
  TPozycjeCial p;
  ASSERT_TRUE(ObliczDomy(m, p, 'W').Ok());
  const double asc = NaStopnie(p.DlugEkl[Ascendent]);
  EXPECT_NEAR(p.Domy[1], std::floor(asc / 30.0) * 30.0, 1e-9);
  EXPECT_NE(p.Domy[1], asc);
}

TEST(ObliczDomy, PolnocnyPunktRownonocyIRownik) {
  const double eps = NaRadiany(NachylenieDomow(1.0));
  for (char system : {'P', 'K', 'R', 'C', 'O', 'E', 'W'}) {
    const auto w = WierzcholkiDomow(1e-9, eps, NaRadiany(52.0), system);
    ASSERT_TRUE(w);
    EXPECT_GT(NaStopnie(w->Asc), 90.0);
    EXPECT_LT(NaStopnie(w->Asc), 180.0);
    EXPECT_LT(NaStopnie(w->MC), 1e-6); // sign 1, not 360
    // On the equator the cusps come from a tiny latitude and match its neighbourhood.
    const auto r = WierzcholkiDomow(NaRadiany(77.0), eps, 0.0, system);
    const auto r2 = WierzcholkiDomow(NaRadiany(77.0), eps, NaRadiany(1e-7), system);
    ASSERT_TRUE(r && r2);
    for (int i = 1; i <= 12; ++i) {
      EXPECT_TRUE(std::isfinite(r->Dom[i]));
      EXPECT_NEAR(r->Dom[i], r2->Dom[i], 1e-7) << system << i;
    }
  }
  // A moment whose sidereal angle is exactly zero still gets the Ascendant of 1e-9.
  TMomentUrodz m = Moment(2000, 1, 1, 0, 0, 0, 52 * 60);
  TPozycjeCial p;
  ASSERT_TRUE(ObliczDomy(m, p, 'P').Ok());
}

// The later set is a real moment 33 minutes on, midnight and month ends included.
// The later pass: time argument 33 minutes later, the same UT hours in the
// sidereal formula. The meridian moves east by the secular term alone,
// 2400.0513 * 15 * (33 / 1440) / 36525 = 0.0226 degrees, never by the 8
// degrees of 33 minutes of turning; every cusp moves by a fraction of a degree,
// also across midnight and the turn of a month.
TEST(ObliczDomy, DrugiPrzebiegTylkoCzlonWiekowy) {
  const double krokRAMC = 2400.0513 * 15.0 * (33.0 / 1440.0) / 36525.0;
  std::vector<TMomentUrodz> momenty = {
      Moment(1985, 6, 15, 14 * 60 + 10, -120, -21 * 60, 52 * 60 + 14),
      Moment(1999, 12, 31, 23 * 60 + 50, 0, 0, 51 * 60),
      Moment(1900, 2, 28, 23 * 60 + 40, 0, 60, -33 * 60),
  };
  std::mt19937 los(33);
  for (int n = 0; n < 2000; ++n)
    momenty.push_back(LosowyMoment(los, -60.0, 60.0));
  double najwiecej = 0.0;
  for (const TMomentUrodz& m : momenty) {
    TPozycjeCial p;
    ASSERT_TRUE(ObliczDomy(m, p, 'P').Ok());
    const double mc = RoznicaStopni(p.DomyPozniej[10], p.Domy[10]);
    // The ecliptic's slope turns the meridian's step into 0.92..1.09 of it.
    EXPECT_GT(mc, 0.9 * krokRAMC);
    EXPECT_LT(mc, 1.1 * krokRAMC);
    for (int i = 1; i <= 12; ++i) {
      const double ruch = std::fabs(RoznicaStopni(p.DomyPozniej[i], p.Domy[i]));
      najwiecej = std::max(najwiecej, ruch);
      EXPECT_LT(ruch, 0.25) << i;
    }
    EXPECT_NEAR(NaStopnie(p.DlugEklPozniej[MC]), p.DomyPozniej[10], 1e-9);
  }
  std::printf("later pass: largest cusp step %.4f degrees over %zu charts\n", najwiecej,
              momenty.size());
}

// With the later angles alone: the same first set, the same later angles and
// the same failures as with every cusp, in every system and up to and beyond
// the polar circles (where Placidus may fail at one moment and not the other).
TEST(ObliczDomy, PozniejTylkoOsieJakWszystkie) {
  std::mt19937 los(34);
  int bledy = 0;
  for (char system : std::string_view("PKRCOEW"))
    for (int n = 0; n < 3000; ++n) {
      const TMomentUrodz m = n % 3 ? LosowyMoment(los, 64.0, 69.0) : LosowyMoment(los, -89.0, 89.0);
      TPozycjeCial wszystkie, osie;
      const auto a = ObliczDomy(m, wszystkie, system);
      const auto b = ObliczDomy(m, osie, system, TDomyPozniej::TylkoOsie);
      ASSERT_EQ(a.Ok(), b.Ok()) << system << " " << n;
      if (!a.Ok()) {
        EXPECT_EQ(a.Blad(), b.Blad());
        ++bledy;
        continue;
      }
      EXPECT_EQ(wszystkie.Domy, osie.Domy);
      EXPECT_EQ(wszystkie.DlugEkl, osie.DlugEkl);
      EXPECT_EQ(wszystkie.DlugEklPozniej, osie.DlugEklPozniej);
      for (int i : {1, 4, 7, 10})
        EXPECT_EQ(wszystkie.DomyPozniej[i], osie.DomyPozniej[i]) << system << " " << i;
    }
  EXPECT_GT(bledy, 0); // the polar failures were reached
}

TEST(ObliczDomy, CzasNieznanyDajeZera) {
  TMomentUrodz m = Moment(1970, 5, 5, 600, -60, -1260, 3140);
  m.CzasNieznany = true;
  TPozycjeCial p;
  p.Domy[3] = 5.0;
  p.DomyPozniej[7] = 6.0;
  p.DlugEkl[Ascendent] = 1.0;
  p.DlugEklPozniej[IC] = 2.0;
  p.DlugEkl[Slonce] = 123.0; // not a house value: left alone
  EXPECT_TRUE(ObliczDomy(m, p, 'P').Ok());
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(p.Domy[i], 0.0);
    EXPECT_EQ(p.DomyPozniej[i], 0.0);
  }
  for (int i = Ascendent; i <= IC; ++i) {
    EXPECT_EQ(p.DlugEkl[i], 0.0);
    EXPECT_EQ(p.DlugEklPozniej[i], 0.0);
  }
  EXPECT_EQ(p.DlugEkl[Slonce], 123.0);
}

TEST(ObliczDomy, ZaKolemPodbiegunowymBladBezCzesciowegoWykresu) {
  std::mt19937 los(77);
  for (char system : {'P', 'K'}) {
    int bledy = 0;
    for (int n = 0; n < 400; ++n) {
      TMomentUrodz m = LosowyMoment(los, 70.0, 70.0);
      if (n % 2) {
        m.Szer = -m.Szer;
      }
      TPozycjeCial p;
      p.Domy[1] = 42.0;
      const TPozycjeCial przed = p;
      const auto wynik = ObliczDomy(m, p, system);
      if (!wynik) {
        ++bledy;
        EXPECT_EQ(p, przed); // nothing written
        EXPECT_EQ(wynik.Blad().Rodzaj, kosmotyp::TRodzajBledu::BrakDomow);
        EXPECT_EQ(wynik.Blad().Pole, "Szer");
        const std::string& opis = wynik.Blad().Komunikat;
        EXPECT_NE(opis.find("70°00′"), std::string::npos) << opis;
        EXPECT_NE(opis.find(m.Szer < 0 ? "70°00′ S" : "70°00′ N"), std::string::npos) << opis;
        EXPECT_NE(opis.find("66°3"), std::string::npos) << opis;
      } else {
        for (int i = 1; i <= 12; ++i) {
          EXPECT_TRUE(std::isfinite(p.Domy[i]) && std::isfinite(p.DomyPozniej[i]));
        }
      }
    }
    EXPECT_GT(bledy, 50) << system;
  }
  // At 60 degrees every chart succeeds.
  for (char system : {'P', 'K', 'R', 'C'}) {
    for (int n = 0; n < 400; ++n) {
      TMomentUrodz m = LosowyMoment(los, 60.0, 60.0);
      if (n % 2) {
        m.Szer = -m.Szer;
      }
      TPozycjeCial p;
      ASSERT_TRUE(ObliczDomy(m, p, system).Ok()) << system;
    }
  }
  TPozycjeCial p;
  const auto nieznany = ObliczDomy(Moment(2000, 1, 1, 0, 0, 0, 3000), p, 'X');
  ASSERT_FALSE(nieznany);
  EXPECT_EQ(nieznany.Blad().Rodzaj, kosmotyp::TRodzajBledu::BledneDane);
  EXPECT_EQ(nieznany.Blad().Pole, "System");
  EXPECT_FALSE(nieznany.Blad().Komunikat.empty());
}

TEST(ObliczDomy, WlasnosciNaLosowychMomentach) {
  std::mt19937 los(2026);
  for (int n = 0; n < 3000; ++n) {
    const TMomentUrodz m = LosowyMoment(los, -66.0, 66.0);
    for (char system : {'P', 'K', 'R', 'C'}) {
      TPozycjeCial p;
      ASSERT_TRUE(ObliczDomy(m, p, system).Ok()) << system << " szer " << m.Szer;
      for (const auto* domy : {&p.Domy, &p.DomyPozniej}) {
        for (int i = 1; i <= 12; ++i) {
          ASSERT_TRUE(std::isfinite((*domy)[i]));
          ASSERT_GE((*domy)[i], 0.0);
          ASSERT_LT((*domy)[i], 360.0);
        }
        for (int i = 1; i <= 6; ++i) {
          ASSERT_NEAR(std::fabs(RoznicaStopni((*domy)[i + 6], (*domy)[i])), 180.0, 1e-9);
        }
      }
      for (int i = Ascendent; i <= IC; ++i) {
        ASSERT_GE(p.DlugEkl[i], 0.0);
        ASSERT_LT(p.DlugEkl[i], DwaPi);
      }
    }
  }
}

// Placidus cusps trisect their semi-arcs: the right ascension r of cusps 11 and
// 12 satisfies r = ramc + acos(-k sin r) / F, that of cusps 2 and 3
// r = ramc + pi - acos(k sin r) / F (k = tan eps tan latitude), to the last
// bits, where the search settles in a few steps.
TEST(WierzcholkiDomow, PlacidusDokladnieWPunkcieStalym) {
  const double eps = NaRadiany(23.4392911);
  const struct {
    int Dom;
    double F;
    bool Gorna;
  } wierzcholki[] = {{11, 3.0, true}, {12, 1.5, true}, {2, 1.5, false}, {3, 3.0, false}};
  double maks = 0.0;
  for (double szer = -64.0; szer <= 64.0; szer += 4.0) {
    // the house routine takes the equator as 1e-9 rad north
    const double k = std::tan(eps) * std::tan(szer == 0.0 ? 1e-9 : NaRadiany(szer));
    for (double ramc = 0.5; ramc < 360.0; ramc += 7.25) {
      const auto w = WierzcholkiDomow(NaRadiany(ramc), eps, NaRadiany(szer), 'P');
      ASSERT_TRUE(w) << szer << " " << ramc;
      for (const auto& c : wierzcholki) {
        const double l = w->Dom[static_cast<std::size_t>(c.Dom)];
        const double r = std::atan2(std::sin(l) * std::cos(eps), std::cos(l));
        const double a = std::acos(c.Gorna ? -k * std::sin(r) : k * std::sin(r));
        const double g = c.Gorna ? NaRadiany(ramc) + a / c.F : NaRadiany(ramc) + Pi - a / c.F;
        const double reszta = std::remainder(r - g, DwaPi);
        maks = std::max(maks, std::fabs(reszta));
        EXPECT_LT(std::fabs(reszta), 1e-13)
            << "dom " << c.Dom << " szer " << szer << " ramc " << ramc;
      }
    }
  }
  std::printf("Placidus: max |r - g(r)| = %.2e rad\n", maks);
}

namespace {

// Cusps 1..12 follow the zodiac: the twelve forward steps make one turn.
bool PoKolei(const TTablicaOd1<double, 12>& domy) {
  double suma = 0.0;
  for (int i = 1; i <= 12; ++i)
    suma += std::fmod(domy[i % 12 + 1] - domy[i] + 360.0, 360.0);
  return std::fabs(suma - 360.0) < 1e-6;
}

// The hour angle's sine of an ecliptic longitude (radians) for the meridian
// `ramc`: negative east of the meridian, where points rise.
double SinusKataGodzinnego(double dlug, double ramc, double eps) {
  const double rektascensja = std::atan2(std::sin(dlug) * std::cos(eps), std::cos(dlug));
  return std::sin(ramc - rektascensja);
}

} // namespace

// The two charts the fault was found with, as the command line gives them
// (true sky): Koch at Reykjavik turned cusps 5 and 6 (and 11, 12) by half a
// circle, Porphyry at Tromsø took the setting point as the Ascendant.
TEST(ObliczDomy, PrzykladyZDalekiejPolnocy) {
  const struct {
    TMomentUrodz Moment;
    char System;
    int Dom; // 0: the Ascendant, 10: also the MC
    double Oczekiwane;
  } przypadki[] = {
      // urodz --data 1990-01-15 --czas 15:00 --przes 0 --dlug 1316 --szer 3848 --domy koch
      {Moment(1990, 1, 15, 15 * 60, 0, 1316, 3848), 'K', 5, 250.72},
      {Moment(1990, 1, 15, 15 * 60, 0, 1316, 3848), 'K', 6, 273.10},
      {Moment(1990, 1, 15, 15 * 60, 0, 1316, 3848), 'K', 11, 70.72},
      {Moment(1990, 1, 15, 15 * 60, 0, 1316, 3848), 'K', 12, 93.10},
      // urodz --data 2001-06-21 --czas 00:00 --przes 60 --dlug -1137 --szer 4179 --domy porfiriusz
      {Moment(2001, 6, 21, 0, -60, -1137, 4179), 'O', 0, 340.55},
      {Moment(2001, 6, 21, 0, -60, -1137, 4179), 'O', 10, 272.90},
      {Moment(2001, 6, 21, 0, -60, -1137, 4179), 'O', 2, 18.00},
      {Moment(2001, 6, 21, 0, -60, -1137, 4179), 'O', 6, 138.00},
      {Moment(2001, 6, 21, 0, -60, -1137, 4179), 'R', 0, 340.55},
      {Moment(2001, 6, 21, 0, -60, -1137, 4179), 'E', 0, 340.55},
      {Moment(2001, 6, 21, 0, -60, -1137, 4179), 'W', 1, 330.0},
  };
  for (const auto& p : przypadki) {
    TMomentUrodz m = p.Moment;
    m.CzasDynamiczny = true;
    TPozycjeCial poz;
    ASSERT_TRUE(ObliczDomy(m, poz, p.System).Ok()) << p.System;
    const double wynik = p.Dom == 0 ? NaStopnie(poz.DlugEkl[Ascendent]) : poz.Domy[p.Dom];
    EXPECT_NEAR(RoznicaStopni(wynik, p.Oczekiwane), 0.0, 0.006) << p.System << " dom " << p.Dom;
    if (p.Dom == 10) {
      EXPECT_NEAR(NaStopnie(poz.DlugEkl[MC]), p.Oczekiwane, 0.006);
    }
    EXPECT_TRUE(PoKolei(poz.Domy)) << p.System;
    EXPECT_TRUE(PoKolei(poz.DomyPozniej)) << p.System;
  }
}

// Latitudes 60°..85° north and south, every hour of four days (the
// solstices and equinoxes), every system: an answer has its cusps in the
// order of the zodiac, the Ascendant east of the meridian (rising) and the MC
// on the meridian; a refusal is a Polish sentence naming the latitude.
TEST(ObliczDomy, SkanDalekichSzerokosci) {
  const int dni[][3] = {{2001, 3, 20}, {2001, 6, 21}, {2001, 9, 22}, {2001, 12, 21}};
  for (char system : std::string_view("PKRCOEW")) {
    int odpowiedzi = 0, odmowy = 0;
    for (int szerStopnie = 60; szerStopnie <= 85; ++szerStopnie)
      for (int znak : {1, -1})
        for (const auto& d : dni)
          for (int godzina = 0; godzina < 24; ++godzina) {
            TMomentUrodz m = Moment(d[0], d[1], d[2], godzina * 60, 0, -1137 + 97 * godzina,
                                    znak * (szerStopnie * 60 + 17));
            m.CzasDynamiczny = godzina % 2 == 0;
            TPozycjeCial p;
            const auto s = ObliczDomy(m, p, system);
            if (!s) {
              ++odmowy;
              EXPECT_EQ(s.Blad().Rodzaj, kosmotyp::TRodzajBledu::BrakDomow);
              const std::string& opis = s.Blad().Komunikat;
              EXPECT_TRUE(opis.starts_with("Nie można wyznaczyć domów systemem ")) << opis;
              EXPECT_TRUE(opis.ends_with(".")) << opis;
              EXPECT_NE(opis.find(std::to_string(szerStopnie) + "°17′ " + (znak > 0 ? "N" : "S")),
                        std::string::npos)
                  << opis;
              continue;
            }
            ++odpowiedzi;
            const std::string gdzie = std::string(1, system) + " szer " + std::to_string(m.Szer) +
                                      " " + std::to_string(d[1]) + "/" + std::to_string(godzina);
            EXPECT_TRUE(PoKolei(p.Domy)) << gdzie;
            EXPECT_TRUE(PoKolei(p.DomyPozniej)) << gdzie;
            // The meridian from the MC itself: its right ascension is the RAMC.
            const double eps = NaRadiany(23.44);
            const double mc = p.DlugEkl[MC];
            const double ramc = std::atan2(std::sin(mc) * std::cos(eps), std::cos(mc));
            EXPECT_LT(SinusKataGodzinnego(p.DlugEkl[Ascendent], ramc, eps), 0.0) << gdzie;
            if (system != 'E' && system != 'W') {
              EXPECT_NEAR(p.Domy[10], NaStopnie(mc), 1e-9) << gdzie;
            }
          }
    std::printf("system %c, 60..85 st.: %d odpowiedzi, %d odmow\n", system, odpowiedzi, odmowy);
    if (system == 'K') {
      EXPECT_EQ(odpowiedzi, 7 * 2 * 4 * 24); // 60°17′..66°17′ only: none beyond 66°33′
    } else if (system != 'P') {
      EXPECT_EQ(odmowy, 0) << system;
    }
  }
}

// Against the reference at every latitude from pole to pole, the cusp formulas
// alone (the same meridian and obliquity): Koch up to 66°, every other system
// wherever the reference gives it. Where the MC stays below the horizon the
// reference counts the Regiomontanus and Campanus houses backwards from the
// opposite MC: the same twelve cusps, cusp k being its cusp 14 - k.
TEST(WierzcholkiDomow, ZgodneZEfemerydaSzwajcarskaOdBiegunaDoBieguna) {
  const double eps = 23.4392911;
  for (char system : std::string_view("PKRCOEW")) {
    double maks = 0.0;
    int porownane = 0, odwrocone = 0;
    for (double szer = -89.5; szer <= 89.5; szer += 0.5) {
      if (system == 'K' && std::fabs(szer) > 66.0)
        continue;
      for (double ramc = 0.3; ramc < 360.0; ramc += 2.5) {
        const auto w = WierzcholkiDomow(NaRadiany(ramc), NaRadiany(eps), NaRadiany(szer), system);
        double cusps[13], ascmc[10];
        const bool wzorzec = swe_houses_armc(ramc, szer, eps, system, cusps, ascmc) >= 0;
        if (system == 'K') {
          ASSERT_TRUE(w) << szer << " " << ramc;
        }
        if (!w || !wzorzec)
          continue;
        ++porownane;
        const bool wstecz = std::fabs(RoznicaStopni(NaStopnie(w->MC), ascmc[1])) > 90.0;
        odwrocone += wstecz;
        for (int i = 1; i <= 12; ++i) {
          const int j = wstecz ? (14 - i - 1) % 12 + 1 : i;
          const double d = std::fabs(RoznicaStopni(NaStopnie(w->Dom[i]), cusps[j])) * 3600.0;
          maks = std::max(maks, d);
          EXPECT_LT(d, 0.05) << system << " dom " << i << " szer " << szer << " ramc " << ramc;
        }
        maks = std::max(maks, std::fabs(RoznicaStopni(NaStopnie(w->Asc), ascmc[0])) * 3600.0);
      }
    }
    std::printf("system %c: %d porownan (%d z MC wzorca naprzeciw), max |roznica| %.4f\"\n", system,
                porownane, odwrocone, maks);
    EXPECT_LT(maks, 0.05);
    EXPECT_EQ(odwrocone > 0, system == 'R' || system == 'C') << system;
  }
}

// The true sky (CzasDynamiczny): whole charts against the reference's own
// apparent convention (apparent sidereal time, true obliquity) at 50°..65°
// north and south. Without it the charts keep the house routine's mean sky,
// up to minutes of arc away there.
TEST(ObliczDomy, NieboPozorneZgodneZEfemerydaSzwajcarska) {
  std::mt19937 los(4);
  for (char system : std::string_view("PKRCOEW")) {
    double maks = 0.0, maksSrednie = 0.0;
    for (int n = 0; n < 1500; ++n) {
      TMomentUrodz m = LosowyMoment(los, 50.0, 65.0);
      if (n % 2)
        m.Szer = -m.Szer;
      m.CzasDynamiczny = true;
      TPozycjeCial p;
      ASSERT_TRUE(ObliczDomy(m, p, system).Ok()) << system;
      const TDataUT ut = RozbijDate(m);
      const double jd = ObliczJD(ut.Rok, ut.Miesiac, ut.Dzien, ut.Godziny);
      double cusps[13], ascmc[10];
      swe_houses_ex(jd, SEFLG_MOSEPH, m.Szer / 60.0, -m.Dlug / 60.0, system, cusps, ascmc);
      double d = std::max(std::fabs(RoznicaStopni(NaStopnie(p.DlugEkl[Ascendent]), ascmc[0])),
                          std::fabs(RoznicaStopni(NaStopnie(p.DlugEkl[MC]), ascmc[1])));
      for (int i = 1; i <= 12; ++i)
        d = std::max(d, std::fabs(RoznicaStopni(p.Domy[i], cusps[i])));
      maks = std::max(maks, d * 3600.0);
      EXPECT_LT(d * 3600.0, 5.0) << system << " " << m.Rok << "-" << int(m.Miesiac) << "-"
                                 << int(m.Dzien) << " " << m.Minuty << " szer " << m.Szer;
      m.CzasDynamiczny = false;
      TPozycjeCial srednie;
      ASSERT_TRUE(ObliczDomy(m, srednie, system).Ok());
      for (int i = 1; i <= 12; ++i)
        maksSrednie =
            std::max(maksSrednie, std::fabs(RoznicaStopni(srednie.Domy[i], cusps[i])) * 3600.0);
    }
    std::printf("niebo pozorne, system %c, 50..65 st.: max |roznica| %.2f\" (bez nutacji %.1f\")\n",
                system, maks, maksSrednie);
  }
}
