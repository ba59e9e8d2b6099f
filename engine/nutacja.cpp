#include "nutacja.h"

#include "katy.h"

#include <cmath>

namespace obliczenia {

namespace {

// Multiples of D, M, M', F, Omega; sine coefficient of the longitude and
// cosine coefficient of the obliquity with their rates per century, in units
// of 0.0001".
struct TWyrazNutacji {
  signed char D, M, Mp, F, Om;
  double Psi, PsiT, Eps, EpsT;
};

constexpr TWyrazNutacji Wyrazy[] = {
    {0, 0, 0, 0, 1, -171996, -174.2, 92025, 8.9},
    {-2, 0, 0, 2, 2, -13187, -1.6, 5736, -3.1},
    {0, 0, 0, 2, 2, -2274, -0.2, 977, -0.5},
    {0, 0, 0, 0, 2, 2062, 0.2, -895, 0.5},
    {0, 1, 0, 0, 0, 1426, -3.4, 54, -0.1},
    {0, 0, 1, 0, 0, 712, 0.1, -7, 0},
    {-2, 1, 0, 2, 2, -517, 1.2, 224, -0.6},
    {0, 0, 0, 2, 1, -386, -0.4, 200, 0},
    {0, 0, 1, 2, 2, -301, 0, 129, -0.1},
    {-2, -1, 0, 2, 2, 217, -0.5, -95, 0.3},
    {-2, 0, 1, 0, 0, -158, 0, 0, 0},
    {-2, 0, 0, 2, 1, 129, 0.1, -70, 0},
    {0, 0, -1, 2, 2, 123, 0, -53, 0},
    {2, 0, 0, 0, 0, 63, 0, 0, 0},
    {0, 0, 1, 0, 1, 63, 0.1, -33, 0},
    {2, 0, -1, 2, 2, -59, 0, 26, 0},
    {0, 0, -1, 0, 1, -58, -0.1, 32, 0},
    {0, 0, 1, 2, 1, -51, 0, 27, 0},
    {-2, 0, 2, 0, 0, 48, 0, 0, 0},
    {0, 0, -2, 2, 1, 46, 0, -24, 0},
    {2, 0, 0, 2, 2, -38, 0, 16, 0},
    {0, 0, 2, 2, 2, -31, 0, 13, 0},
    {0, 0, 2, 0, 0, 29, 0, 0, 0},
    {-2, 0, 1, 2, 2, 29, 0, -12, 0},
    {0, 0, 0, 2, 0, 26, 0, 0, 0},
    {-2, 0, 0, 2, 0, -22, 0, 0, 0},
    {0, 0, -1, 2, 1, 21, 0, -10, 0},
    {0, 2, 0, 0, 0, 17, -0.1, 0, 0},
    {2, 0, -1, 0, 1, 16, 0, -8, 0},
    {-2, 2, 0, 2, 2, -16, 0.1, 7, 0},
    {0, 1, 0, 0, 1, -15, 0, 9, 0},
    {-2, 0, 1, 0, 1, -13, 0, 7, 0},
    {0, -1, 0, 0, 1, -12, 0, 6, 0},
    {0, 0, 2, -2, 0, 11, 0, 0, 0},
    {2, 0, -1, 2, 1, -10, 0, 5, 0},
    {2, 0, 1, 2, 2, -8, 0, 3, 0},
    {0, 1, 0, 2, 2, 7, 0, -3, 0},
    {-2, 1, 1, 0, 0, -7, 0, 0, 0},
    {0, -1, 0, 2, 2, -7, 0, 3, 0},
    {2, 0, 0, 2, 1, -7, 0, 3, 0},
    {2, 0, 1, 0, 0, 6, 0, 0, 0},
    {-2, 0, 2, 2, 2, 6, 0, -3, 0},
    {-2, 0, 1, 2, 1, 6, 0, -3, 0},
    {2, 0, -2, 0, 1, -6, 0, 3, 0},
    {2, 0, 0, 0, 1, -6, 0, 3, 0},
    {0, -1, 1, 0, 0, 5, 0, 0, 0},
    {-2, -1, 0, 2, 1, -5, 0, 3, 0},
    {-2, 0, 0, 0, 1, -5, 0, 3, 0},
    {0, 0, 2, 2, 1, -5, 0, 3, 0},
};

// A fundamental argument in radians from its polynomial in degrees.
double Argument(double a0, double a1, double a2, double dzielnik3, double T) {
  return NaRadiany(std::fmod(a0 + a1 * T + a2 * T * T + T * T * T / dzielnik3, 360.0));
}

} // namespace

TNutacja NutacjaIAU1980(double T) {
  const double D = Argument(297.85036, 445267.111480, -0.0019142, 189474.0, T);
  const double M = Argument(357.52772, 35999.050340, -0.0001603, -300000.0, T);
  const double Mp = Argument(134.96298, 477198.867398, 0.0086972, 56250.0, T);
  const double F = Argument(93.27191, 483202.017538, -0.0036825, 327270.0, T);
  const double Om = Argument(125.04452, -1934.136261, 0.0020708, 450000.0, T);
  double psi = 0.0, eps = 0.0;
  for (const TWyrazNutacji& w : Wyrazy) {
    const double kat = w.D * D + w.M * M + w.Mp * Mp + w.F * F + w.Om * Om;
    psi += (w.Psi + w.PsiT * T) * std::sin(kat);
    eps += (w.Eps + w.EpsT * T) * std::cos(kat);
  }
  return {psi * 1e-4 / SekundWRadianie, eps * 1e-4 / SekundWRadianie};
}

} // namespace obliczenia
