#pragma once
// The hint window of the chart windows: a borderless pop-up in the tooltip
// colours showing a text wrapped to a given width, inside its chart window. It never takes the
// focus nor the mouse: the pointer passes through it to the drawing below.
#include <QLabel>

#include <vector>

namespace okna {

class TOknoPodpowiedzi : public QLabel {
  Q_OBJECT
public:
  explicit TOknoPodpowiedzi(QWidget* rodzic = nullptr);
  // Text with LF CR between lines; at most `szerokosc` pixels wide; beside
  // `wolne` and clear of `omijane` (screen coordinates), see MiejscePodpowiedzi.
  // The hint of a window stays inside that window and narrower than
  // `szerokosc` where the text allows: it covers little of the drawing.
  void Pokaz(const QString& tekst, int szerokosc, const QRect& wolne,
             const std::vector<QRect>& omijane = {});
  void Ukryj();
};

} // namespace okna
