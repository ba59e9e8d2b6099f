#pragma once
// The analysis of the chart as a whole as JSON: the fields `urodz` and each
// chart of `porown` gain, and the patterns across the two charts.
#include "calosc_wykresu.h"
#include "rekordy_wykresu.h"
#include "wykres_porown.h"

#include <string>
#include <string_view>
#include <vector>

namespace wiersz_polecen {

// Into the chart object `cel` ends with, before its closing brace:
// "Godnosci", "Wladca", "Dyspozytorzy", "Rownowaga", "Dominanty", "Uklady"
// (what needs a birth time is null, or left out of a list, without one).
void DopiszCaloscJson(std::string& cel, const wykres::TCaloscWykresu& calosc);

// [{"Rodzaj":"…","Punkty":[…]}, …]: point numbers, or with `zOsobami`
// [person, point] pairs.
void DopiszUkladyJson(std::string& cel, const std::vector<wykres::TUklad>& uklady, bool zOsobami);

// The comparison object of DopiszWykresPorownJson with each chart's analysis
// and, after "AspektyPorown", the patterns across the two charts ("Uklady").
struct TCaloscPorown {
  wykres::TCaloscWykresu Calosc1;
  wykres::TCaloscWykresu Calosc2;
  std::vector<wykres::TUklad> Uklady;
};
TCaloscPorown CaloscPorown(const wykres::TWykresPorown& porown,
                           const wykres::TUstawieniaObliczen& ustawienia,
                           const wykres::TUstawieniaCalosci& c = {});
void DopiszWykresPorownZCaloscJson(std::string& cel, const wykres::TDaneKosmotypuUrodz& osoba1,
                                   const wykres::TDaneKosmotypuUrodz& osoba2,
                                   const wykres::TWykresPorown& porown,
                                   const TCaloscPorown& calosc);

// The --help paragraph on these fields (`porown`: with the top-level patterns).
std::string PomocCalosciJson(bool porown);

} // namespace wiersz_polecen
