#pragma once
// The three header lines of a chart as the chart windows write them: the
// name; the date with, when the birth time is known, the local and GMT time
// and the sidereal time; the place with its coordinates. The command line's
// printouts use them too.
#include "rekordy_wykresu.h"

#include <QString>

namespace wydruki {

struct TNaglowekWykresu {
  QString Nazwa;
  QString DataCzas;
  QString Miejsce;
};

TNaglowekWykresu NaglowekWykresu(const wykres::TDaneKosmotypuUrodz& dane,
                                 const wykres::TWykresUrodz& wykres);

} // namespace wydruki
