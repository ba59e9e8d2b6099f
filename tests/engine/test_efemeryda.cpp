// The Chebyshev ephemeris against the series it was fitted to: every body and
// coordinate within a milliarcsecond at random moments of its years, the
// motion from its derivatives, and the series where its years end.
#include "czas.h"
#include "efemeryda.h"
#include "katy.h"
#include "pozycje.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

using namespace obliczenia;

namespace {

constexpr double Mas = 1e-3 / SekundWRadianie;
constexpr double MjdOd = 15020.0; // 1900-01-01
constexpr double MjdDo = 70537.0; // 2052-01-01

const char* const Nazwy[] = {"",       "Słońce", "Księżyc", "Merkury", "Wenus",  "Mars",
                             "Jowisz", "Saturn", "Uran",    "Neptun",  "Pluton", "węzeł"};

} // namespace

TEST(Efemeryda, WPromieniuMilisekundyOdSzeregow) {
  std::mt19937_64 los(20261213);
  std::uniform_real_distribution<double> mjd(MjdOd, MjdDo);
  double maks[12][4] = {};
  for (int i = 0; i < LICZBA_MOMENTOW; ++i) {
    // the ends of the years and the ends of the intervals among the moments
    const double m = i == 0 ? MjdOd : i == 1 ? std::nextafter(MjdDo - 1.0, 0.0) : mjd(los);
    const double T = T2000ZMJD(m);
    const TObrotyDaty o = ObrotyDaty(T);
    TPozornePolozenia e, s;
    ASSERT_TRUE(PozornePolozeniaZEfemerydy(T, o, e)) << m;
    PozornePolozeniaZSzeregow(T, o, WszystkiePunktyPozorne, s);
    for (int p = Slonce; p <= WezelPolnocny; ++p) {
      const double bledy[4] = {
          std::fabs(std::remainder(e[p].Dlug - s[p].Dlug, DwaPi)), std::fabs(e[p].Szer - s[p].Szer),
          std::fabs(e[p].Deklinacja - s[p].Deklinacja),
          p == WezelPolnocny ? std::fabs(e[p].Odleglosc)
                             : std::fabs(e[p].Odleglosc - s[p].Odleglosc) / s[p].Odleglosc};
      for (int w = 0; w < 4; ++w) {
        maks[p][w] = std::max(maks[p][w], bledy[w]);
        ASSERT_LE(bledy[w], Mas) << Nazwy[p] << " współrzędna " << w << " MJD " << m;
      }
      ASSERT_GE(e[p].Dlug, 0.0);
      ASSERT_LT(e[p].Dlug, DwaPi);
    }
  }
  for (int p = Slonce; p <= WezelPolnocny; ++p)
    std::printf("%-8s maks. błąd [mas]: dług. %.3f  szer. %.3f  dekl. %.3f  odl. %.3f\n", Nazwy[p],
                maks[p][0] / Mas, maks[p][1] / Mas, maks[p][2] / Mas, maks[p][3] / Mas);
}

// Charts skip the distances: every other coordinate stays the same to the bit.
TEST(Efemeryda, BezOdlegloscTeSameWspolrzedne) {
  std::mt19937_64 los(11);
  std::uniform_real_distribution<double> mjd(MjdOd, MjdDo);
  for (int i = 0; i < 2000; ++i) {
    const double T = T2000ZMJD(i == 0 ? MjdOd : mjd(los));
    const TObrotyDaty o = ObrotyDaty(T);
    TPozornePolozenia z, bez;
    ASSERT_TRUE(PozornePolozeniaZEfemerydy(T, o, z));
    ASSERT_TRUE(PozornePolozeniaZEfemerydy(T, o, bez, TOdlegloscCial::Pominieta));
    for (int p = Slonce; p <= WezelPolnocny; ++p) {
      EXPECT_EQ(bez[p].Dlug, z[p].Dlug) << Nazwy[p] << " " << T;
      EXPECT_EQ(bez[p].Szer, z[p].Szer) << Nazwy[p] << " " << T;
      EXPECT_EQ(bez[p].Deklinacja, z[p].Deklinacja) << Nazwy[p] << " " << T;
      EXPECT_EQ(bez[p].Odleglosc, 0.0) << Nazwy[p];
    }
  }
}

