#pragma once
// The "Solariusz" and "Lunariusz" windows: for a person, the return of a
// year (a month) at the place chosen, its moment to the second with the
// offset used, its chart alone or with the natal chart as a bi-wheel;
// "Poprzedni" and "Następny" step to the neighbouring return. Hover texts of
// the return's Sun (solar), Moon and Ascendant come from the store's tables.
#include "druk_powrotow.h"
#include "grafika_porown.h"
#include "interpretacja_porown.h"
#include "interpretacja_urodz.h"
#include "kolo.h"
#include "obliczenie_powrotu.h"
#include "okno_wykresu.h"
#include "opisy_powrotow.h"
#include "podpowiedzi.h"

#include <array>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;

namespace powroty {

class TFormPowrot : public okna::TOknoWykresu {
  Q_OBJECT
public:
  TFormPowrot(TRodzajPowrotu rodzaj, const kartoteka::TMagazyn& magazyn,
              interpretacja::TZrodloOpisow opisy, okna::TDrukWykresow druk,
              TDrukPowrotow drukPowrotow, okna::TDialogiWykresu dialogi,
              strefy::TDialogiStref dialogiStref, QWidget* rodzic = nullptr);

  // The return of the year (month) of `dzis` (MJD UT) at the birth place,
  // shown modally; a failure is reported instead.
  void PokazPowrot(const wykres::TDaneKosmotypuUrodz& osoba, double dzis);
  // Computes the request and shows it in the window (open or not).
  kosmotyp::TStatus Przygotuj(const TZadaniePowrotu& zadanie);

  void RysujWykresy(int tryb) override;
  okna::TObrazWykresu* Obraz(int n) const override;

  const TZadaniePowrotu& Zadanie() const { return Zadanie_; }
  const TPowrot& Powrot() const { return Powrot_; }
  const TOpisyPunktow& OpisyPunktow() const { return OpisyPunktow_; }
  const grafika::TProstokatyKropek& ProstokatyKropek() const { return ProstokatyKropek_; }
  const grafika::TProstokatySymboli& ProstokatySymboli() const { return ProstokatySymboli_; }
  const interpretacja::TPokazaneAspekty& Pokazane() const { return Pokazane_; }

  void Poprzedni();
  void Nastepny();
  // The year, month, place or layout controls changed: computed anew.
  void ZmianaWyboru();

  void ImageWykresKolowyMouseMove(QPoint punkt);

  QLabel* LabelNazwa;
  QLabel* LabelDataCzas;
  QLabel* LabelMiejsce;
  QLabel* LabelUwaga;
  QLabel* LabelOkres;
  QSpinBox* SpinEditRok = nullptr;      // Solariusz
  QDateEdit* DateEditMiesiac = nullptr; // Lunariusz
  QLabel* LabelMiejscePowrotu;
  QComboBox* ComboBoxMiejsce;
  QLabel* LabelUklad;
  QComboBox* ComboBoxUklad;
  QPushButton* ButtonPoprzedni;
  QPushButton* ButtonNastepny;
  QFrame* Bevel2;
  okna::TObrazWykresu* ImageWykresKolowy;
  okna::TObrazWykresu* ImageTabelaPlanet;
  okna::TObrazWykresu* ImageTabelaDomow;
  okna::TObrazWykresu* ImageTabelaAspektow;

protected:
  int WybierzRysunek() override;
  QString NazwaPliku() const override;
  QString TytulRysunku(int n) const override;
  kosmotyp::TStatus DrukujRysunki() override;
  kosmotyp::TWynik<okna::TInterpretacjaOkna> InterpretacjaOkna() const override;

private:
  void UstawKontrolki();
  bool Porownanie() const { return Powrot_.Porown.has_value(); }
  interpretacja::TInterpretacjaUrodz InterpretacjaUrodz() const;

  const TRodzajPowrotu Rodzaj_;
  const kartoteka::TMagazyn& Magazyn_;
  TDrukPowrotow DrukPowrotow_;
  strefy::TDialogiStref DialogiStref_;
  TZadaniePowrotu Zadanie_;
  TPowrot Powrot_;
  TOpisyPunktow OpisyPunktow_;
  bool Ustawianie_ = false; // the controls are being set from the request

  grafika::TStanGrafiki Stan_;
  grafika::TStanGrafikiPorown StanPorown_;
  std::array<grafika::TRysunek, 4> Rysunki_; // wheel, aspects, houses, planets
  interpretacja::TPokazaneAspekty Pokazane_{};
  grafika::TProstokatySymboli ProstokatySymboli_{};
  grafika::TProstokatyKropek ProstokatyKropek_{};
  grafika::TProstokatySymboliPorown ProstokatySymboliPorown_{};
  grafika::TProstokatyKropekPorown ProstokatyKropekPorown_{};
  interpretacja::TListaAspektowPorown ListaPorown_{};
  interpretacja::TListaAspektowUrodz ListaUrodz1_{}, ListaUrodz2_{};
  okna::TSiatka Siatka_;
};

// The hint over the return wheel (alone): the return's own texts for
// its Sun, Moon (symbols) and Ascendant (dot 13), else the placement texts of
// the natal tables. Pure: the window only applies it.
okna::TPodpowiedz PodpowiedzKolaPowrotu(int& ostatni, const grafika::TProstokatyKropek& kropki,
                                        const grafika::TProstokatySymboli& symbole, QSize obraz,
                                        QPoint punkt, const TOpisyPunktow& opisy,
                                        const interpretacja::TInterpretacjaUrodz& i);

} // namespace powroty
