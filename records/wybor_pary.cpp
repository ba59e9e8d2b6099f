#include "wybor_pary.h"

#include <algorithm>

namespace kartoteka {

bool PoZmianieZaznaczenia(TWyborDwochOsob& wybor, const std::vector<std::int32_t>& zaznaczone,
                          std::optional<std::int32_t> biezaca) {
  const auto jest = [](const std::vector<std::int32_t>& v, std::int32_t id) {
    return std::find(v.begin(), v.end(), id) != v.end();
  };
  std::vector<std::int32_t> kolejnosc;
  for (std::int32_t id : wybor.Kolejnosc)
    if (jest(zaznaczone, id))
      kolejnosc.push_back(id);
  bool biezacaNowa = false;
  for (std::int32_t id : zaznaczone) {
    if (jest(kolejnosc, id))
      continue;
    if (biezaca && id == *biezaca)
      biezacaNowa = true;
    else
      kolejnosc.push_back(id);
  }
  if (biezacaNowa)
    kolejnosc.push_back(*biezaca);
  wybor.Kolejnosc = std::move(kolejnosc);
  if (wybor.Kolejnosc.size() > 2) {
    wybor.Kolejnosc.clear();
    return true;
  }
  return false;
}

std::optional<std::pair<std::int32_t, std::int32_t>> ParaOsob(const TWyborDwochOsob& wybor) {
  if (wybor.Kolejnosc.size() != 2)
    return std::nullopt;
  return std::pair{wybor.Kolejnosc[0], wybor.Kolejnosc[1]};
}

} // namespace kartoteka
