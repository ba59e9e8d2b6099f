#pragma once
// One month of the ephemeris drawn for paper: the table (a row per day, a
// column per body, degree, sign glyph and minutes, R when retrograde) and
// the list of the month's events, each a picture the report scales into its
// box on a landscape A4 page.
#include "efemeryda_miesiecy.h"

#include <QPicture>

namespace efemeryda {

struct TRysunkiMiesiaca {
  QPicture Tabela;
  QPicture Zdarzenia;
};

TRysunkiMiesiaca RysujMiesiac(const TMiesiacEfemerydy& miesiac,
                              const std::vector<TKolumnaEfemerydy>& kolumny);

// The canvas of the table: twice the printed size (1/192 inch a unit).
inline constexpr int SzerokoscTabeli = 1512; // 200 mm printed
inline constexpr int WysokoscWiersza = 38;   // 5 mm printed
inline constexpr int SzerokoscZdarzen = 552; // 73 mm printed
inline constexpr int WysokoscLiniiZdarzen = 30;
// At least as tall as their boxes on the page (200 × 175 mm, 73 × 169 mm):
// the report centres a picture in its box, and these stand at its top.
inline constexpr int NajmniejszaWysokoscTabeli = SzerokoscTabeli * 175 / 200;
inline constexpr int NajmniejszaWysokoscZdarzen = SzerokoscZdarzen * 169 / 73;

} // namespace efemeryda
