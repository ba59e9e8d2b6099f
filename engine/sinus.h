#pragma once

#include <bit>
#include <cstdint>

namespace obliczenia {

struct TSinusCosinus {
  double Sin, Cos;
};

// Sine and cosine of one angle without a branch on the data, for the angles
// a chart meets (|x| < 2^20): the angle is reduced by pi/2 in three parts
// (the first two of 33 bits, so that n times them is exact), then a minimax
// polynomial on [-pi/4, pi/4] with the reduction's tail. Under 1 ulp.
inline TSinusCosinus SinusCosinus(double x) {
  constexpr double DwaPrzezPi = 6.36619772367581382433e-01;
  constexpr double Pio2_1 = 1.57079632673412561417e+00;
  constexpr double Pio2_2 = 6.07710050630396597660e-11;
  constexpr double Pio2_2t = 2.02226624879595063154e-21;
  constexpr double Zaokraglij = 6755399441055744.0; // 1.5 * 2^52
  const double t = x * DwaPrzezPi + Zaokraglij;
  const auto cwiartka = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(t));
  const double n = t - Zaokraglij;
  const double r1 = x - n * Pio2_1;
  const double w1 = n * Pio2_2;
  const double r2 = r1 - w1;
  const double w2 = n * Pio2_2t - ((r1 - r2) - w1);
  const double r = r2 - w2;
  const double y = (r2 - r) - w2;

  constexpr double S1 = -1.66666666666666324348e-01, S2 = 8.33333333332248946124e-03,
                   S3 = -1.98412698298579493134e-04, S4 = 2.75573137070700676789e-06,
                   S5 = -2.50507602534068634195e-08, S6 = 1.58969099521155010221e-10;
  constexpr double C1 = 4.16666666666666019037e-02, C2 = -1.38888888888741095749e-03,
                   C3 = 2.48015872894767294178e-05, C4 = -2.75573143513906633035e-07,
                   C5 = 2.08757232129817482790e-09, C6 = -1.13596475577881948265e-11;
  const double z = r * r;
  const double z2 = z * z;
  const double ps = S2 + z * (S3 + z * S4) + z * z2 * (S5 + z * S6);
  const double v = z * r;
  const double s = r - ((z * (0.5 * y - v * ps) - y) - v * S1);
  const double pc = z * (C1 + z * (C2 + z * C3)) + z2 * z2 * (C4 + z * (C5 + z * C6));
  const double hz = 0.5 * z;
  const double jw = 1.0 - hz;
  const double c = jw + (((1.0 - jw) - hz) + (z * pc - r * y));

  // Quadrant q: sin = s, c, -s, -c and cos = c, -s, -c, s.
  const bool zamiana = cwiartka & 1u;
  const double sinBez = zamiana ? c : s;
  const double cosBez = zamiana ? s : c;
  const std::uint64_t znakSin = std::uint64_t{(cwiartka >> 1) & 1u} << 63;
  const std::uint64_t znakCos = std::uint64_t{((cwiartka + 1u) >> 1) & 1u} << 63;
  return {std::bit_cast<double>(std::bit_cast<std::uint64_t>(sinBez) ^ znakSin),
          std::bit_cast<double>(std::bit_cast<std::uint64_t>(cosBez) ^ znakCos)};
}

} // namespace obliczenia
