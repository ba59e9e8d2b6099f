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
  // The window with its frame fits the work area.
  const QMargins ramka = RamkaOkna(okno);
  okno.resize(std::min(rozmiar.width(), obszar.width() - ramka.left() - ramka.right()),
              std::min(rozmiar.height(), obszar.height() - ramka.top() - ramka.bottom()));
  QRect calosc(QPoint(0, 0), okno.size().grownBy(ramka));
  calosc.moveCenter(rodzic ? rodzic->frameGeometry().center() : obszar.center());
  calosc.moveLeft(std::clamp(calosc.left(), obszar.left(), obszar.right() + 1 - calosc.width()));
  calosc.moveTop(std::clamp(calosc.top(), obszar.top(), obszar.bottom() + 1 - calosc.height()));
  // A window's position is that of its frame.
  okno.move(calosc.topLeft());
}

} // namespace podstawa
