#pragma once
// "Podwójna godzina": which of the two offsets a birth time had when the
// clocks went back and that hour happened twice.
#include "strefy_czas.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace strefy {

class TFormPodwojnaGodzina : public QDialog {
  Q_OBJECT
public:
  explicit TFormPodwojnaGodzina(QWidget* rodzic = nullptr);

  // Letnie or Zimowe of the question; cancelled when not confirmed.
  TPodanePrzesuniecie WybierzPrzesuniecie(const TPodwojnaGodzina& godzina);

  QLabel* LabelPytanie;
  QRadioButton* RadioLetni;
  QRadioButton* RadioZimowy;
  QPushButton* ButtonOK;
  QPushButton* ButtonAnuluj;
};

} // namespace strefy
