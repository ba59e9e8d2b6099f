#pragma once
// Hit tests of the hover texts over the rectangles and cell sizes that the
// drawings recorded, in pixels of the image control showing the drawing.
#include "kolo.h"
#include "znaki.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace okna {

// A recorded box in pixels of an image of the given size (halves to even).
QRect PudelkoWPikselach(const grafika::TProstokatTrafienia& p, QSize obraz);
// Inside with the edges included.
bool WPudelku(const QRect& pudelko, QPoint punkt);

struct TTrafienieKola {
  int Punkt = 0; // 0: nothing hit
  bool NaKropce = false;
  QRect Pudelko; // of the dot or the glyph hit
};

// Points 1..liczbaKropek in order; a glyph counts where `symbolLiczySie` says
// so. The lower index wins, and a point's dot before its glyph.
template <int NK, int NS, class F>
TTrafienieKola TrafKolo(const obliczenia::TTablicaOd1<grafika::TProstokatTrafienia, NK>& kropki,
                        const obliczenia::TTablicaOd1<grafika::TProstokatTrafienia, NS>& symbole,
                        int liczbaKropek, F symbolLiczySie, QSize obraz, QPoint punkt) {
  for (int i = 1; i <= liczbaKropek; ++i) {
    const QRect kropka = PudelkoWPikselach(kropki[i], obraz);
    if (WPudelku(kropka, punkt))
      return {i, true, kropka};
    if (i <= NS && symbolLiczySie(i)) {
      const QRect symbol = PudelkoWPikselach(symbole[i], obraz);
      if (WPudelku(symbol, punkt))
        return {i, false, symbol};
    }
  }
  return {};
}

struct TKomorka {
  int Wiersz = 0;  // from 1
  int Kolumna = 0; // from 1
};
// The grid cell under the pointer; 0 for a pointer left of or above the image.
TKomorka KomorkaSiatki(QSize obraz, long double ulamekKolumny, long double ulamekWiersza,
                       QPoint punkt);

// The natal aspect grid: the slot 1..90 of the pair (column, row), 0 outside the triangle.
int SlotSiatkiUrodz(TKomorka k);

} // namespace okna
