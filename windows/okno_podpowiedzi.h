#pragma once
// The hint window of the chart windows: a borderless pop-up in the tooltip
// colours showing a text wrapped to a given width.
#include <QLabel>

namespace okna {

class TOknoPodpowiedzi : public QLabel {
  Q_OBJECT
public:
  explicit TOknoPodpowiedzi(QWidget* rodzic = nullptr);
  // Text with LF CR between lines; at most `szerokosc` pixels wide; the
  // top-left corner at `naEkranie` (screen coordinates).
  void Pokaz(const QString& tekst, int szerokosc, QPoint naEkranie);
  void Ukryj();
};

} // namespace okna
