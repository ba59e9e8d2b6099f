#pragma once
// The sky calendar of a range of months, month by month: the daily table and
// the month's events, as the printed page, the window and the command line
// show them.
#include "pozycje_dni.h"
#include "zdarzenia_nieba.h"

#include <vector>

namespace efemeryda {

struct TMiesiacEfemerydy {
  TMiesiac Miesiac;
  std::vector<TDzienEfemerydy> Dni;
  std::vector<TZdarzenieNieba> Zdarzenia; // from 0h UT of its first day to 0h UT after its last
};

struct TEfemerydaMiesiecy {
  TUstawieniaEfemerydy Ustawienia;
  std::vector<TKolumnaEfemerydy> Kolumny;
  std::vector<TMiesiacEfemerydy> Miesiace;
};

// The range checked first (SprawdzOkres); the events searched once for the whole range.
kosmotyp::TWynik<TEfemerydaMiesiecy> EfemerydaMiesiecy(const TOkresMiesiecy& okres,
                                                       const TUstawieniaEfemerydy& u);

} // namespace efemeryda
