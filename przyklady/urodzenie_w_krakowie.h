#pragma once
// The example birth the forecast tests and benchmarks follow: Kraków,
// 17 May 1980, 14:25 in summer time (UT + 2 h).
#include "data_czas.h"
#include "rekordy_wykresu.h"

#include <string>
#include <vector>

namespace przyklady {

inline wykres::TDaneKosmotypuUrodz UrodzenieWKrakowie() {
  wykres::TDaneKosmotypuUrodz u;
  u.DataCzas = obliczenia::ZakodujDateCzas({1980, 5, 17}, {14, 25});
  u.PrzesGMT = 120;
  u.Dlug = -1197;
  u.Szer = 3004;
  return u;
}

// A kosmotyp-oblicz command line (command and its own options) with the same
// birth's options appended.
inline std::vector<std::string> ZUrodzeniemWKrakowie(std::vector<std::string> polecenie) {
  polecenie.insert(polecenie.end(), {"--data", "1980-05-17", "--czas", "14:25", "--przes", "120",
                                     "--dlug", "-1197", "--szer", "3004"});
  return polecenie;
}

} // namespace przyklady
