// The sky calendar's computations: the phases and the sign ingresses against
// a scan of every minute of the engine's own positions (nothing missed,
// nothing invented, each moment within the minute it falls in), the daily
// table against the reference ephemeris (Swiss Ephemeris, Moshier mode), and
// the month split of a range.
#include "czas.h"
#include "czas_szeregow.h"
#include "efemeryda.h"
#include "efemeryda_miesiecy.h"
#include "wezel_prawdziwy.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <cstdio>

using namespace efemeryda;

namespace {

constexpr double Minuta = 1.0 / 1440.0;

double Elongacja(double mjdUT) {
  const double t = CzasSzeregow(mjdUT, true);
  return std::fmod(
      obliczenia::RuchDlugosci(2, t).Dlug - obliczenia::RuchDlugosci(1, t).Dlug + 720.0, 360.0);
}

int Znak(int planeta, double mjdUT) {
  return static_cast<int>(obliczenia::RuchDlugosci(planeta, CzasSzeregow(mjdUT, true)).Dlug /
                          30.0) +
         1;
}

} // namespace

TEST(EfemerydaMiesiecy, FazyIWejsciaJakPrzegladCoMinute) {
  // Three months of 2027 with Mercury's and Mars' retrograde ingresses
  // around; all ten bodies, the Moon's fifty ingresses.
  const double od = obliczenia::ObliczMJD(1, 1, 2027, 0.0);
  const double doM = obliczenia::ObliczMJD(1, 4, 2027, 0.0);
  const auto zdarzenia = ZdarzeniaNieba(od, doM, {});

  // The phases: the minute whose end has passed 0°, 90°, 180° or 270°.
  std::vector<std::pair<double, int>> fazy;
  double poprzednia = Elongacja(od);
  for (double t = od + Minuta; t <= doM; t += Minuta) {
    const double e = Elongacja(t);
    for (int kat = 0; kat < 360; kat += 90) {
      const double a = std::remainder(poprzednia - kat, 360.0), b = std::remainder(e - kat, 360.0);
      if (a < 0.0 && b >= 0.0)
        fazy.push_back({t, kat});
    }
    poprzednia = e;
  }
  std::vector<const TZdarzenieNieba*> znalezioneFazy;
  for (const auto& z : zdarzenia)
    if (z.Rodzaj == TRodzajZdarzeniaNieba::Faza)
      znalezioneFazy.push_back(&z);
  ASSERT_EQ(znalezioneFazy.size(), fazy.size());
  double najwieksza = 0.0;
  for (std::size_t i = 0; i < fazy.size(); ++i) {
    EXPECT_EQ(znalezioneFazy[i]->Kat, fazy[i].second);
    // Found to the second: it lies within the minute the scan saw it in.
    EXPECT_LE(znalezioneFazy[i]->Moment, fazy[i].first + 1e-6);
    EXPECT_GE(znalezioneFazy[i]->Moment, fazy[i].first - Minuta - 1e-6);
    najwieksza = std::max(najwieksza, fazy[i].first - znalezioneFazy[i]->Moment);
  }

  // The sign ingresses, backwards ones included.
  for (int planeta = 1; planeta <= 10; ++planeta) {
    std::vector<std::pair<double, int>> wejscia;
    int znak = Znak(planeta, od);
    for (double t = od + Minuta; t <= doM; t += Minuta)
      if (const int z = Znak(planeta, t); z != znak) {
        wejscia.push_back({t, z});
        znak = z;
      }
    std::vector<const TZdarzenieNieba*> znalezione;
    for (const auto& z : zdarzenia)
      if (z.Rodzaj == TRodzajZdarzeniaNieba::Znak && z.Planeta == planeta)
        znalezione.push_back(&z);
    ASSERT_EQ(znalezione.size(), wejscia.size()) << "planeta " << planeta;
    for (std::size_t i = 0; i < wejscia.size(); ++i) {
      EXPECT_EQ(znalezione[i]->Znak, wejscia[i].second) << "planeta " << planeta;
      EXPECT_LE(znalezione[i]->Moment, wejscia[i].first + 1e-6) << "planeta " << planeta;
      EXPECT_GE(znalezione[i]->Moment, wejscia[i].first - Minuta - 1e-6) << "planeta " << planeta;
    }
  }
  EXPECT_TRUE(std::is_sorted(zdarzenia.begin(), zdarzenia.end(),
                             [](const auto& a, const auto& b) { return a.Moment < b.Moment; }));
  std::printf("fazy: %zu, najdalej %.1f s od końca minuty przeglądu\n", fazy.size(),
              najwieksza * 86400.0);
}

