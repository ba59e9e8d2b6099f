#include "obraz_wykresu.h"

#include "plotno.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace okna {

TObrazWykresu::TObrazWykresu(QWidget* rodzic) : QWidget(rodzic) {
  setMouseTracking(true);
}

void TObrazWykresu::WstawObraz(const QPicture& obraz, QSize plotno) {
  Rysunek_ = obraz;
  Plotno_ = plotno;
  update();
}

// The client area is cleared to white and the drawing stretched into the
// rectangle from (1, 1) to the control's width and height.
void TObrazWykresu::Maluj(QPainter& malarz) const {
  malarz.fillRect(rect(), Qt::white);
  if (Plotno_.isEmpty())
    return;
  malarz.setRenderHint(QPainter::Antialiasing);
  malarz.setRenderHint(QPainter::TextAntialiasing);
  grafika::OdtworzObraz(malarz, Rysunek_, Plotno_, QRectF(1, 1, width() - 1, height() - 1));
}

void TObrazWykresu::paintEvent(QPaintEvent*) {
  QPainter malarz(this);
  Maluj(malarz);
}

QImage TObrazWykresu::ObrazEkranu() const {
  QImage obraz(size(), QImage::Format_RGB32);
  obraz.setDotsPerMeterX(3780);
  obraz.setDotsPerMeterY(3780);
  QPainter malarz(&obraz);
  Maluj(malarz);
  return obraz;
}

grafika::TRysunek TObrazWykresu::JakoRysunek(const QString& nazwa) const {
  return {nazwa, Rysunek_, Plotno_, size(), {}};
}

void TObrazWykresu::mouseMoveEvent(QMouseEvent* e) {
  emit RuchMyszy(e->position().toPoint());
  QWidget::mouseMoveEvent(e);
}

// A hint shown over the pointer must not count as leaving the image.
void TObrazWykresu::leaveEvent(QEvent* e) {
  if (!rect().contains(mapFromGlobal(QCursor::pos())))
    emit Opuszczony();
  QWidget::leaveEvent(e);
}

} // namespace okna
