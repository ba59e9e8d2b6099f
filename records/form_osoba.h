#pragma once
// "Osoba": the person editor (surname, first name, birth place, date, time
// and the GMT offset in force at the birth).
#include "magazyn.h"
#include "okna_kartoteki.h"
#include "osoba_formularz.h"
#include "strefy_czas.h"

#include <QDialog>

#include <optional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kartoteka::okna {

class TFormOsoba : public QDialog {
  Q_OBJECT
public:
  // The zone dialogs answer the Polish rules' questions; both must outlive the form.
  TFormOsoba(TMagazyn& magazyn, strefy::TDialogiStref dialogi, QWidget* rodzic = nullptr);

  // Show the editor modally; the identifier of the posted person, or nothing
  // when it was cancelled.
  std::optional<std::int32_t> DodajOsobe();
  std::optional<std::int32_t> ZmienOsobe(std::int32_t idOsoby);
  // Asks for confirmation and deletes; true when the person is gone.
  bool UsunOsobe(std::int32_t idOsoby);

  // The editor prepared but not shown (DodajOsobe and ZmienOsobe show it).
  void RozpocznijDodawanie();
  bool RozpocznijZmiane(std::int32_t idOsoby);
  std::int32_t IdOstatniej() const { return IdOstatniej_; }

  TKomunikaty Komunikaty = KomunikatyOkienkowe();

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
  QPushButton* ButtonOK;
  QPushButton* ButtonAnuluj;

  void done(int wynik) override;
  // Esc, "Anuluj" or the title bar: asks first when something was typed.
  void reject() override;

protected:
  void showEvent(QShowEvent* zdarzenie) override;
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
  TZmianyUzytkownika* Zmiany_ = nullptr;
  void Przygotuj(const TOsoba& osoba);
  bool Polska() const;
  void WczytajMiejsca(int rodzaj);
  void ZmienionoRodzaj();
  void ZatwierdzonoPole();
  void PrzeliczPrzesuniecie();
  void OdswiezPrzesuniecie();
  std::int32_t IdMiejsca() const;
  TFormularzOsoby Formularz() const;
  void NacisnietoOK();
  void Pokaz(const QString& tekst);
  void UstawFokus(TPoleKartoteki pole);

  TMagazyn& Magazyn;
  strefy::TDialogiStref Dialogi;
  TEnterJakTab* EnterJakTab;
  QButtonGroup* GrupaRodzaju;

  std::int32_t IdOsoby = 0;
  std::int32_t IdOstatniej_ = 0;
  std::optional<std::int32_t> PrzesGMT;
  // What the offset was last settled from: a change of any of these settles it again.
  QString ZatwierdzonaData, ZatwierdzonyCzas;
  std::int32_t ZatwierdzoneMiejsce = 0;
  QString StrefaMiejsca;
  bool Wypelnianie = false;
  bool WKomunikacie = false;
};

} // namespace kartoteka::okna
