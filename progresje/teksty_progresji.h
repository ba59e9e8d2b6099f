#pragma once
// The texts of progressions as windows, prints and files show them: the
// title of the progressed chart and the rows of the progressions list.
#include "lista_progresji.h"
#include "rekordy_wykresu.h"

#include <QString>

#include <vector>

namespace progresje {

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

} // namespace progresje
