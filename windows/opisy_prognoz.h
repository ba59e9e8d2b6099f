#pragma once
// The description texts of returns and progressions from the store's tables:
// the solar return's Ascendant in its sign, its Sun and Moon in their houses;
// the lunar return's Ascendant in its sign and its Moon in its house;
// the progressed Moon in its sign and in the natal house it passes through.
// Each text comes with the heading the hover and the reading show above it,
// in capitals as the natal texts' headings ("ASCENDENT SOLARIUSZA W RAKU"):
// the print and the reading window set such a heading apart.
#include "magazyn.h"
#include "naglowek_wykresu.h"
#include "rekordy_wydruku.h"
#include "wykres_porown.h"

#include <QString>

namespace interpretacja {

struct TOpisyPunktow {
  QString Slonce, Ksiezyc, Ascendent; // heading, LF CR, text; empty: nothing to show
};

// A return chart without a birth time has no houses or Ascendant: only what it has.
kosmotyp::TWynik<TOpisyPunktow> OpisySolariusza(const kartoteka::TMagazyn& mag,
                                                const wykres::TWykresUrodz& solariusz,
                                                bool czasZnany);

// The lunar return's Ascendant in its sign and its Moon in its house (Slonce
// stays empty); nothing without a birth time.
kosmotyp::TWynik<TOpisyPunktow> OpisyLunariusza(const kartoteka::TMagazyn& mag,
                                                const wykres::TWykresUrodz& lunariusz,
                                                bool czasZnany);

// porown: the natal chart as Wykres1, the progressed one as Wykres2. Only
// Ksiezyc is set.
kosmotyp::TWynik<TOpisyPunktow> OpisyProgresji(const kartoteka::TMagazyn& mag,
                                               const wykres::TWykresPorown& porown, bool czasZnany);

// The reading of a forecast as a report record: its heading (title, date
// line, place), the texts left for the caller.
wydruki::TDaneWydrukInterpret CzytanieZNaglowkiem(const TNaglowekOsoby& n);

} // namespace interpretacja
