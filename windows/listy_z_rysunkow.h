#pragma once
// The lists the interpretation reads, taken from what the renderer recorded
// while drawing the aspect tables, or worked out the same way without drawing
// (the command-line tool has no screen).
#include "grafika_porown.h"
#include "interpretacja_porown.h"
#include "interpretacja_urodz.h"
#include "tabele.h"

namespace interpretacja {

inline TListaAspektowPorown ListaPorownZRysunku(const grafika::TStanGrafikiPorown& stan) {
  TListaAspektowPorown lista;
  for (int k = 1; k <= 144; ++k) {
    const grafika::TWpisAspektuPorown& w = stan.ListaAspektowPorown[k];
    lista[k] = {w.PunktB, w.PunktA, w.RodzajPlus1};
  }
  return lista;
}

inline TListaAspektowUrodz
ListaUrodzZRysunku(const obliczenia::TTablicaOd1<grafika::TWpisAspektuUrodz, 144>& zRysunku) {
  TListaAspektowUrodz lista;
  for (int k = 1; k <= 144; ++k)
    lista[k] = {zRysunku[k].PunktNizszy, zRysunku[k].PunktWyzszy, zRysunku[k].RodzajPlus1};
  return lista;
}

// The slots of the chart whose kind the aspect table draws (it has a glyph).
inline TPokazaneAspekty PokazaneAspekty(const wykres::TWykresUrodz& wykres) {
  TPokazaneAspekty pokazane;
  for (int s = 1; s <= 90; ++s) {
    pokazane[s] = wykres.Aspekty[s];
    if (grafika::WpisZnakuAspektu(wykres.Aspekty[s].Rodzaj) == 0)
      pokazane[s].Rodzaj = wykres::BrakAspektu;
  }
  return pokazane;
}

// The cross aspects the cross-aspect table draws, in its order (row: person
// A's point, column: person B's point).
inline TListaAspektowPorown ListaAspektowPorown(const grafika::TAspektyPorown& aspekty) {
  TListaAspektowPorown lista;
  int n = 0;
  for (int k = 1; k <= 144; ++k)
    if (grafika::WpisZnakuAspektu(aspekty[k].Rodzaj) != 0)
      lista[++n] = {(k - 1) % 12 + 1, (k - 1) / 12 + 1, aspekty[k].Rodzaj + 1};
  return lista;
}

} // namespace interpretacja
