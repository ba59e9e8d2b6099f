#include "sinus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace obliczenia;

namespace {

// The error in units of the last place of the exact value, measured against
// the x87's 64-bit functions.
double BladUlp(double wartosc, long double dokladna) {
  const long double ulp = std::ldexp(1.0L, std::ilogb(static_cast<double>(dokladna)) - 52);
  return static_cast<double>(std::fabs(static_cast<long double>(wartosc) - dokladna) / ulp);
}

struct TBledy {
  double Sin = 0.0, Cos = 0.0, RoznicaOdBiblioteki = 0.0;
  void Sprawdz(double x) {
    const TSinusCosinus sc = SinusCosinus(x);
    Sin = std::fmax(Sin, BladUlp(sc.Sin, sinl(x)));
    Cos = std::fmax(Cos, BladUlp(sc.Cos, cosl(x)));
    RoznicaOdBiblioteki = std::fmax(RoznicaOdBiblioteki, BladUlp(sc.Sin, std::sin(x)));
    RoznicaOdBiblioteki = std::fmax(RoznicaOdBiblioteki, BladUlp(sc.Cos, std::cos(x)));
  }
};

} // namespace

// Densely over the angles a chart meets, near every multiple of pi/2 there
// (where the reduction cancels and the sine or cosine is tiny) and randomly
// far out: under one ulp, and at most one ulp from the C library.
TEST(SinusCosinus, WJednymUlpie) {
  TBledy b;
  for (double x = -8.0 * M_PI; x <= 8.0 * M_PI; x += 1.0e-4)
    b.Sprawdz(x);
  for (int k = -1000; k <= 1000; ++k) {
    double dol = k * (M_PI / 2.0), gora = dol;
    for (int i = 0; i < 64; ++i) {
      b.Sprawdz(dol = std::nextafter(dol, -1e9));
      b.Sprawdz(gora = std::nextafter(gora, 1e9));
    }
  }
  std::mt19937_64 los(7);
  std::uniform_real_distribution<double> daleko(-1.0e5, 1.0e5), blisko(-1.0e-3, 1.0e-3);
  for (int i = 0; i < 200000; ++i) {
    b.Sprawdz(daleko(los));
    b.Sprawdz(blisko(los));
  }
  EXPECT_LT(b.Sin, 1.0);
  EXPECT_LT(b.Cos, 1.0);
  EXPECT_LE(b.RoznicaOdBiblioteki, 1.0);
}

TEST(SinusCosinus, WartosciDokladne) {
  struct {
    double X, Sin, Cos;
  } const wartosci[] = {{0.0, 0.0, 1.0}, {1e-300, 1e-300, 1.0}, {-1e-300, -1e-300, 1.0}};
  for (const auto& w : wartosci) {
    const TSinusCosinus sc = SinusCosinus(w.X);
    EXPECT_EQ(sc.Sin, w.Sin) << w.X;
    EXPECT_EQ(sc.Cos, w.Cos) << w.X;
  }
  // the quadrant's signs and the swap of sine and cosine
  for (int k = -8; k <= 8; ++k) {
    const double x = k * (M_PI / 2.0) + 0.25;
    const TSinusCosinus sc = SinusCosinus(x);
    EXPECT_NEAR(sc.Sin, std::sin(x), 1e-15) << k;
    EXPECT_NEAR(sc.Cos, std::cos(x), 1e-15) << k;
  }
}
