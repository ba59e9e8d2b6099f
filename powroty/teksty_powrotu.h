#pragma once
// The texts of returns as windows, prints and files show them: the header
// of a return chart (its moment to the second with the offset used).
#include "chwila_miejsca.h"
#include "naglowek_wykresu.h"
#include "rodzaj_powrotu.h"

#include <QString>

namespace powroty {

// "Solariusz 2027", "Lunariusz 03.2027": the return of the year (month) of its moment.
QString TytulPowrotu(TRodzajPowrotu rodzaj, const wykres::TDaneKosmotypuUrodz& danePowrotu);

// Nazwa: "Solariusz 2027 – Jan Kowalski"; DataCzas: "17.05.2027  23:12:45
// (21:12:45 GMT)  czas letni (+2:00)…" with opisPrzesuniecia after the time;
// Miejsce: the return place with its coordinates. Without a birth time the
// date line holds the date alone and says that houses and angles are left out.
interpretacja::TNaglowekOsoby NaglowekPowrotu(TRodzajPowrotu rodzaj,
                                              const wykres::TDaneKosmotypuUrodz& danePowrotu,
                                              const QString& opisPrzesuniecia);

} // namespace powroty
