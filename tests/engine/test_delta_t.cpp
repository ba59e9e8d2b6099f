#include "delta_t.h"

#include <swephexp.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

using obliczenia::DeltaT;

namespace {

// F. Espenak and J. Meeus, Five Millennium Canon of Solar Eclipses (2006): their
// polynomial fits of the observed values, a reference independent of our table.
double EspenakMeeus(double y) {
  if (y < 1920) {
    const double t = y - 1900;
    return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t -
           0.000197 * std::pow(t, 4);
  }
  if (y < 1941) {
    const double t = y - 1920;
    return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
  }
  if (y < 1961) {
    const double t = y - 1950;
    return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
  }
  if (y < 1986) {
    const double t = y - 1975;
    return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
  }
  const double t = y - 2000;
  return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t +
         0.000651814 * std::pow(t, 4) + 0.00002373599 * std::pow(t, 5);
}

double SwissDeltaT(double y) {
  const double jd = 2451544.5 + (y - 2000.0) * 365.2425;
  return swe_deltat_ex(jd, SEFLG_MOSEPH, nullptr) * 86400.0;
}

} // namespace

TEST(DeltaT, ZgodnaZOpublikowanymiWartosciami) {
  struct TZakres {
    double Od, Do;
    double (*Wzorzec)(double);
    const char* Nazwa;
  };
  // The Swiss Ephemeris rescales ΔT before 1955 to its own lunar tidal
  // acceleration, so before then the published polynomials are the reference.
  const TZakres zakresy[] = {
      {1900.0, 2005.0, EspenakMeeus, "Espenak-Meeus"},
      {1955.0, 2025.9, SwissDeltaT, "Swiss Ephemeris"},
  };
  for (const auto& z : zakresy) {
    double maks = 0.0, przy = 0.0;
    for (double y = z.Od; y < z.Do; y += 1.0 / 12.0) {
      const double d = std::fabs(DeltaT(y) - z.Wzorzec(y));
      if (d > maks) {
        maks = d;
        przy = y;
      }
    }
    std::printf("%s %.0f-%.0f: largest difference %.2f s at %.2f\n", z.Nazwa, z.Od, z.Do, maks,
                przy);
    EXPECT_LE(maks, 1.0) << z.Nazwa;
  }
}

TEST(DeltaT, CiaglaNaKrancachTablicy) {
  // No jump where the table hands over to the formulae on either side.
  for (double krawedz : {1900.0, 2025.0}) {
    EXPECT_NEAR(DeltaT(krawedz - 1e-9), DeltaT(krawedz + 1e-9), 0.1) << krawedz;
  }
  // The forecast stays plausible: about 69 s now, under two minutes by 2050.
  EXPECT_GT(DeltaT(2050.0), 69.0);
  EXPECT_LT(DeltaT(2050.0), 120.0);
}

// The forecast is Espenak and Meeus's (2006), written out here from their
// publication: a polynomial for 2005-2050, the long-term parabola of Morrison
// and Stephenson (2004) less a joining term for 2050-2150, the parabola alone
// after that.
TEST(DeltaT, PrognozaEspenakaIMeeusa) {
  const auto parabola = [](double y) { return -20.0 + 32.0 * std::pow((y - 1820.0) / 100.0, 2); };
  const auto do2050 = [](double y) {
    const double t = y - 2000.0;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  };
  // From the last observed year the gap to the polynomial (about 5 s) closes
  // by 2050: within a few seconds of it all the way, no jump anywhere.
  double maks = 0.0;
  for (double y = 2025.0; y <= 2050.0; y += 0.25) {
    maks = std::max(maks, std::fabs(DeltaT(y) - do2050(y)));
    EXPECT_GT(DeltaT(y + 0.25), DeltaT(y)) << y; // the day keeps lengthening
  }
  std::printf("2025-2050: largest difference from Espenak-Meeus %.2f s; 2050: %.2f s (Swiss "
              "Ephemeris's own forecast %.2f s)\n",
              maks, DeltaT(2050.0), SwissDeltaT(2050.0));
  EXPECT_LE(maks, 6.0);
  struct {
    double Rok, Oczekiwana;
  } const wartosci[] = {
      {2050.0, do2050(2050.0)},
      {2100.0, parabola(2100.0) - 0.5628 * (2150.0 - 2100.0)}, // 202.7 s
      {2150.0, parabola(2150.0)},
      {2500.0, parabola(2500.0)}, // 1459.7 s
      {3000.0, parabola(3000.0)},
  };
  for (const auto& w : wartosci)
    EXPECT_NEAR(DeltaT(w.Rok), w.Oczekiwana, 0.01) << w.Rok;
  for (double krawedz : {2050.0, 2150.0})
    EXPECT_NEAR(DeltaT(krawedz - 1e-9), DeltaT(krawedz + 1e-9), 0.01) << krawedz;
}
