#pragma once
// What the legend window explains: every glyph and letter the chart drawings
// use, grouped, with the colour the screen palette gives it.
#include "znaki.h"

#include <QColor>
#include <QString>

#include <vector>

namespace grafika {

struct TPozycjaLegendy {
  QString Symbol;           // one glyph of the symbol font, or a short text
  bool ZnakSymbolu = false; // true: the symbol font, false: the text font
  QColor Kolor;
  bool Podkreslony = false; // as the applying orbs are drawn
  QString Opis;
};

struct TGrupaLegendy {
  QString Naglowek;
  std::vector<TPozycjaLegendy> Pozycje;
};

// Signs, planets, nodes and angles, aspects, the marks of the tables, the
// letters of the distribution tables, and the dots, arrow and lines of the
// wheels; colours from the palette given.
std::vector<TGrupaLegendy> GrupyLegendy(const TPaletaWykresu& paleta);

} // namespace grafika
