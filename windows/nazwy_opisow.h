#pragma once
// Upper-case names that the interpretation and hover texts print.
#include <QString>

namespace interpretacja {

// Points of the natal texts: 1..12 as the chart numbers them (both nodes
// "WĘZEŁ KSIĘŻYCOWY"), 13 the Ascendant, 14 the Midheaven; empty otherwise.
QString NazwaPunktu(int punkt);
// Points of the comparison texts: 1..10 planets, 11 "ASCENDENT", 12 "MC",
// 13 and 14 "WĘZEŁ KSIĘŻYCOWY".
QString NazwaPunktuPorown(int punkt);
// Signs 1..12: "BARANA", "BARANIE" ...
QString ZnakWDopelniaczu(int znak);
QString ZnakWMiejscowniku(int znak);
// Aspect kinds 0 "KONIUNKCJA" .. 15 "OPOZYCJA"; empty for any other kind.
QString NazwaAspektu(int rodzaj);

} // namespace interpretacja
