#include "delta_t.h"

#include <swephexp.h>

#include <gtest/gtest.h>

#include <cmath>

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
