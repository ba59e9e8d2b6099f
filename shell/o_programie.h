#pragma once
// "O programie": title, version and the project's contact block.
#include "wersja.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace powloka {

class TFormOProgramie : public QDialog {
  Q_OBJECT
public:
  explicit TFormOProgramie(QWidget* rodzic = nullptr);

  QLabel* LabelTytul;
  QLabel* LabelWersja;
  QLabel* LabelKontakt;
  QPushButton* ButtonZamknij;

protected:
  void showEvent(QShowEvent* zdarzenie) override;
};

} // namespace powloka
