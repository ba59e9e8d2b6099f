#pragma once
// A birth moment for the engine tests: local date, minutes after midnight,
// the correction to UT in minutes, longitude and latitude in arc minutes.
#include "rekordy_silnika.h"

#include <cstdint>

namespace obliczenia::testy {

inline TMomentUrodz Moment(int rok, int miesiac, int dzien, int minuty, int korekta = 0,
                           int dlug = 0, int szer = 0) {
  TMomentUrodz m;
  m.Rok = rok;
  m.Miesiac = static_cast<std::uint8_t>(miesiac);
  m.Dzien = static_cast<std::uint8_t>(dzien);
  m.Minuty = static_cast<std::uint16_t>(minuty);
  m.KorektaUT = korekta;
  m.Dlug = dlug;
  m.Szer = szer;
  return m;
}

} // namespace obliczenia::testy
