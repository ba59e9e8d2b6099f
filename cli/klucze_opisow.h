#pragma once
// Every key the interpretation and the hover hints can look up in each
// description table, from the numbering the charts and drawings use.
#include "opisy_zrodlo.h"

#include <string_view>
#include <vector>

namespace wiersz_polecen {

// The Midheaven's number in the natal aspect table (the chart's point 15).
inline constexpr int McWTabeliAspektow = 14;

// Keys of the table named (empty for an unknown name), in ascending order.
std::vector<kartoteka::TKluczOpisu> KluczeTabeli(std::string_view tabela);

} // namespace wiersz_polecen
