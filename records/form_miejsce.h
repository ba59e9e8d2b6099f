#pragma once
// "Miejscowość": the editors of a Polish place and of a foreign place (with
// its country and its list of GMT offsets).
#include "edytor_kartoteki.h"
#include "miejsce_formularz.h"
#include "przesuniecia.h"

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kartoteka {

class TFormPanstwo;

// What both place editors share: name, coordinates, OK and cancel.
class TEdytorMiejsca : public TEdytorListy {
  Q_OBJECT
public:
  QLabel* LabelNazwa;
  QLineEdit* DBEditNazwa;
  QLabel* LabelDlugosc;
  QLineEdit* EditDlugStopnie;
  QLineEdit* EditDlugMinuty;
  QLabel* LabelSzerokosc;
  QLineEdit* EditSzerStopnie;
  QLineEdit* EditSzerMinuty;

protected:
  // A "Miejscowość" dialog: the coordinates where both editors have them;
  // the window, the name edit and the buttons from the editor's own table.
  TEdytorMiejsca(TMagazyn& magazyn, podstawa::TGeometria geometria, QWidget* rodzic);
  virtual void Wczytaj(const TMiejsce& m);
  // A new place of the kind: no name, empty coordinates.
  void WczytajNowe(int rodzaj);
  // The place to edit, read into the edits; false (the user told why) when
  // it cannot be read.
  bool WczytajZKartoteki(std::int32_t idMiejsca);
  TFormularzMiejsca Formularz() const;
  QWidget* Kontrolka(TPoleKartoteki pole) const override;
  QString PytanieOUsuniecie(std::int32_t idMiejsca) const override;
  TStatus UsunZKartoteki(std::int32_t idMiejsca) override;
  // The checks passed (the name written back trimmed) or the failure shown.
  std::optional<TMiejsce> Sprawdzone(const TWynik<TMiejsce>& sprawdzenie);

  std::int32_t IdMiejsca = 0;
  QString Strefa;
  QComboBox* PolkulaDlug = nullptr;
  QComboBox* PolkulaSzer = nullptr;
  QComboBox* Panstwo = nullptr;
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
  void Wczytaj(const TMiejsce& m) override;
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

} // namespace kartoteka
