/*
 * Converts the drawing's recorded boxes and cell fractions into pixel hit tests for the image
 * control. It also maps a natal-grid cell to its aspect slot.
 */
#include "trafienia.h"

#include <cmath>

namespace okna {

namespace {

int Piksel(long double ulamek, int rozmiar) {
  // nearbyint follows the default round-to-nearest-even mode: 0.5 of 5 px gives 2.
  return int(std::nearbyint(static_cast<double>(ulamek * rozmiar)));
}

} // namespace

QRect PudelkoWPikselach(const grafika::TProstokatTrafienia& p, QSize obraz) {
  return QRect(QPoint(Piksel(p.X1, obraz.width()), Piksel(p.Y1, obraz.height())),
               QPoint(Piksel(p.X2, obraz.width()), Piksel(p.Y2, obraz.height())));
}

bool WPudelku(const QRect& p, QPoint punkt) {
  return punkt.x() >= p.left() && punkt.x() <= p.right() && punkt.y() >= p.top() &&
         punkt.y() <= p.bottom();
}

TKomorka KomorkaSiatki(QSize obraz, long double ulamekKolumny, long double ulamekWiersza,
                       QPoint punkt) {
  if (punkt.x() < 0 || punkt.y() < 0 || ulamekKolumny <= 0 || ulamekWiersza <= 0 || obraz.isEmpty())
    return {};
  const long double wiersz = punkt.y() / static_cast<long double>(obraz.height()) / ulamekWiersza;
  const long double kolumna = punkt.x() / static_cast<long double>(obraz.width()) / ulamekKolumny;
  // Truncation picks the cell: with a 300 px high image and a row fraction of 0.1, y = 65 gives
  // 2.17, so row 3.
  return {int(wiersz) + 1, int(kolumna) + 1};
}

int SlotSiatkiUrodz(TKomorka k) {
  if (k.Wiersz <= 1 || k.Wiersz > 14 || k.Kolumna < 1 || k.Kolumna > 12 || k.Kolumna >= k.Wiersz)
    return 0;
  // Column c holds 14 − c rows. The slot adds the rows of all earlier columns, so (row 14, column
  // 12) gives 2 + 88 = 90.
  int slot = k.Wiersz - k.Kolumna;
  for (int h = 1; h <= k.Kolumna - 1; ++h)
    slot += 14 - h;
  return slot;
}

} // namespace okna