TEST(Efemeryda, PozaLatamiSzeregi) {
  TPozornePolozenia e;
  for (double m : {MjdOd - 1e-6, MjdOd - 400.0, MjdDo + 1.0, 80000.0}) {
    EXPECT_FALSE(CzyWLatachEfemerydy(T2000ZMJD(m))) << m;
    EXPECT_FALSE(PozornePolozeniaZEfemerydy(T2000ZMJD(m), ObrotyDaty(T2000ZMJD(m)), e)) << m;
  }
  for (double m : {MjdOd, 51544.5, MjdDo - 1.0})
    EXPECT_TRUE(CzyWLatachEfemerydy(T2000ZMJD(m))) << m;
  // outside, the motion comes from the series
  for (int p = Slonce; p <= WezelPolnocny; ++p) {
    const double m = 12000.0; // 1891, within the years of Pluto's series
    TPozornePolozenia s;
    const double T = T2000ZMJD(m);
    PozornePolozeniaZSzeregow(T, ObrotyDaty(T), 1u << p, s);
    const TRuchPozorny r = RuchPozorny(p, m);
    EXPECT_DOUBLE_EQ(r.Dlug, NaStopnieZakres(s[p].Dlug)) << Nazwy[p];
    EXPECT_DOUBLE_EQ(r.Szer, NaStopnie(s[p].Szer)) << Nazwy[p];
  }
  // Pluto beyond its series' years from the long-period theory
  const TRuchPozorny pluton = RuchPozorny(Pluton, 0.0);
  EXPECT_GE(pluton.Dlug, 0.0);
  EXPECT_LT(pluton.Dlug, 360.0);
  EXPECT_GT(pluton.PredkoscDlug, -0.05);
  EXPECT_LT(pluton.PredkoscDlug, 0.05);
}

// A search's longitude and rate are the very figures of the whole motion, in
// the fits' years and outside them (Pluto's long-period theory included).
TEST(Efemeryda, RuchDlugosciTenSamCoPozorny) {
  std::mt19937_64 los(11);
  std::uniform_real_distribution<double> mjd(MjdOd - 4000.0, MjdDo + 4000.0);
  for (int i = 0; i < 2000; ++i) {
    const double m = i == 0 ? 0.0 : mjd(los);
    for (int p = Slonce; p <= WezelPolnocny; ++p) {
      const TRuchPozorny r = RuchPozorny(p, m);
      const TRuchDlugosci d = RuchDlugosci(p, m);
      ASSERT_EQ(d.Dlug, r.Dlug) << Nazwy[p] << " " << m;
      ASSERT_EQ(d.PredkoscDlug, r.PredkoscDlug) << Nazwy[p] << " " << m;
    }
  }
}

// The rates from the derivatives agree with a difference of the fits over ten
// minutes either side, and the place with the chart's.
TEST(Efemeryda, RuchZPochodnych) {
  std::mt19937_64 los(7);
  std::uniform_real_distribution<double> mjd(MjdOd + 1.0, MjdDo - 2.0);
  constexpr double Minuta = 10.0 / 1440.0;
  for (int i = 0; i < std::min(LICZBA_MOMENTOW, 5000); ++i) {
    const double m = mjd(los);
    TPozornePolozenia e;
    ASSERT_TRUE(PozornePolozeniaZEfemerydy(T2000ZMJD(m), ObrotyDaty(T2000ZMJD(m)), e));
    for (int p = Slonce; p <= WezelPolnocny; ++p) {
      const TRuchPozorny r = RuchPozorny(p, m), przed = RuchPozorny(p, m - Minuta),
                         po = RuchPozorny(p, m + Minuta);
      ASSERT_NEAR(std::remainder(r.Dlug - NaStopnie(e[p].Dlug), 360.0), 0.0, 1e-12) << Nazwy[p];
      ASSERT_NEAR(r.Szer, NaStopnie(e[p].Szer), 1e-12) << Nazwy[p];
      const double dDlug = std::remainder(po.Dlug - przed.Dlug, 360.0) / (2.0 * Minuta);
      ASSERT_NEAR(r.PredkoscDlug, dDlug, 1e-4) << Nazwy[p] << " " << m;
      ASSERT_NEAR(r.PredkoscSzer, (po.Szer - przed.Szer) / (2.0 * Minuta), 1e-4) << Nazwy[p];
      ASSERT_NEAR(r.PredkoscOdleglosci, (po.Odleglosc - przed.Odleglosc) / (2.0 * Minuta),
                  1e-6 * r.Odleglosc + 1e-9)
          << Nazwy[p];
    }
  }
  // plain figures: the Sun about a degree a day, the Moon 11.8 to 15.4
  const TRuchPozorny slonce = RuchPozorny(Slonce, 51544.5), ksiezyc = RuchPozorny(Ksiezyc, 51544.5);
  EXPECT_NEAR(slonce.PredkoscDlug, 1.02, 0.02);
  EXPECT_NEAR(slonce.Odleglosc, 0.983, 0.001);
  EXPECT_GT(ksiezyc.PredkoscDlug, 11.5);
  EXPECT_LT(ksiezyc.PredkoscDlug, 15.5);
}
