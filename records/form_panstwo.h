#pragma once
// "Państwo": a new country (countries are only ever added).
#include "edytor_kartoteki.h"

#include <optional>

class QLabel;
class QLineEdit;

namespace kartoteka {

class TFormPanstwo : public TEdytorKartoteki {
  Q_OBJECT
public:
  explicit TFormPanstwo(TMagazyn& magazyn, QWidget* rodzic = nullptr);

  // Shows the editor modally; the new country's identifier, or nothing.
  std::optional<std::int32_t> NowePanstwo() { return Dodaj(); }
  void RozpocznijDodawanie() override;
  void Rozpocznij() { RozpocznijDodawanie(); }

  QLabel* LabelNazwa;
  QLineEdit* DBEditNazwa;

protected:
  void NacisnietoOK() override;
  QWidget* Kontrolka(TPoleKartoteki pole) const override;
};

} // namespace kartoteka
