#include "delta_t.h"

#include "delta_t_tablica.h"

#include <cmath>
#include <iterator>

namespace obliczenia {
namespace {

constexpr double SekundWDobie = 86400.0;
constexpr double MJD2000 = 51544.0; // 2000 January 1, 0h UT
constexpr double DniWRoku = 365.2425;

// Espenak and Meeus (2006), 2005–2050: used only for its trend beyond the table.
double TrendPo2005(double rok) {
  const double t = rok - 2000.0;
  return 62.92 + 0.32217 * t + 0.005589 * t * t;
}

// Espenak and Meeus (2006), 1860–1900; meets the table's first value within 0.05 s.
double Wielomian1860(double rok) {
  const double t = rok - 1860.0;
  return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t -
         0.0004473624 * std::pow(t, 4) + std::pow(t, 5) / 233174.0;
}

double Parabola(double rok) {
  const double u = (rok - 1820.0) / 100.0;
  return -20.0 + 32.0 * u * u;
}

} // namespace

double DeltaT(double rok) {
  constexpr int liczba = static_cast<int>(std::size(TablicaDeltaT));
  constexpr int pierwszy = PierwszyRokDeltaT;
  constexpr int ostatni = PierwszyRokDeltaT + liczba - 1;
  if (rok < pierwszy) {
    return rok >= 1860.0 ? Wielomian1860(rok) : Parabola(rok);
  }
  if (rok >= ostatni) {
    return TablicaDeltaT[liczba - 1] + TrendPo2005(rok) - TrendPo2005(ostatni);
  }
  const double od = rok - pierwszy;
  const int i = static_cast<int>(od);
  const double f = od - i;
  return TablicaDeltaT[i] + f * (TablicaDeltaT[i + 1] - TablicaDeltaT[i]);
}

double DeltaTDni(double mjdUT) {
  return DeltaT(2000.0 + (mjdUT - MJD2000) / DniWRoku) / SekundWDobie;
}

} // namespace obliczenia
