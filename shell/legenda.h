#pragma once
// "Legenda symboli astrologicznych": the glyphs of the planets, the aspects
// and the lunar nodes with their names, in fixed colours.
#include <QDialog>

#include <array>

class QLabel;

namespace powloka {

class TFormLegenda : public QDialog {
  Q_OBJECT
public:
  explicit TFormLegenda(QWidget* rodzic = nullptr);

  std::array<QLabel*, 10> LabelP{}; // LabelP1 .. LabelP10
  std::array<QLabel*, 9> LabelA{};  // LabelA1 .. LabelA9
  std::array<QLabel*, 2> LabelW{};  // LabelW1, LabelW2

protected:
  void showEvent(QShowEvent* zdarzenie) override;
};

} // namespace powloka
