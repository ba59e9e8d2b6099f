#pragma once
// "Legenda symboli astrologicznych": every glyph and letter the chart
// drawings use, in the colours the screen gives them, with what it means.
#include <QDialog>

namespace powloka {

class TFormLegenda : public QDialog {
  Q_OBJECT
public:
  explicit TFormLegenda(QWidget* rodzic = nullptr);

protected:
  void showEvent(QShowEvent* zdarzenie) override;
};

} // namespace powloka
