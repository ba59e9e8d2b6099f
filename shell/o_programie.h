#pragma once
// "O programie": title, version and the project's contact block.
#include <QDialog>

class QLabel;
class QPushButton;

namespace powloka {

inline const QString WersjaProgramu = QStringLiteral("wersja 4.0");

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
