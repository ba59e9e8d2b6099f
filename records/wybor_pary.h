#pragma once
// The comparison picker's rule for which person goes inside the wheel: the
// one selected first, however the rows were selected (mouse or keyboard).
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kartoteka {

// The persons selected, in the order they became selected.
struct TWyborDwochOsob {
  std::vector<std::int32_t> Kolejnosc;
};

// After any change of the selection: zaznaczone are the persons now selected
// (in list order), biezaca the person of the current row. Those still selected
// keep their order, the newly selected follow (the current row last, as the
// row the user moved to or clicked). True when more than two are selected:
// the caller clears the selection and shows the message.
bool PoZmianieZaznaczenia(TWyborDwochOsob& wybor, const std::vector<std::int32_t>& zaznaczone,
                          std::optional<std::int32_t> biezaca);
// (person 1, person 2) when exactly two are selected: person 1, drawn inside,
// is the one selected first.
std::optional<std::pair<std::int32_t, std::int32_t>> ParaOsob(const TWyborDwochOsob& wybor);

} // namespace kartoteka
