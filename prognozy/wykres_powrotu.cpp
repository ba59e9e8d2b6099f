/*
 * Puts birth data and moments into the forms charts use. It gives the birth place as a return
 * place, an MJD UT as the date-time value, and a copy of the birth record with the place, offset
 * and local date-time replaced for a given moment and place.
 */
#include "wykres_powrotu.h"

#include "czas.h"

#include <cmath>

namespace prognozy {

TMiejscePowrotu MiejsceUrodzenia(const wykres::TDaneKosmotypuUrodz& osoba) {
  return {osoba.Miejsce, osoba.Dlug, osoba.Szer, osoba.PrzesGMT};
}

obliczenia::TDataCzas ChwilaUT(double mjdUT) {
  constexpr double MjdEpoki = 15018.0; // 1899-12-30 0h, the date-time value's zero
  // Days after the epoch, rounded to whole seconds. For example, MJD 15019.5 gives the value 1.5.
  return {std::round((mjdUT - MjdEpoki) * 86400.0) / 86400.0};
}

double MjdUrodzenia(const wykres::TDaneKosmotypuUrodz& osoba) {
  return MjdDanych(osoba);
}

wykres::TDaneKosmotypuUrodz DaneChwili(const wykres::TDaneKosmotypuUrodz& osoba, double mjdUT,
                                       const TMiejscePowrotu& miejsce) {
  wykres::TDaneKosmotypuUrodz d = osoba;
  d.Miejsce = miejsce.Nazwa;
  d.Dlug = miejsce.Dlug;
  d.Szer = miejsce.Szer;
  d.PrzesGMT = miejsce.PrzesGMT;
  // Local time is UT plus the offset in days (minutes/1440). It is rounded to whole seconds before
  // it is split, so the seconds of the day stay in 0..86399. For example, MJD 60000.5 with offset
  // 60 gives day 60000 and 46800 s, which is 13:00:00.
  const double sekundy = std::round((mjdUT + miejsce.PrzesGMT / 1440.0) * 86400.0);
  const double doba = std::floor(sekundy / 86400.0);
  const int wDobie = static_cast<int>(sekundy - doba * 86400.0);
  // The date is looked up at the middle of the local day (doba + 0.5).
  const obliczenia::TDataUT data = obliczenia::DataZMJD(doba + 0.5);
  d.DataCzas = obliczenia::ZakodujDateCzas({data.Rok, data.Miesiac, data.Dzien},
                                           {wDobie / 3600, wDobie / 60 % 60, wDobie % 60});
  return d;
}

} // namespace prognozy
