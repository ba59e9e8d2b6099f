#pragma once
// The charts the windows open, computed under the calculation settings the
// store holds at that moment: a change in the settings window reaches the
// next chart (and a redrawn open one) without the windows knowing the store.
#include "calosc_wykresu.h"
#include "magazyn.h"
#include "wykres_porown.h"
#include "wykres_urodz.h"

#include <functional>
#include <vector>

namespace kartoteka {

struct TLiczenieWykresow {
  std::function<TWynik<wykres::TWykresUrodz>(const wykres::TDaneKosmotypuUrodz&)> Urodz;
  std::function<TWynik<wykres::TWykresPorown>(const wykres::TDaneKosmotypuUrodz&,
                                              const wykres::TDaneKosmotypuUrodz&)>
      Porown;
  // The analysis of a chart as a whole (its natal orbs), and the patterns
  // across the two charts of a comparison, under the same settings.
  std::function<TWynik<wykres::TCaloscWykresu>(const wykres::TWykresUrodz&)> Calosc;
  std::function<TWynik<std::vector<wykres::TUklad>>(const wykres::TWykresPorown&)> UkladyPorown;
};

// Every chart under the settings kept in `mag` (which must outlive the
// callables). A settings row damaged by hand falls back to its default: the
// settings window names it; a store that cannot be read fails the chart.
TLiczenieWykresow LiczenieZMagazynu(const TMagazyn& mag);
// Every chart under the given settings (a window without a store: the tests).
TLiczenieWykresow LiczenieZUstawien(const wykres::TUstawieniaObliczen& u);

} // namespace kartoteka
