#pragma once
// Where a window opens: centred on the screen's work area, or sized to fit
// it and centred on the window it was opened from.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace podstawa {

// Centred on the work area of the window's screen (its frame not counted).
void WysrodkujNaEkranie(QWidget& okno);

// Where a window goes, as its client rectangle: the size given, capped so
// that the window with its frame (title bar included) fits the work area,
// but never below the window's smallest size; the frame centred on `srodek`
// and kept inside the work area. A window larger than the work area keeps
// its title bar and left edge on it.
QRect MiejsceOkna(QSize rozmiar, QSize najmniejszy, const QRect& obszar, const QMargins& ramka,
                  QPoint srodek);

// The given size, capped so that the window with its frame fits the work
// area; centred on the parent window (the main window), or on the screen
// without one, and kept inside the work area (see MiejsceOkna). A smallest
// size larger than the work area is lowered to it.
void RozmiarIPolozenie(QWidget& okno, QSize rozmiar);

// The window manager's frame around a window: its own once framed, else
// its parent's, else a title bar of the style's height.
QMargins RamkaOkna(const QWidget& okno);

} // namespace podstawa
