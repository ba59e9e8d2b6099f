#pragma once
// Birth data for the tests and the benchmarks: built from plain figures, and
// the example birth the forecast tests and benchmarks follow (Kraków,
// 17 May 1980, 14:25 in summer time, UT + 2 h).
#include "data_czas.h"
#include "rekordy_wykresu.h"

#include <string>
#include <vector>

namespace przyklady {

// Date, clock time, offset (minutes, east positive) and position (arc
// minutes, west and north positive).
inline wykres::TDaneKosmotypuUrodz Urodzenie(int rok, int miesiac, int dzien, int godzina,
                                             int minuta, int przes, int dlug, int szer) {
  wykres::TDaneKosmotypuUrodz d;
  d.DataCzas = obliczenia::ZakodujDateCzas({rok, miesiac, dzien}, {godzina, minuta});
  d.PrzesGMT = przes;
  d.Dlug = dlug;
  d.Szer = szer;
  return d;
}

// The same with a person's name and birth place.
inline wykres::TDaneKosmotypuUrodz Osoba(std::string nazwa, std::string miejsce, int rok,
                                         int miesiac, int dzien, int godzina, int minuta, int przes,
                                         int dlug, int szer) {
  wykres::TDaneKosmotypuUrodz d =
      Urodzenie(rok, miesiac, dzien, godzina, minuta, przes, dlug, szer);
  d.Nazwa = std::move(nazwa);
  d.Miejsce = std::move(miejsce);
  return d;
}

// The birth time unknown: the clock reads 00:00, as the program stores it.
inline wykres::TDaneKosmotypuUrodz BezGodziny(wykres::TDaneKosmotypuUrodz d) {
  d.DataCzas = obliczenia::ZakodujDateCzas(obliczenia::RozkodujDate(d.DataCzas));
  d.CzasNieznany = true;
  return d;
}

inline wykres::TDaneKosmotypuUrodz UrodzenieWKrakowie() {
  return Urodzenie(1980, 5, 17, 14, 25, 120, -1197, 3004);
}

// The example birth as a person of the card index: Jan Kowalski from Kraków.
inline wykres::TDaneKosmotypuUrodz JanKowalski(bool czasZnany = true) {
  wykres::TDaneKosmotypuUrodz d =
      Osoba("Jan Kowalski", "Kraków", 1980, 5, 17, 14, 25, 120, -1197, 3004);
  return czasZnany ? d : BezGodziny(d);
}

// A kosmotyp-oblicz command line (command and its own options) with the
// example birth's options appended.
inline std::vector<std::string> ZUrodzeniemWKrakowie(std::vector<std::string> polecenie) {
  polecenie.insert(polecenie.end(), {"--data", "1980-05-17", "--czas", "14:25", "--przes", "120",
                                     "--dlug", "-1197", "--szer", "3004"});
  return polecenie;
}

} // namespace przyklady
