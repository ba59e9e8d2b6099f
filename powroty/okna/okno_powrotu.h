#pragma once
// The "Solariusz" and "Lunariusz" windows: for a person, the return of a
// year (a month) at the place chosen, its moment to the second with the
// offset used, its chart alone or with the natal chart as a bi-wheel;
// "Poprzedni" and "Następny" step to the neighbouring return. Hover texts of
// the return's Sun (solar), Moon and Ascendant come from the store's tables.
#include "interpretacja_urodz.h"
#include "kolo.h"
#include "obliczenie_powrotu.h"
#include "okno_prognozy.h"
#include "opisy_prognoz.h"

class QComboBox;
class QDateEdit;
class QPushButton;
class QSpinBox;

namespace powroty {

class TFormPowrot : public okna::TOknoZadania<TZadaniePowrotu> {
  Q_OBJECT
public:
  TFormPowrot(TRodzajPowrotu rodzaj, const kartoteka::TMagazyn& magazyn,
              interpretacja::TZrodloOpisow opisy, okna::TDrukWykresow druk,
              okna::TDialogiWykresu dialogi, strefy::TDialogiStref dialogiStref,
              QWidget* rodzic = nullptr);

  kosmotyp::TStatus Przygotuj(const TZadaniePowrotu& zadanie) override;

  void RysujWykresy(int tryb) override;

  const TPowrot& Powrot() const { return Powrot_; }
  const grafika::TProstokatyKropek& ProstokatyKropek() const { return TrafieniaUrodz_.Kropki; }
  const grafika::TProstokatySymboli& ProstokatySymboli() const { return TrafieniaUrodz_.Symbole; }
  const interpretacja::TPokazaneAspekty& Pokazane() const { return TrafieniaUrodz_.Pokazane; }

  void Poprzedni();
  void Nastepny();

  void ImageWykresKolowyMouseMove(QPoint punkt);

  QLabel* LabelOkres;
  QSpinBox* SpinEditRok = nullptr;      // Solariusz
  QDateEdit* DateEditMiesiac = nullptr; // Lunariusz
  QLabel* LabelMiejscePowrotu;
  QComboBox* ComboBoxMiejsce;
  QLabel* LabelUklad;
  QComboBox* ComboBoxUklad;
  QPushButton* ButtonPoprzedni;
  QPushButton* ButtonNastepny;
  okna::TObrazWykresu* ImageTabelaPlanet;
  okna::TObrazWykresu* ImageTabelaDomow;

protected:
  kosmotyp::TStatus DrukujRysunki() override;
  kosmotyp::TWynik<okna::TInterpretacjaOkna> InterpretacjaOkna() const override;
  void UstawKontrolki() override;
  // The year (month), the place and the layout chosen.
  bool ZadanieZKontrolek(TZadaniePowrotu& z) const override;
  okna::TPodpowiedz PodpowiedzSiatki(QPoint punkt) override;

private:
  bool Porownanie() const { return Powrot_.Porown.has_value(); }
  interpretacja::TInterpretacjaUrodz InterpretacjaUrodz() const;

  const TRodzajPowrotu Rodzaj_;
  strefy::TDialogiStref DialogiStref_;
  TPowrot Powrot_;
  interpretacja::TOpisyPunktow OpisyPunktow_;

  // The return alone: its wheel and natal grid.
  grafika::TStanGrafiki Stan_;
  grafika::TTrafieniaKolaUrodz TrafieniaUrodz_{};
};

// The hint over the return wheel (alone): the return's own texts for
// its Sun, Moon (symbols) and Ascendant (dot 13), else the placement texts of
// the natal tables. Pure: the window only applies it.
okna::TPodpowiedz PodpowiedzKolaPowrotu(int& ostatni, const grafika::TProstokatyKropek& kropki,
                                        const grafika::TProstokatySymboli& symbole, QSize obraz,
                                        QPoint punkt, const interpretacja::TOpisyPunktow& opisy,
                                        const interpretacja::TInterpretacjaUrodz& i);

} // namespace powroty
