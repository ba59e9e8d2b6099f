#pragma once
// The two returns: of the Sun in a year, of the Moon in a month.

namespace powroty {

enum class TRodzajPowrotu { Solariusz, Lunariusz };

} // namespace powroty
