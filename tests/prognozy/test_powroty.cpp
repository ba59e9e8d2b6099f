#include "czas.h"
#include "efemeryda_silnika.h"
#include "powroty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace prognozy;
using obliczenia::ObliczMJD;

namespace {
const TEfemerydaTranzytow Efemeryda = EfemerydaSilnika(false);
}

// Every birthday of a leap year, 29 February included, in a common and in a
// leap year of return: the return falls within a day of the birthday (1 March
// for 29 February in a common year) with the Sun back to a tenth of a second of arc.
TEST(Powroty, SolariuszKazdegoDniaRoku) {
  double maks = 0.0;
  for (double dzien = ObliczMJD(1, 1, 1988, 9.5); dzien < ObliczMJD(1, 1, 1989, 0.0);
       dzien += 1.0) {
    const obliczenia::TDataUT d = obliczenia::DataZMJD(dzien);
    const double natalna = Efemeryda(1, dzien).Dlug;
    for (int rok : {2027, 2028, 1988}) {
      const auto powrot = Solariusz(natalna, rok, d.Miesiac, d.Dzien, Efemeryda);
      ASSERT_TRUE(powrot) << d.Dzien << "." << d.Miesiac << " " << rok;
      const bool przestepny = rok % 4 == 0;
      const bool luty29 = d.Miesiac == 2 && d.Dzien == 29;
      const double urodziny = luty29 && !przestepny ? ObliczMJD(1, 3, rok, 12.0)
                                                    : ObliczMJD(d.Dzien, d.Miesiac, rok, 12.0);
      EXPECT_LT(std::fabs(*powrot - urodziny), 1.0) << d.Dzien << "." << d.Miesiac << " " << rok;
      const double blad = std::fabs(RoznicaKatow(Efemeryda(1, *powrot).Dlug, natalna)) * 3600.0;
      maks = std::max(maks, blad);
      if (rok == 1988) {
        EXPECT_NEAR(*powrot, dzien, Sekunda); // the year of birth: the birth itself
      }
    }
  }
  std::printf("solariusze: Słońce najdalej %.4f\" od natalnego\n", maks);
  EXPECT_LT(maks, 0.1);
  EXPECT_FALSE(Solariusz(100.0, 1899, 5, 5, Efemeryda));
  EXPECT_FALSE(Solariusz(100.0, 2051, 5, 5, Efemeryda));
}

// Births on New Year's Eve late in the evening: the return of a year is the
// one at the end of that year, even when it falls on 1 January in UT.
TEST(Powroty, SolariuszPrzySylwestrze) {
  const double urodzenie = ObliczMJD(31, 12, 1979, 23.9);
  const double natalna = Efemeryda(1, urodzenie).Dlug;
  for (int rok = 2020; rok <= 2030; ++rok) {
    const auto powrot = Solariusz(natalna, rok, 12, 31, Efemeryda);
    ASSERT_TRUE(powrot);
    EXPECT_GT(*powrot, ObliczMJD(30, 12, rok, 0.0)) << rok;
    EXPECT_LT(*powrot, ObliczMJD(2, 1, rok + 1, 0.0)) << rok;
  }
}

TEST(Powroty, LunariuszWKazdymMiesiacu) {
  const double natalna = 123.456;
  for (int miesiac = 1; miesiac <= 12; ++miesiac) {
    const double od = ObliczMJD(1, miesiac, 2027, 0.0);
    const auto powrot = Lunariusz(natalna, od, Efemeryda);
    ASSERT_TRUE(powrot) << miesiac;
    EXPECT_GE(*powrot, od);
    EXPECT_LT(*powrot - od, 27.33); // the first one: within one tropical month
    EXPECT_LT(std::fabs(RoznicaKatow(Efemeryda(2, *powrot).Dlug, natalna)) * 3600.0, 0.1);
    // Stepping on from a return gives the next one, a month later.
    const auto nastepny = Lunariusz(natalna, *powrot + 1.0, Efemeryda);
    ASSERT_TRUE(nastepny);
    EXPECT_NEAR(*nastepny - *powrot, 27.32, 0.4);
  }
}

// The peers' known fault: a progression right only on the birthday. Here the
// progressed Sun moves on smoothly every day of the year, with no jump at the
// birthday and the same rate whatever the day.
TEST(Powroty, ProgresjaPlynnaPrzezCalyRok) {
  const double urodzenie = ObliczMJD(17, 5, 1980, 12.4);
  const auto progresja = EfemerydaProgresji(urodzenie, Efemeryda);
  double poprzednia = progresja(1, ObliczMJD(1, 1, 2020, 0.0)).Dlug;
  for (double d = ObliczMJD(2, 1, 2020, 0.0); d < ObliczMJD(1, 1, 2021, 0.0); d += 1.0) {
    const TStanRuchu s = progresja(1, d);
    const double krok = RoznicaKatow(s.Dlug, poprzednia);
    EXPECT_NEAR(krok, s.Predkosc, 1e-5) << d;
    EXPECT_GT(krok, 0.9 / RokZwrotnikowy);
    poprzednia = s.Dlug;
  }
  // Forty years after birth the progressed Sun stands where the Sun stood forty days after it.
  EXPECT_NEAR(progresja(1, urodzenie + 40.0 * RokZwrotnikowy).Dlug,
              Efemeryda(1, urodzenie + 40.0).Dlug, 1e-9);
}

// Exact progressed-to-natal aspects over ninety years found by the search are
// the ones a scan of every real day sees.
TEST(Powroty, AspektyProgresjiWobecPrzegladu) {
  const double urodzenie = ObliczMJD(17, 5, 1980, 12.4);
  TZapytanieTranzytow z;
  z.Od = urodzenie;
  z.Do = urodzenie + 90.0 * RokZwrotnikowy;
  z.Planety = {1, 2, 3, 4, 5};
  z.Znaki = false;
  z.Postoje = false;
  z.SkalaCzasu = RokZwrotnikowy;
  const double natalne[] = {10.0, 95.5, 181.25, 270.0, 333.3};
  for (int i = 0; i < 5; ++i)
    z.Punkty.push_back({i + 1, natalne[i]});
  z.Aspekty = {{0, 0.0, 1.0}, {9, 90.0, 1.0}};
  const auto progresja = EfemerydaProgresji(urodzenie, Efemeryda);
  const auto zdarzenia = SzukajZdarzen(z, progresja);
  for (int planeta : z.Planety) {
    std::vector<double> dlugosci;
    for (double t = z.Od; t <= z.Do; t += 1.0)
      dlugosci.push_back(progresja(planeta, t).Dlug);
    for (int i = 0; i < 5; ++i) {
      for (double cel : {natalne[i], natalne[i] + 90.0, natalne[i] - 90.0}) {
        cel = std::fmod(cel + 360.0, 360.0);
        int wzor = 0;
        for (std::size_t k = 1; k < dlugosci.size(); ++k) {
          const double a = RoznicaKatow(dlugosci[k - 1], cel), b = RoznicaKatow(dlugosci[k], cel);
          wzor += (b >= 0.0) != (a >= 0.0) && std::fabs(b - a) < 90.0;
        }
        int znalezione = 0;
        for (const auto& e : zdarzenia)
          znalezione += e.Planeta == planeta && e.Punkt == i + 1 &&
                        std::fabs(RoznicaKatow(progresja(planeta, e.Moment).Dlug, cel)) < 1e-4;
        EXPECT_EQ(znalezione, wzor) << "planeta " << planeta << " cel " << cel;
      }
    }
  }
}
