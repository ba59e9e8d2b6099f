#pragma once
// The image control of a chart window: it keeps one drawing as its vector
// picture and replays it scaled into its client area at every paint, so the
// drawing stays sharp at any screen scale. Mouse moves come out as signals.
#include "eksport.h"

#include <QImage>
#include <QPicture>
#include <QWidget>

namespace okna {

class TObrazWykresu : public QWidget {
  Q_OBJECT
public:
  explicit TObrazWykresu(QWidget* rodzic = nullptr);

  // WstawObraz: the drawing (canvas size in its units) replaces the shown one.
  void WstawObraz(const QPicture& obraz, QSize plotno);
  const QPicture& Rysunek() const { return Rysunek_; }
  QSize Plotno() const { return Plotno_; }
  // What the control shows, at its size in pixels on a white ground (96 dpi).
  QImage ObrazEkranu() const;
  // The drawing with its canvas and on-screen sizes, for saving and printing.
  grafika::TRysunek JakoRysunek(const QString& nazwa) const;

signals:
  void RuchMyszy(QPoint punkt);
  void Opuszczony();

protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;

private:
  void Maluj(QPainter& malarz) const;

  QPicture Rysunek_;
  QSize Plotno_;
};

} // namespace okna
