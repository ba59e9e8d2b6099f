#include "chwila_miejsca.h"

#include "chwila_daty_czasu.h"
#include "czas.h"

#include <cmath>

namespace prognozy {

TMiejsceChwili MiejsceUrodzenia(const wykres::TDaneKosmotypuUrodz& osoba) {
  return {osoba.Miejsce, osoba.Dlug, osoba.Szer, osoba.PrzesGMT};
}

wykres::TDaneKosmotypuUrodz DaneTranzytow() {
  wykres::TDaneKosmotypuUrodz d;
  d.Nazwa = "Tranzyty";
  return d;
}

wykres::TDaneKosmotypuUrodz DaneChwili(const wykres::TDaneKosmotypuUrodz& osoba, double mjdUT,
                                       const TMiejsceChwili& miejsce,
                                       TDokladnoscChwili dokladnosc) {
  wykres::TDaneKosmotypuUrodz d = osoba;
  d.Miejsce = miejsce.Nazwa;
  d.Dlug = miejsce.Dlug;
  d.Szer = miejsce.Szer;
  d.PrzesGMT = miejsce.PrzesGMT;
  // Whole units of the local clock: minutes or seconds of the day.
  const double naDobe = dokladnosc == TDokladnoscChwili::Minuta ? 1440.0 : 86400.0;
  const double jednostki = std::round((mjdUT + miejsce.PrzesGMT / 1440.0) * naDobe);
  const double doba = std::floor(jednostki / naDobe);
  const int wDobie = static_cast<int>(jednostki - doba * naDobe);
  const int sekundy = dokladnosc == TDokladnoscChwili::Minuta ? wDobie * 60 : wDobie;
  const obliczenia::TDataUT data = obliczenia::DataZMJD(doba + 0.5);
  d.DataCzas = obliczenia::ZakodujDateCzas({data.Rok, data.Miesiac, data.Dzien},
                                           {sekundy / 3600, sekundy / 60 % 60, sekundy % 60});
  return d;
}

double MjdDanych(const wykres::TDaneKosmotypuUrodz& dane) {
  return obliczenia::MjdZDatyCzasu(dane.DataCzas, dane.PrzesGMT);
}

double MjdUrodzenia(const wykres::TDaneKosmotypuUrodz& osoba) {
  return MjdDanych(osoba);
}

} // namespace prognozy
