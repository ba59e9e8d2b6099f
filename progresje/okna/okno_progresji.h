#pragma once
// The "Progresje" window: for a person and a date, the progressed chart (or
// the solar-arc directed one) around the natal chart with its cross grid of
// tight orbs, and the list of the exact progressed and directed aspects and
// of the progressed Moon's ingresses over the years of life, with dates.
#include "model_progresji.h"
#include "obliczenie_progresji.h"
#include "okno_prognozy.h"
#include "opisy_prognoz.h"

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QSpinBox;
class QTableView;

namespace progresje {

class TFormProgresje : public okna::TOknoZadania<TZadanieProgresji> {
  Q_OBJECT
public:
  TFormProgresje(const kartoteka::TMagazyn& magazyn, interpretacja::TZrodloOpisow opisy,
                 okna::TDrukWykresow druk, okna::TDialogiWykresu dialogi,
                 QWidget* rodzic = nullptr);

  kosmotyp::TStatus Przygotuj(const TZadanieProgresji& zadanie) override;

  void RysujWykresy(int tryb) override;

  const TProgresje& Progresje() const { return Progresje_; }
  const TModelProgresji& Model() const { return *Model_; }
  const grafika::TProstokatyKropekPorown& ProstokatyKropek() const {
    return TrafieniaPorown_.Kropki;
  }
  const grafika::TProstokatySymboliPorown& ProstokatySymboli() const {
    return TrafieniaPorown_.Symbole;
  }
  void ImageWykresKolowyMouseMove(QPoint punkt);

  QLabel* LabelNaDzien;
  QDateEdit* DateEditNaDzien;
  QLabel* LabelRuch;
  QComboBox* ComboBoxRuch;
  QLabel* LabelOsie;
  QComboBox* ComboBoxOsie;
  QLabel* LabelOpisOsi; // the method and the year of life
  QLabel* LabelWiek;
  QSpinBox* SpinEditWiekOd;
  QSpinBox* SpinEditWiekDo;
  QLabel* LabelOrb;
  QDoubleSpinBox* SpinEditOrb;
  QLabel* LabelLista;
  QTableView* TableViewLista;

protected:
  kosmotyp::TStatus DrukujRysunki() override;
  kosmotyp::TWynik<okna::TInterpretacjaOkna> InterpretacjaOkna() const override;
  void UstawKontrolki() override;
  // The date, the motion, the span of ages and the orb chosen.
  bool ZadanieZKontrolek(TZadanieProgresji& z) const override;
  QString DopisekKomorki(int punkt1, int punkt2, int rodzaj) const override;

  void showEvent(QShowEvent* e) override;

private:
  // The list at the events of the chosen date.
  void PrzewinListe();
  double Wiek() const;

  TProgresje Progresje_;
  interpretacja::TOpisyPunktow OpisyPunktow_;
  TModelProgresji* Model_;
};

} // namespace progresje
