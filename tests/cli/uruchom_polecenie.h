#pragma once
// kosmotyp-oblicz run in-process, its input given and its streams captured.
#include "polecenia.h"

#include <sstream>
#include <string>
#include <vector>

namespace testy_cli {

struct TWynikUruchomienia {
  int Kod;
  std::string Wy, Bledy;
};

inline TWynikUruchomienia UruchomPolecenie(const std::vector<std::string>& argumenty,
                                           const std::string& wejscie = {}) {
  std::istringstream we(wejscie);
  std::ostringstream wy, bledy;
  const int kod = wiersz_polecen::Uruchom(argumenty, we, wy, bledy);
  return {kod, wy.str(), bledy.str()};
}

// The runner of one subcommand: Polecenie("strefa")({"--data", "1930-06-01"}).
inline auto Polecenie(std::string nazwa) {
  return [nazwa](std::vector<std::string> opcje, const std::string& wejscie = {}) {
    opcje.insert(opcje.begin(), nazwa);
    return UruchomPolecenie(opcje, wejscie);
  };
}

} // namespace testy_cli
