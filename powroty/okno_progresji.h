#pragma once
// The "Progresje" window: for a person and a date, the progressed chart (or
// the solar-arc directed one) around the natal chart with its cross grid of
// tight orbs, and the list of the exact progressed and directed aspects and
// of the progressed Moon's ingresses over the years of life, with dates.
#include "druk_powrotow.h"
#include "grafika_porown.h"
#include "interpretacja_porown.h"
#include "model_progresji.h"
#include "obliczenie_progresji.h"
#include "okno_wykresu.h"
#include "opisy_powrotow.h"
#include "podpowiedzi.h"

#include <array>

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QSpinBox;
class QTableView;

namespace powroty {

class TFormProgresje : public okna::TOknoWykresu {
  Q_OBJECT
public:
  TFormProgresje(const kartoteka::TMagazyn& magazyn, interpretacja::TZrodloOpisow opisy,
                 okna::TDrukWykresow druk, TDrukPowrotow drukPowrotow,
                 okna::TDialogiWykresu dialogi, QWidget* rodzic = nullptr);

  // The progressions of the day dzis (MJD UT), shown modally.
  void PokazProgresje(const wykres::TDaneKosmotypuUrodz& osoba, double dzis);
  kosmotyp::TStatus Przygotuj(const TZadanieProgresji& zadanie);

  void RysujWykresy(int tryb) override;
  okna::TObrazWykresu* Obraz(int n) const override;

  const TZadanieProgresji& Zadanie() const { return Zadanie_; }
  const TProgresje& Progresje() const { return Progresje_; }
  const TModelProgresji& Model() const { return *Model_; }
  const TOpisyPunktow& OpisyPunktow() const { return OpisyPunktow_; }
  const grafika::TProstokatyKropekPorown& ProstokatyKropek() const { return ProstokatyKropek_; }
  const grafika::TProstokatySymboliPorown& ProstokatySymboli() const { return ProstokatySymboli_; }
  void ZmianaWyboru();
  void ImageWykresKolowyMouseMove(QPoint punkt);

  QLabel* LabelNazwa;
  QLabel* LabelDataCzas;
  QLabel* LabelMiejsce;
  QLabel* LabelUwaga;
  QLabel* LabelNaDzien;
  QDateEdit* DateEditNaDzien;
  QLabel* LabelRuch;
  QComboBox* ComboBoxRuch;
  QLabel* LabelWiek;
  QSpinBox* SpinEditWiekOd;
  QSpinBox* SpinEditWiekDo;
  QLabel* LabelOrb;
  QDoubleSpinBox* SpinEditOrb;
  QFrame* Bevel2;
  okna::TObrazWykresu* ImageWykresKolowy;
  okna::TObrazWykresu* ImageTabelaAspektow;
  QLabel* LabelLista;
  QTableView* TableViewLista;

protected:
  int WybierzRysunek() override;
  QString NazwaPliku() const override;
  QString TytulRysunku(int n) const override;
  kosmotyp::TStatus DrukujRysunki() override;
  kosmotyp::TWynik<okna::TInterpretacjaOkna> InterpretacjaOkna() const override;

  void showEvent(QShowEvent* e) override;

private:
  void UstawKontrolki();
  // The list at the events of the chosen date.
  void PrzewinListe();

  const kartoteka::TMagazyn& Magazyn_;
  TDrukPowrotow DrukPowrotow_;
  TZadanieProgresji Zadanie_;
  TProgresje Progresje_;
  TOpisyPunktow OpisyPunktow_;
  TModelProgresji* Model_;
  bool Ustawianie_ = false;

  grafika::TStanGrafikiPorown Stan_;
  std::array<grafika::TRysunek, 2> Rysunki_; // bi-wheel, cross grid
  grafika::TProstokatySymboliPorown ProstokatySymboli_{};
  grafika::TProstokatyKropekPorown ProstokatyKropek_{};
  interpretacja::TListaAspektowPorown ListaPorown_{};
  interpretacja::TListaAspektowUrodz ListaUrodz1_{}, ListaUrodz2_{};
  okna::TSiatka Siatka_;
};

// The hint over the bi-wheel: the progressed Moon's texts for its glyph
// (person 2's Moon), else the comparison hint. Pure.
okna::TPodpowiedz PodpowiedzKolaProgresji(int& ostatni,
                                          const grafika::TProstokatyKropekPorown& kropki,
                                          const grafika::TProstokatySymboliPorown& symbole,
                                          QSize obraz, QPoint punkt, const TOpisyPunktow& opisy,
                                          const interpretacja::TInterpretacjaPorown& i);

} // namespace powroty
