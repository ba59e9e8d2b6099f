#pragma once
// The calculation settings kept in the data folder's database: one row per
// setting, written whole through the chart's own checks, read back setting by
// setting so that a row damaged by hand costs only that setting.
#include "magazyn.h"
#include "ustawienia_obliczen.h"

#include <QStringList>

namespace kartoteka {

struct TOdczytUstawien {
  wykres::TUstawieniaObliczen Ustawienia;
  // One Polish sentence per row that was unknown or held a wrong value (that
  // setting then keeps its default).
  QStringList Ostrzezenia;
};

// Missing rows mean the defaults (a new or upgraded database holds none).
TWynik<TOdczytUstawien> CzytajUstawienia(const TMagazyn& mag);

// Refused, nothing written, when SprawdzUstawienia refuses; otherwise every
// row replaced in one transaction.
TStatus ZapiszUstawienia(TMagazyn& mag, const wykres::TUstawieniaObliczen& u);

} // namespace kartoteka
