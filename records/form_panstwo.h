#pragma once
// "Państwo": a new country (countries are only ever added).
#include "magazyn.h"
#include "okna_kartoteki.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kartoteka::okna {

class TFormPanstwo : public QDialog {
  Q_OBJECT
public:
  explicit TFormPanstwo(TMagazyn& magazyn, QWidget* rodzic = nullptr);

  // Shows the editor modally; the new country's identifier, or nothing.
  std::optional<std::int32_t> NowePanstwo();
  void Rozpocznij();
  std::int32_t IdOstatniego() const { return IdOstatniego_; }

  TKomunikaty Komunikaty = KomunikatyOkienkowe();
  QLabel* LabelNazwa;
  QLineEdit* DBEditNazwa;
  QPushButton* ButtonOK;
  QPushButton* ButtonAnuluj;
  // Esc, "Anuluj" or the title bar: asks first when something was typed.
  void reject() override;

protected:
  void showEvent(QShowEvent* zdarzenie) override;

private:
  TZmianyUzytkownika* Zmiany_ = nullptr;
  void NacisnietoOK();
  TMagazyn& Magazyn;
  std::int32_t IdOstatniego_ = 0;
};

} // namespace kartoteka::okna
