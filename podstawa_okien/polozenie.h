#pragma once
// Where a window opens: centred on the screen's work area, or sized to fit
// it and centred on the window it was opened from.
#include <QSize>

class QWidget;

namespace podstawa {

// Centred on the work area of the window's screen (its frame not counted).
void WysrodkujNaEkranie(QWidget& okno);
// The given size, capped so that the window with its frame fits the work
// area; centred on the parent window (the main window), or on the screen
// without one, and kept inside the work area.
void RozmiarIPolozenie(QWidget& okno, QSize rozmiar);

} // namespace podstawa
