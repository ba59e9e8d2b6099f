#pragma once
// The texts of returns and progressions as windows, prints and files show
// them: the header of a return chart (its moment to the second with the
// offset used) and the rows of the progressions list.
#include "lista_progresji.h"
#include "naglowek_wykresu.h"
#include "wykres_powrotu.h"

#include <QString>

#include <vector>

namespace interpretacja {

enum class TRodzajPowrotu { Solariusz, Lunariusz };

// "Solariusz 2027", "Lunariusz 03.2027": the return of the year (month) of its moment.
QString TytulPowrotu(TRodzajPowrotu rodzaj, const wykres::TDaneKosmotypuUrodz& danePowrotu);

// Nazwa: "Solariusz 2027 – Jan Kowalski"; DataCzas: "17.05.2027  23:12:45
// (21:12:45 GMT)  czas letni (+2:00)…" with opisPrzesuniecia after the time;
// Miejsce: the return place with its coordinates. Without a birth time the
// date line holds the date alone and says that houses and angles are left out.
TNaglowekOsoby NaglowekPowrotu(TRodzajPowrotu rodzaj,
                               const wykres::TDaneKosmotypuUrodz& danePowrotu,
                               const QString& opisPrzesuniecia);

// "Progresje na 17.05.2020 – Jan Kowalski".
QString TytulProgresji(const wykres::TDaneKosmotypuUrodz& osoba, double naDzien, int przesGMT);

// One event of the list as its columns.
struct TWierszProgresji {
  QString Data;         // "01.08.1985", the local date in the birth's offset
  QString Wiek;         // "5,21"
  QString Rodzaj;       // "progresja", "dyrekcja", "Księżyc progr."
  QString Punkt;        // "Słońce", "Ascendent" (the moving point)
  QString Aspekt;       // "koniunkcja", or "wchodzi w znak" / "wchodzi w dom"
  QString Cel;          // the natal point, the sign, or the house number
  double WiekLat = 0.0; // the age as a number, for finding a row
  friend bool operator==(const TWierszProgresji&, const TWierszProgresji&) = default;
};
std::vector<TWierszProgresji>
WierszeProgresji(const std::vector<prognozy::TZdarzenieProgresji>& lista, int przesGMT);

// The list as two texts of lines (LF CR between lines, as the reports take
// them): the aspects of progressions and directions, the Moon's ingresses.
struct TTekstListyProgresji {
  QString Aspekty;
  QString Ksiezyc;
};
TTekstListyProgresji TekstListyProgresji(const std::vector<TWierszProgresji>& wiersze);

} // namespace interpretacja
