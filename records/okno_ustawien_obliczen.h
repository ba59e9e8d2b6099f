#pragma once
// "Ustawienia obliczeń": the house system, the orbs of natal charts,
// comparisons and transits, the orb added per point, the aspect kinds shown
// and ΔT, kept in the data folder's database. The window moves the form to
// and from its controls; the form's rules and the store's checks are below it.
#include "dialogi.h"
#include "formularz_ustawien.h"
#include "magazyn.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kartoteka {

class TFormUstawieniaObliczen : public QDialog {
  Q_OBJECT
public:
  explicit TFormUstawieniaObliczen(TMagazyn& magazyn,
                                   podstawa::TDialogi dialogi = podstawa::DialogiStandardowe(),
                                   QWidget* rodzic = nullptr);

  // The stored settings into the controls, then the window modally: true
  // when OK stored new settings (the open charts are then computed again).
  bool Pokaz();
  // The stored settings into the controls; rows damaged by hand are named
  // under the table and show their defaults. False when the store failed
  // (the message was shown).
  bool Wczytaj();

  TFormularzUstawien Formularz() const;
  void UstawFormularz(const TFormularzUstawien& f);
  // "Przywróć domyślne": today's settings in the controls (stored only by OK).
  void PrzywrocDomyslne();

  QLabel* LabelSystemDomow;
  QComboBox* ComboSystemDomow;
  QLabel* LabelWezel;
  QComboBox* ComboWezel;
  QCheckBox* CheckCzasDynamiczny;
  QLabel* LabelOpisCzasu;
  QLabel* LabelOrby;
  // Rows: the aspect kinds (a tick: shown) and the parallels; columns: the
  // kind, then the orbs of natal charts, comparisons and transits.
  QTableWidget* TabelaOrbow;
  QLabel* LabelDodatki;
  std::array<QLabel*, LiczbaPunktowDodatku> LabelDodatek{};
  std::array<QLineEdit*, LiczbaPunktowDodatku> EditDodatek{}; // points 1..16 at 0..15
  QLabel* LabelOstrzezenia;
  QPushButton* ButtonDomyslne;
  QPushButton* ButtonOK;
  QPushButton* ButtonAnuluj;

protected:
  // Sized to the work area each time: on a small or magnified screen the
  // form scrolls.
  void showEvent(QShowEvent* zdarzenie) override;

private:
  void NacisnietoOK();
  void PokazPole(const TPoleFormularza& pole);

  TMagazyn& Magazyn_;
  podstawa::TDialogi Dialogi_;
};

} // namespace kartoteka
