/*
 * Converts an MJD in UT to and from the date-time value of a clock przesMinut east of UT.
 */
#include "chwila_daty_czasu.h"

#include "czas.h"

#include <cmath>

namespace obliczenia {

TDataCzas DataCzasZMjd(double mjdUT, std::int32_t przesMinut) {
  const double sekundy = std::round((mjdUT - MjdEpokiDatyCzasu) * 86400.0 + przesMinut * 60.0);
  return DataCzasZMilisekund(static_cast<std::int64_t>(sekundy) * 1000);
}

double MjdZDatyCzasu(TDataCzas lokalnie, std::int32_t przesMinut) {
  const TDataKalendarzowa data = RozkodujDate(lokalnie);
  const TCzasZegarowy czas = RozkodujCzas(lokalnie);
  // Subtracting the offset gives UT hours; values below 0 or past 24 simply move the MJD across a
  // day boundary.
  return ObliczMJD(data.Dzien, data.Miesiac, data.Rok,
                   czas.Godzina + czas.Minuta / 60.0 + czas.Sekunda / 3600.0 - przesMinut / 60.0);
}

} // namespace obliczenia
