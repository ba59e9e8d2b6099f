/*
 * Computes the transit chart and steps a local moment by calendar units. The transit chart is the
 * ordinary comparison, run on a copy of the settings whose comparison orbs are replaced by the
 * transit orbs.
 */
#include "wykres_tranzytowy.h"

#include "czas.h"

#include <algorithm>
#include <cmath>

namespace prognozy {

kosmotyp::TWynik<wykres::TWykresPorown>
ObliczWykresTranzytowy(const wykres::TDaneKosmotypuUrodz& urodzenie,
                       const wykres::TDaneKosmotypuUrodz& chwila,
                       const wykres::TUstawieniaObliczen& ustawienia) {
  wykres::TUstawieniaObliczen u = ustawienia;
  u.OrbyPorown = ustawienia.OrbyTranzytow;
  return wykres::ObliczWykresPorown(urodzenie, chwila, u);
}

obliczenia::TDataCzas PrzesunChwile(obliczenia::TDataCzas lokalnie, TKrokTranzytu krok, int ile) {
  auto data = obliczenia::RozkodujDate(lokalnie);
  const auto czas = obliczenia::RozkodujCzas(lokalnie);
  switch (krok) {
  case TKrokTranzytu::Dzien:
    // A day step goes through the day count, so month and year ends roll over.
    data = obliczenia::DataZDni(obliczenia::DniOdEpoki(data) + ile);
    break;
  case TKrokTranzytu::Miesiac:
  case TKrokTranzytu::Rok: {
    const int miesiace = krok == TKrokTranzytu::Rok ? 12 * ile : ile;
    // Months are counted from year 0. For example, 2023-11 plus 3 gives 2023*12+10+3 = 24289,
    // which is 2024-02; a 31st then becomes the 29th.
    const int m = data.Rok * 12 + (data.Miesiac - 1) + miesiace;
    data.Rok = m / 12;
    data.Miesiac = m % 12 + 1;
    data.Dzien = std::min(data.Dzien, obliczenia::DniWMiesiacu(data.Rok, data.Miesiac));
    break;
  }
  }
  // Only the hour and the minute are passed back, so the seconds are not kept.
  return obliczenia::ZakodujDateCzas(data, {czas.Godzina, czas.Minuta});
}

} // namespace prognozy
