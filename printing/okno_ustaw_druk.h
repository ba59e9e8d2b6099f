#pragma once
// "Ustawienia wydruku" of the main menu: colour or black-and-white print.
// Opens with the current kind selected (no item for a value other than 1 or
// 2); OK stores the choice in the settings and writes the ini file.
#include "ustaw_druk.h"

#include <QDialog>

class QRadioButton;
class QButtonGroup;

namespace wydruki {

class TFormUstawDruk : public QDialog {
  Q_OBJECT
public:
  explicit TFormUstawDruk(TUstawieniaDruku& ustawienia, QWidget* rodzic = nullptr);
  // The last write failure shown to the user, for tests ("" when none).
  QString OstatniBlad() const { return OstatniBlad_; }

protected:
  void showEvent(QShowEvent* zdarzenie) override;

private:
  void Zatwierdz();

  TUstawieniaDruku& Ustawienia_;
  QButtonGroup* Grupa_;
  QRadioButton* Kolorowy_;
  QRadioButton* CzarnoBialy_;
  QString OstatniBlad_;
};

// What OK does: item 0 gives 1, item 1 gives 2, no item (-1) keeps the kind;
// the kind is written on every OK.
kosmotyp::TStatus ZatwierdzRodzajDruku(TUstawieniaDruku& ustawienia, int wybranaPozycja);

} // namespace wydruki
