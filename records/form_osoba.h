#pragma once
// "Osoba": the person editor (surname, first name, birth place, date, time
// and the GMT offset in force at the birth).
#include "edytor_kartoteki.h"
#include "osoba_formularz.h"
#include "strefy_czas.h"

#include <optional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kartoteka {

class TFormOsoba : public TEdytorListy {
  Q_OBJECT
public:
  // The zone dialogs answer the Polish rules' questions; both must outlive the form.
  TFormOsoba(TMagazyn& magazyn, strefy::TDialogiStref dialogi, QWidget* rodzic = nullptr);

  void RozpocznijDodawanie() override;
  bool RozpocznijZmiane(std::int32_t idOsoby) override;
  std::int32_t IdOstatniej() const { return IdOstatniego(); }

  QLabel* LabelNazwisko;
  QLineEdit* EditNazwisko;
  QLabel* LabelImie;
  QLineEdit* EditImie;
  QGroupBox* GroupBoxMiejsce;
  QLabel* LabelMiejscowosc;
  QRadioButton* RadioButtonPolska;
  QRadioButton* RadioButtonZagraniczna;
  QLabel* LabelNazwa;
  QComboBox* DBLookupComboBoxMiejsce;
  QGroupBox* GroupBoxData;
  QLabel* LabelData;
  QLineEdit* DBEditData;
  QLabel* LabelFormatDaty;
  QLabel* LabelGodzina;
  QLineEdit* DBEditCzas;
  QLabel* LabelPrzesGMT;
  QLineEdit* EditPrzesGMT;
  QComboBox* DBLookupComboBoxPrzesGMT;
  QLabel* LabelStrefa;

protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
  void NacisnietoOK() override;
  QWidget* Kontrolka(TPoleKartoteki pole) const override;
  QString PytanieOUsuniecie(std::int32_t idOsoby) const override;
  TStatus UsunZKartoteki(std::int32_t idOsoby) override;

private:
  void Przygotuj(const TOsoba& osoba);
  bool Polska() const;
  void WczytajMiejsca(int rodzaj);
  void ZmienionoRodzaj();
  void ZatwierdzonoPole();
  void PrzeliczPrzesuniecie();
  void OdswiezPrzesuniecie();
  std::int32_t IdMiejsca() const;
  TFormularzOsoby Formularz() const;

  strefy::TDialogiStref Dialogi;
  TEnterJakTab* EnterJakTab;
  QButtonGroup* GrupaRodzaju;

  std::int32_t IdOsoby = 0;
  std::optional<std::int32_t> PrzesGMT;
  // What the offset was last settled from: a change of any of these settles it again.
  QString ZatwierdzonaData, ZatwierdzonyCzas;
  std::int32_t ZatwierdzoneMiejsce = 0;
  QString StrefaMiejsca;
  bool Wypelnianie = false;
};

} // namespace kartoteka
