#pragma once
// "Miejscowość": the editors of a Polish place and of a foreign place (with
// its country and its list of GMT offsets).
#include "magazyn.h"
#include "miejsce_formularz.h"
#include "okna_kartoteki.h"
#include "przesuniecia.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kartoteka::okna {

class TFormPanstwo;

// What both place editors share: name, coordinates, OK and cancel.
class TEdytorMiejsca : public QDialog {
  Q_OBJECT
public:
  TEdytorMiejsca(TMagazyn& magazyn, QWidget* rodzic);

  std::optional<std::int32_t> DodajMiejsce();
  std::optional<std::int32_t> ZmienMiejsce(std::int32_t idMiejsca);
  // Asks for confirmation and deletes (with its offsets); true when gone.
  bool UsunMiejsce(std::int32_t idMiejsca);

  virtual void RozpocznijDodawanie() = 0;
  virtual bool RozpocznijZmiane(std::int32_t idMiejsca) = 0;
  std::int32_t IdOstatniego() const { return IdOstatniego_; }

  TKomunikaty Komunikaty = KomunikatyOkienkowe();
  QLabel* LabelNazwa;
  QLineEdit* DBEditNazwa;
  QLabel* LabelDlugosc;
  QLineEdit* EditDlugStopnie;
  QLineEdit* EditDlugMinuty;
  QLabel* LabelSzerokosc;
  QLineEdit* EditSzerStopnie;
  QLineEdit* EditSzerMinuty;
  QPushButton* ButtonOK;
  QPushButton* ButtonAnuluj;

  // Esc, "Anuluj" or the title bar: asks first when something was typed.
  void reject() override;

protected:
  void showEvent(QShowEvent* zdarzenie) override;
  void Wczytaj(const TMiejsce& m);
  TFormularzMiejsca Formularz() const;
  virtual void NacisnietoOK() = 0;
  QWidget* Kontrolka(TPoleKartoteki pole) const;
  void Blad(const TBlad& blad);

  TMagazyn& Magazyn;
  std::int32_t IdMiejsca = 0;
  QString Strefa;
  std::int32_t IdOstatniego_ = 0;
  QComboBox* PolkulaDlug = nullptr;
  QComboBox* PolkulaSzer = nullptr;
  QComboBox* Panstwo = nullptr;
  TZmianyUzytkownika* Zmiany_ = nullptr;
};

class TFormMiejsce : public TEdytorMiejsca {
  Q_OBJECT
public:
  explicit TFormMiejsce(TMagazyn& magazyn, QWidget* rodzic = nullptr);
  void RozpocznijDodawanie() override;
  bool RozpocznijZmiane(std::int32_t idMiejsca) override;

  QLabel* LabelE;
  QLabel* LabelN;

protected:
  void NacisnietoOK() override;
};

class TFormMiejsceZagr : public TEdytorMiejsca {
  Q_OBJECT
public:
  TFormMiejsceZagr(TMagazyn& magazyn, TFormPanstwo& nowePanstwo, QWidget* rodzic = nullptr);
  void RozpocznijDodawanie() override;
  bool RozpocznijZmiane(std::int32_t idMiejsca) override;
  // The offsets as edited so far (the in-memory copy).
  const TEdycjaPrzesuniec& Przesuniecia() const { return Edycja; }
  void DodajPanstwo();

  QComboBox* ComboBoxDlug;
  QComboBox* ComboBoxSzer;
  QLabel* LabelPanstwo;
  QComboBox* DBLookupComboBoxPanstwo;
  QPushButton* ButtonDodajPanstwo;
  QLabel* LabelPrzesuniecia;
  QTableWidget* DBCtrlGridPrzes;

protected:
  void NacisnietoOK() override;
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
  void WczytajPanstwa(std::optional<std::int32_t> wybrane);
  void PokazPrzesuniecia(int biezaca = -1);
  void ZmienionaKomorka(int kolumna, const QString& tekst);

  TFormPanstwo& NowePanstwo;
  TEdycjaPrzesuniec Edycja;
  bool Wypelnianie = false;
};

} // namespace kartoteka::okna
