#include "delta_t.h"

#include "delta_t_tablica.h"

#include <cmath>
#include <iterator>

namespace obliczenia {
namespace {

constexpr double SekundWDobie = 86400.0;
constexpr double MJD2000 = 51544.0; // 2000 January 1, 0h UT
constexpr double DniWRoku = 365.2425;

// F. Espenak and J. Meeus, Five Millennium Canon of Solar Eclipses (NASA/TP-2006-214141,
// 2006): their expressions for the years after the observed ones.
double EspenakMeeus2005(double rok) {
  const double t = rok - 2000.0;
  return 62.92 + 0.32217 * t + 0.005589 * t * t;
}

// Espenak and Meeus (2006), 1860–1900; meets the table's first value within 0.05 s.
double Wielomian1860(double rok) {
  const double t = rok - 1860.0;
  return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t -
         0.0004473624 * std::pow(t, 4) + std::pow(t, 5) / 233174.0;
}

// The long-term parabola of L. V. Morrison and F. R. Stephenson (2004), which
// Espenak and Meeus take before 1860 and after 2150.
double Parabola(double rok) {
  const double u = (rok - 1820.0) / 100.0;
  return -20.0 + 32.0 * u * u;
}

// Espenak and Meeus (2006), 2050–2150: the parabola less a term that meets
// their 2005–2050 polynomial in 2050 and fades by 2150.
double EspenakMeeus2050(double rok) {
  return Parabola(rok) - 0.5628 * (2150.0 - rok);
}

// After the last observed year: Espenak and Meeus's expressions. Their
// 2005–2050 polynomial runs about 5 s above the observed values by 2025 (the
// Earth's rotation has not slowed as it assumed), so that difference fades
// out linearly by 2050, the way they join their own pieces.
double Prognoza(double rok, double ostatniRok, double ostatniaWartosc) {
  constexpr double Zlaczenie = 2050.0;
  if (rok >= 2150.0)
    return Parabola(rok);
  if (rok >= Zlaczenie)
    return EspenakMeeus2050(rok);
  const double roznica = ostatniaWartosc - EspenakMeeus2005(ostatniRok);
  return EspenakMeeus2005(rok) + roznica * (Zlaczenie - rok) / (Zlaczenie - ostatniRok);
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
    return Prognoza(rok, ostatni, TablicaDeltaT[liczba - 1]);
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
