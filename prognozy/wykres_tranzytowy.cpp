#include "wykres_tranzytowy.h"

#include "czas.h"

#include <algorithm>
#include <cmath>

namespace prognozy {

wykres::TDaneKosmotypuUrodz DaneChwili(double mjdUT, std::int32_t przes, std::int32_t dlug,
                                       std::int32_t szer, std::string miejsce) {
  wykres::TDaneKosmotypuUrodz d;
  const double minuty = std::round((mjdUT + przes / 1440.0) * 1440.0);
  const double doba = std::floor(minuty / 1440.0);
  const int wDobie = static_cast<int>(minuty - doba * 1440.0);
  const obliczenia::TDataUT data = obliczenia::DataZMJD(doba + 0.5);
  d.DataCzas =
      obliczenia::ZakodujDateCzas({data.Rok, data.Miesiac, data.Dzien}, {wDobie / 60, wDobie % 60});
  d.PrzesGMT = przes;
  d.Dlug = dlug;
  d.Szer = szer;
  d.Miejsce = std::move(miejsce);
  d.Nazwa = "Tranzyty";
  return d;
}

double MjdDanych(const wykres::TDaneKosmotypuUrodz& dane) {
  const auto data = obliczenia::RozkodujDate(dane.DataCzas);
  const auto czas = obliczenia::RozkodujCzas(dane.DataCzas);
  return obliczenia::ObliczMJD(data.Dzien, data.Miesiac, data.Rok,
                               czas.Godzina + czas.Minuta / 60.0 - dane.PrzesGMT / 60.0);
}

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
    data = obliczenia::DataZDni(obliczenia::DniOdEpoki(data) + ile);
    break;
  case TKrokTranzytu::Miesiac:
  case TKrokTranzytu::Rok: {
    const int miesiace = krok == TKrokTranzytu::Rok ? 12 * ile : ile;
    const int m = data.Rok * 12 + (data.Miesiac - 1) + miesiace;
    data.Rok = m / 12;
    data.Miesiac = m % 12 + 1;
    data.Dzien = std::min(data.Dzien, obliczenia::DniWMiesiacu(data.Rok, data.Miesiac));
    break;
  }
  }
  return obliczenia::ZakodujDateCzas(data, {czas.Godzina, czas.Minuta});
}

} // namespace prognozy
