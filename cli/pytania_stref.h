#pragma once
// The zone rules' questions on the command line: an option answers each; a
// question no option answers stops the command with the answers listed.
#include "strefy_czas.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wiersz_polecen {

// How the question of several areas of time is worded, and the options that
// answer it.
struct TPytanieOObszar {
  std::string_view Kiedy;        // "w tym dniu", "w chwili powrotu"
  std::string_view OpcjaObszaru; // "--obszar"
  std::string_view OpcjaPrzes;   // "--przes"
};

// The rules' choice of an area: `obszar` when the list offers it; else -1
// (no answer) with the question, the areas listed, in `pytanie` (an area
// given but not offered is named as such).
std::int32_t WybierzObszarOpcja(const std::vector<strefy::TOpisStrefy>& lista,
                                std::optional<std::int32_t> obszar, const TPytanieOObszar& opis,
                                std::string& pytanie);

// "60 min, +1:00".
std::string MinutyPrzesuniecia(std::int32_t minuty);

} // namespace wiersz_polecen
