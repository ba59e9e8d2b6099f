#pragma once
// The JSON of urodz or porown without the analysis of the whole chart: the
// chart's own fields as they were written before it, for the tests that
// check those byte for byte.
#include <algorithm>
#include <string>
#include <string_view>

namespace testy_cli {

inline std::string BezCalosci(std::string json) {
  // Each chart's analysis runs from "Godnosci" to the end of its object.
  for (auto i = json.find(",\"Godnosci\":"); i != std::string::npos;
       i = json.find(",\"Godnosci\":", i)) {
    std::size_t koniec = std::string::npos;
    for (std::string_view dalej : {"},\"Wykres2\":", "},\"AspektyPorown\":", ",\"Ustawienia\":"})
      koniec = std::min(koniec, json.find(dalej, i));
    if (koniec == std::string::npos)
      break;
    json.erase(i, koniec - i);
  }
  // The comparison's patterns across the two charts follow its aspects.
  if (const auto i = json.find(",\"Uklady\":"); i != std::string::npos)
    if (const auto j = json.find(",\"Ustawienia\":", i); j != std::string::npos)
      json.erase(i, j - i);
  return json;
}

} // namespace testy_cli
