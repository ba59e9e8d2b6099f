#pragma once
// The natal interpretation: the sign, degree and house blocks of every planet
// and one block per aspect the aspect table shows, assembled from the
// description tables. The same blocks are the hover texts of the natal window.
// Lines are separated by LF CR.
#include "calosc_wykresu.h"
#include "naglowek_wykresu.h"
#include "rekordy_wydruku.h"
#include "rekordy_wykresu.h"
#include "zrodlo_opisow.h"

namespace interpretacja {

// The 90 aspect slots of the chart, kinds the aspect table does not show set to -1.
using TPokazaneAspekty = obliczenia::TTablicaOd1<wykres::TAspekt, 90>;
using TTekst = kosmotyp::TWynik<QString>;

struct TInterpretacjaUrodz {
  const wykres::TWykresUrodz& Wykres;
  const TPokazaneAspekty& Pokazane;
  const TZrodloOpisow& Opisy;
  // The analysis of the chart as a whole: with it the reading opens with the
  // portrait (portret_wykresu.h); the hover texts need none.
  const wykres::TCaloscWykresu* Calosc = nullptr;
};

// Whole part below a fraction of 0.3, else the next whole number (15.2 -> 15, 15.3 -> 16).
int ObliczStopien(double x);

// Points 1..12 of the chart, 13 the Ascendant, 14 the Midheaven. Without a
// birth time the angles have no degree: their block is empty.
TTekst OpisStopnia(const TInterpretacjaUrodz& i, int punkt);
TTekst OpisPlanetyWZnaku(const TInterpretacjaUrodz& i, int planeta);
// Empty without a birth time: the planet has no house.
TTekst OpisPlanetyWDomu(const TInterpretacjaUrodz& i, int planeta);
// Empty when the slot shows no aspect; k and j in the numbering of NazwaPunktu.
// The text is the pair's opening and the paragraph of the aspect's family; a
// minor kind's block ends with a line saying whose family it is, and a pair of
// the slow planets with a line saying its generation shares it, unless the
// reading has said so already.
TTekst OpisAspektu(const TInterpretacjaUrodz& i, int slot, int k, int j, bool zUwagaDrobnego = true,
                   bool zUwagaPokolenia = true);

// The reading: the portrait (with i.Calosc, in Wstep), then every planet's
// sign, degree and house blocks, a block the portrait named carrying a short
// pointer to it under its heading, then the aspects.
kosmotyp::TWynik<wydruki::TDaneWydrukInterpret> ZbudujInterpretacje(const TInterpretacjaUrodz& i,
                                                                    const TNaglowekOsoby& naglowek);

} // namespace interpretacja
