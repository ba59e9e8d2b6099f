#pragma once
// What the zone rules settled: the offset a case expects, or (none expected)
// the user's cancel.
#include "wynik.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

inline void SprawdzPrzesuniecie(const kosmotyp::TWynik<std::int32_t>& wynik,
                                std::optional<std::int32_t> minuty) {
  if (minuty) {
    ASSERT_TRUE(wynik) << wynik.Blad().Komunikat;
    EXPECT_EQ(*wynik, *minuty);
  } else {
    ASSERT_FALSE(wynik);
    EXPECT_EQ(wynik.Blad().Rodzaj, kosmotyp::TRodzajBledu::Anulowano);
  }
}
