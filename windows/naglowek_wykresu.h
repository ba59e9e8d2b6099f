#pragma once
// The three header lines of a person in a chart window: name, date line and
// place line, as the window's labels show them.
#include "rekordy_wykresu.h"

#include <QString>

namespace interpretacja {

struct TNaglowekOsoby {
  QString Nazwa;
  QString DataCzas; // "17.05.1980    14:25  (12:25 GMT)      czas gw. 05:41"
  QString Miejsce;  // "Kraków (19° 57' E, 50° 04' N)"
  friend bool operator==(const TNaglowekOsoby&, const TNaglowekOsoby&) = default;
};

// Without a birth time the date line holds the date alone.
QString TekstDatyCzasu(const wykres::TDaneKosmotypuUrodz& dane, const wykres::TWykresUrodz& wykres);
QString TekstMiejsca(const wykres::TDaneKosmotypuUrodz& dane);
TNaglowekOsoby NaglowekOsoby(const wykres::TDaneKosmotypuUrodz& dane,
                             const wykres::TWykresUrodz& wykres);

} // namespace interpretacja
