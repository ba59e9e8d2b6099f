#include "polozenie.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace podstawa {

void WysrodkujNaEkranie(QWidget& okno) {
  if (const QScreen* ekran = okno.screen())
    okno.move(ekran->availableGeometry().center() - okno.rect().center());
}

QRect MiejsceOkna(QSize rozmiar, QSize najmniejszy, const QRect& obszar, const QMargins& ramka,
                  QPoint srodek) {
  const QSize miesci(obszar.width() - ramka.left() - ramka.right(),
                     obszar.height() - ramka.top() - ramka.bottom());
  QRect calosc(QPoint(0, 0), rozmiar.boundedTo(miesci).expandedTo(najmniejszy).grownBy(ramka));
  calosc.moveCenter(srodek);
  // Right and bottom edges in first, then the left and top ones: a frame
  // larger than the work area overhangs at the right and bottom only.
  calosc.moveLeft(
      std::max(obszar.left(), std::min(calosc.left(), obszar.right() + 1 - calosc.width())));
  calosc.moveTop(
      std::max(obszar.top(), std::min(calosc.top(), obszar.bottom() + 1 - calosc.height())));
  return calosc.marginsRemoved(ramka);
}

namespace {

// The window manager's frame around a window, taken from the parent's own
// (shown, so framed already); without it, a title bar of the style's height.
QMargins RamkaOkna(const QWidget& okno) {
  if (const QWidget* r = okno.parentWidget(); r && r->isVisible()) {
    const QRect g = r->geometry(), f = r->frameGeometry();
    const QMargins m(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                     f.bottom() - g.bottom());
    if (m.top() > 0)
      return m;
  }
  return {0, okno.style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0};
}

} // namespace

void RozmiarIPolozenie(QWidget& okno, QSize rozmiar) {
  const QWidget* rodzic = okno.parentWidget();
  const QScreen* ekran = rodzic ? rodzic->screen() : okno.screen();
  if (!ekran)
    ekran = QGuiApplication::primaryScreen();
  const QRect obszar = ekran ? ekran->availableGeometry() : QRect(QPoint(0, 0), rozmiar);
  const QMargins ramka = RamkaOkna(okno);
  // A window whose smallest size exceeds a small or magnified screen may
  // be made as small as the screen: its contents scroll or close up.
  const QSize miesci = obszar.size().shrunkBy(ramka);
  if (okno.minimumWidth() > miesci.width() || okno.minimumHeight() > miesci.height())
    okno.setMinimumSize(okno.minimumSize().boundedTo(miesci));
  const QPoint srodek =
      rodzic && rodzic->isVisible() ? rodzic->frameGeometry().center() : obszar.center();
  const QRect miejsce = MiejsceOkna(rozmiar, okno.minimumSize(), obszar, ramka, srodek);
  okno.resize(miejsce.size());
  // A window's position is that of its frame.
  okno.move(miejsce.topLeft() - QPoint(ramka.left(), ramka.top()));
}

} // namespace podstawa
