#pragma once
// The GMT offset an IANA zone ("Europe/Berlin") had at a local civil moment,
// read from the system's time-zone database.
#include "data_czas.h"

#include <QString>

#include <cstdint>

namespace kartoteka {

struct TPrzesuniecieStrefy {
  enum TRodzaj {
    Jednoznaczne,    // exactly one offset gives this local moment
    Niejednoznaczne, // clocks went back: the local moment happened twice
    Pominiete,       // clocks went forward over it: it never happened
    NieznanaStrefa,  // the zone is not in the system's database
  };
  TRodzaj Rodzaj = NieznanaStrefa;
  // Jednoznaczne: the offset. Niejednoznaczne: that of the first occurrence,
  // Drugie that of the second, KoniecLata whether summer time ended then.
  std::int32_t Minuty = 0;
  std::int32_t Drugie = 0;
  bool KoniecLata = false;
};

TPrzesuniecieStrefy PrzesuniecieWgStrefy(const QString& strefa,
                                         const obliczenia::TDataKalendarzowa& data,
                                         const obliczenia::TCzasZegarowy& czas);

} // namespace kartoteka
