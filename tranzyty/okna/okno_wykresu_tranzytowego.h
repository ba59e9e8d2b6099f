#pragma once
// "Kosmotyp tranzytowy": a person's natal chart inside and the transiting
// planets of a moment outside (the comparison wheel and cross grid with the
// transit orbs), step buttons that move the moment by a day, a month or a
// year and back to "Teraz", the place the transits are cast over, the hover
// texts of the transit tables; the header, the grid's labels and the place
// list come from the forecast-window base, saving, printing and reading from
// the chart-window base.
#include "chwila_tranzytu.h"
#include "czas_lokalny.h"
#include "grafika_porown.h"
#include "magazyn.h"
#include "okno_prognozy.h"
#include "podpowiedzi.h"
#include "ustawienia_obliczen.h"
#include "wykres_porown.h"

#include <array>
#include <functional>

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QPushButton;

namespace tranzyty {

class TFormWykresTranzytowy : public okna::TOknoPrognozy {
  Q_OBJECT
public:
  TFormWykresTranzytowy(const kartoteka::TMagazyn& magazyn, okna::TDrukWykresow druk,
                        okna::TDialogiWykresu dialogi = okna::DialogiStandardowe(),
                        QWidget* rodzic = nullptr);

  // The chart of the moment (MJD UT); fails as the charts do.
  kosmotyp::TStatus Przygotuj(const TDaneTranzytu& dane, double mjdUT);
  // The same moment under the data folder's settings as they are now.
  kosmotyp::TStatus PrzeliczZUstawieniami() override;
  // Opens the window on this computer's "now".
  void PokazWykres(const TDaneTranzytu& dane);

  // The step buttons: the moment moved and the chart drawn again at once.
  void Krok(prognozy::TKrokTranzytu krok, int ile);
  void Teraz();
  void PokazChwile(); // the moment typed into EditChwila
  // The place of ComboMiejsce's entry: 0 the birth place, else a place of
  // the gazetteer; the chart drawn again over it.
  void WybierzMiejsce(int indeks);
  // The name typed into ComboMiejsce and not picked from its suggestions.
  void MiejsceWpisane();
  double Moment() const { return Moment_; }
  std::function<double()> ZegarTeraz; // unset: this computer's clock

  void RysujWykresy(int tryb) override;
  const wykres::TWykresPorown& Wykres() const { return Wykres_; }
  const okna::TSiatka& SiatkaAspektow() const { return Siatka_; }

  void ImageWykresKolowyMouseMove(QPoint punkt);

  QLabel* LabelTranzyty;
  QLabel* LabelChwila;
  QLabel* LabelMiejsceTranzytu;
  QDateTimeEdit* EditChwila;
  std::array<QPushButton*, 7>
      PrzyciskiKrokow{}; // −rok, −miesiąc, −dzień, Teraz, +dzień, +miesiąc, +rok
  QPushButton* ButtonPokaz;
  QComboBox* ComboMiejsce;

protected:
  int WybierzRysunek() override;
  QString NazwaPliku() const override;
  QString TytulRysunku(int n) const override;
  kosmotyp::TStatus DrukujRysunki() override;
  kosmotyp::TWynik<okna::TInterpretacjaOkna> InterpretacjaOkna() const override;
  // The transit tables' texts of the grid's aspect.
  okna::TPodpowiedz PodpowiedzSiatki(QPoint punkt) override;

private:
  kosmotyp::TStatus Przelicz();
  QString TekstChwili() const;

  TDaneTranzytu Dane_;
  double Moment_ = 0.0;
  wykres::TDaneKosmotypuUrodz Chwila_;
  wykres::TWykresPorown Wykres_;
  grafika::TStanGrafikiPorown Stan_;
  grafika::TProstokatySymboliPorown ProstokatySymboli_{};
  grafika::TProstokatyKropekPorown ProstokatyKropek_{};
  okna::TSiatka Siatka_;
};

} // namespace tranzyty