TEST(EfemerydaMiesiecy, TabelaDniZgodnaZeWzorcem) {
  // Every day of 2027 at 0h UT against the reference's apparent places
  // (which take their own ΔT): the table prints arc minutes; the bodies and
  // the mean node stay within half of one, the true node within one (2027:
  // Neptune's series 19″, the mean node 21″ with the nutation the reference
  // leaves out, the true node 46″).
  TUstawieniaEfemerydy u;
  u.WezelPrawdziwy = true;
  const auto dni = DniEfemerydy({{2027, 1}, {2027, 12}}, u);
  ASSERT_EQ(dni.size(), 365u);
  const auto kolumny = KolumnyEfemerydy(u);
  ASSERT_EQ(kolumny.size(), 12u);
  const int ciala[12] = {SE_SUN,    SE_MOON,   SE_MERCURY, SE_VENUS, SE_MARS,      SE_JUPITER,
                         SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO, SE_MEAN_NODE, SE_TRUE_NODE};
  double najwieksza[12] = {};
  int retro = 0;
  for (const auto& d : dni) {
    for (std::size_t k = 0; k < 12; ++k) {
      double xx[6] = {};
      char blad[AS_MAXCH] = {};
      swe_calc_ut(d.Moment + 2400000.5, ciala[k], SEFLG_MOSEPH | SEFLG_SPEED, xx, blad);
      const double roznica = std::fabs(std::remainder(d.Pozycje[k].Dlug - xx[0], 360.0)) * 3600.0;
      najwieksza[k] = std::max(najwieksza[k], roznica);
      // Direction agrees except within an hour's motion of a station.
      if (std::fabs(xx[3]) > 1e-4 && k != 11) {
        EXPECT_EQ(d.Pozycje[k].Retro, xx[3] < 0.0)
            << d.Data.Miesiac << "/" << d.Data.Dzien << " " << k;
      }
      retro += d.Pozycje[k].Retro;
    }
  }
  for (std::size_t k = 0; k < 12; ++k) {
    std::printf("kolumna %2zu: najwięcej %.1f″\n", k + 1, najwieksza[k]);
    EXPECT_LT(najwieksza[k], k == 11 ? 60.0 : 30.0) << "kolumna " << k + 1;
  }
  EXPECT_GT(retro, 365); // the mean node always, the planets' loops
}

TEST(EfemerydaMiesiecy, MiesiaceOkresuIZakres) {
  const auto e = EfemerydaMiesiecy({{2027, 11}, {2028, 2}}, {});
  ASSERT_TRUE(e);
  ASSERT_EQ(e->Miesiace.size(), 4u);
  const int dni[] = {30, 31, 31, 29};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& m = e->Miesiace[i];
    EXPECT_EQ(static_cast<int>(m.Dni.size()), dni[i]);
    const double od = MjdPoczatkuMiesiaca(m.Miesiac);
    const double doM = MjdPoczatkuMiesiaca(NastepnyMiesiac(m.Miesiac));
    EXPECT_FALSE(m.Zdarzenia.empty());
    for (const auto& z : m.Zdarzenia) {
      EXPECT_GE(z.Moment, od);
      EXPECT_LT(z.Moment, doM);
    }
  }
  // Out of range, backwards, too long: refused with the end at fault.
  const struct {
    TOkresMiesiecy Okres;
    const char* Pole;
  } zle[] = {{{{1899, 12}, {1900, 1}}, "Od"},
             {{{2050, 12}, {2051, 1}}, "Do"},
             {{{2027, 5}, {2027, 4}}, "Do"},
             {{{1920, 1}, {2020, 1}}, "Do"},
             {{{2027, 13}, {2027, 12}}, "Od"}};
  for (const auto& z : zle) {
    const auto w = EfemerydaMiesiecy(z.Okres, {});
    ASSERT_FALSE(w);
    EXPECT_EQ(w.Blad().Pole, z.Pole) << w.Blad().Komunikat;
  }
  EXPECT_TRUE(SprawdzLata({{1900, 1}, {2050, 12}}));
}
