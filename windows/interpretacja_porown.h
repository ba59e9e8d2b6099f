#pragma once
// The comparison interpretation: each person's planets in the other's houses
// and the cross aspects the cross-aspect table shows; and the hover texts of
// the comparison window's cells. Lines are separated by LF CR.
#include "interpretacja_urodz.h"
#include "naglowek_wykresu.h"
#include "rekordy_wydruku.h"
#include "rekordy_wykresu.h"
#include "uklady_aspektow.h"
#include "zrodlo_opisow.h"

#include <vector>

namespace interpretacja {

// One aspect the cross-aspect table shows, in table order; zeros after the last.
// Points 1..10 planets, 11 Ascendant, 12 Midheaven.
struct TWpisAspektuPorown {
  int PunktB = 0; // person B's (the second person's) point
  int PunktA = 0; // person A's point
  int RodzajPlus1 = 0;
  friend bool operator==(const TWpisAspektuPorown&, const TWpisAspektuPorown&) = default;
};
// One natal aspect the comparison's natal grid shows for a person. Points:
// 1..10 planets, 11 North Node, 12 Ascendant, 13 Midheaven.
struct TWpisAspektuUrodz {
  int PunktNizszy = 0;
  int PunktWyzszy = 0;
  int RodzajPlus1 = 0;
  friend bool operator==(const TWpisAspektuUrodz&, const TWpisAspektuUrodz&) = default;
};
using TListaAspektowPorown = obliczenia::TTablicaOd1<TWpisAspektuPorown, 144>;
using TListaAspektowUrodz = obliczenia::TTablicaOd1<TWpisAspektuUrodz, 144>;

struct TInterpretacjaPorown {
  const wykres::TWykresUrodz& WykresA;
  const wykres::TWykresUrodz& WykresB;
  const TListaAspektowPorown& ListaPorown;
  const TListaAspektowUrodz& ListaUrodzA;
  const TListaAspektowUrodz& ListaUrodzB;
  const TZrodloOpisow& Opisy;
  // The patterns across the two charts: with them the reading opens with
  // their texts (portret_wykresu.h, in Wstep).
  const std::vector<wykres::TUklad>* Uklady = nullptr;
};

// The house block of the owner's planet (1..10, 11 Ascendant, 12 Midheaven;
// 13..24 stand for 1..12) in the partner's houses. Empty when the table has
// no row, and when either has no birth time for what the block needs.
TTekst OpisDomuPorown(const TZrodloOpisow& opisy, int planeta,
                      const wykres::TWykresUrodz& wlasciciel, const wykres::TWykresUrodz& partner,
                      QChar literaWlasciciela, QChar literaPartnera);

TTekst OpisAspektowPorown(const TInterpretacjaPorown& i);

// A hover text and whether the cell shows an aspect at all.
struct TTekstKomorki {
  bool Znaleziony = false;
  QString Tekst;
};
// Cross-aspect cell of person A's point a and person B's point b.
kosmotyp::TWynik<TTekstKomorki> OpisAspektuPorown(const TInterpretacjaPorown& i, int a, int b);
// Natal aspect of person 1 (A) or 2 (B) between grid points nizszy < wyzszy.
kosmotyp::TWynik<TTekstKomorki> OpisAspektuUrodzPorown(const TInterpretacjaPorown& i, int osoba,
                                                       int nizszy, int wyzszy);

// "Nazwa  Miejsce  DataCzas", whole: the print and the reading window show it
// all, the text file cuts it to 100 characters.
QString LiniaOsoby(const TNaglowekOsoby& naglowek);
kosmotyp::TWynik<wydruki::TDaneWydrukPorownInterpret>
ZbudujInterpretacjePorown(const TInterpretacjaPorown& i, const TNaglowekOsoby& a,
                          const TNaglowekOsoby& b);

} // namespace interpretacja
