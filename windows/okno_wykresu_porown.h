#pragma once
// The comparison chart window: both persons' headers, the comparison wheel,
// the cross-aspect, natal-aspect and aspect-count tables (eight more tables
// drawn for the printout only), the interpretation saved or printed, and the
// hover texts over the wheel and the two aspect grids.
#include "grafika_porown.h"
#include "interpretacja_porown.h"
#include "naglowek_wykresu.h"
#include "podpowiedzi.h"
#include "uslugi_okien.h"
#include "wykres_porown.h"
#include "wykresy_ustawien.h"

#include <QDialog>

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace okna {

class TObrazWykresu;
class TFormCzytaj;
class TOknoPodpowiedzi;

class TFormWykresPorown : public QDialog {
  Q_OBJECT
public:
  ~TFormWykresPorown() override;
  TFormWykresPorown(interpretacja::TZrodloOpisow opisy, TDrukWykresow druk,
                    TDialogiWykresu dialogi = DialogiStandardowe(), QWidget* rodzic = nullptr);

  // Person A's chart inside the wheel, person B's outside. A chart that
  // cannot be computed is reported and the window not opened.
  void PokazWykres(const wykres::TDaneKosmotypuUrodz& a, const wykres::TDaneKosmotypuUrodz& b);
  kosmotyp::TStatus Przygotuj(const wykres::TDaneKosmotypuUrodz& a,
                              const wykres::TDaneKosmotypuUrodz& b);
  // The open chart again under the settings as they are now, in place (after
  // the settings window's OK); on failure the window keeps the old chart.
  kosmotyp::TStatus Przelicz();
  // How the chart is computed: the program hands in the store's settings.
  kartoteka::TLiczenieWykresow Liczenie =
      kartoteka::LiczenieZUstawien(wykres::UstawieniaDomyslne());

  void RysujWykresy(int tryb);
  void WstawObraz(TObrazWykresu* obraz, const grafika::TRysunek& rysunek);
  // The image control of drawing 1..3 for the image-save choice; nullptr otherwise.
  TObrazWykresu* Obraz(int n) const;
  // Every slot's control, 1..12.
  TObrazWykresu* ObrazSlotu(int n) const;

  void ZapiszWykres();
  void DrukujWykres();
  void ZapiszInterpretacje();
  void DrukujInterpretacje();
  // Opens the interpretation in the reading window.
  void CzytajInterpretacje();

  void ImageWykresKolowyMouseMove(QPoint punkt);
  void ImageTabelaAspektowPorownMouseMove(QPoint punkt);
  void ImageTabelaAspektowUrodzMouseMove(QPoint punkt);

  const wykres::TWykresPorown& Porownanie() const { return Porown_; }
  const grafika::TProstokatyKropekPorown& ProstokatyKropek() const { return ProstokatyKropek_; }
  const grafika::TProstokatySymboliPorown& ProstokatySymboli() const { return ProstokatySymboli_; }
  const interpretacja::TListaAspektowPorown& ListaAspektowPorown() const { return ListaPorown_; }
  int OstatniSymbol() const { return OstatniSymbol_; }
  TOknoPodpowiedzi* Podpowiedz() const { return Podpowiedz_; }
  TFormCzytaj* Czytanie() const { return Czytanie_; }
  kosmotyp::TWynik<wydruki::TDaneWydrukPorownInterpret> ZbudujInterpretacjePorown() const;

protected:
  void hideEvent(QHideEvent* e) override;

private:
  // "A i B": the file name offered and the drawings' titles.
  QString NazwyOsob() const;
  interpretacja::TInterpretacjaPorown Interpretacja() const;
  void Schowaj();

  interpretacja::TZrodloOpisow Opisy_;
  TDrukWykresow Druk_;
  TDialogiWykresu Dialogi_;

  wykres::TDaneKosmotypuUrodz DaneA_;
  wykres::TDaneKosmotypuUrodz DaneB_;
  wykres::TWykresPorown Porown_;
  grafika::TStanGrafikiPorown Stan_;
  std::array<grafika::TRysunek, 12> Rysunki_; // slots 1..12 at 0..11
  interpretacja::TListaAspektowPorown ListaPorown_{};
  interpretacja::TListaAspektowUrodz ListaUrodzA_{};
  interpretacja::TListaAspektowUrodz ListaUrodzB_{};
  grafika::TProstokatySymboliPorown ProstokatySymboli_{};
  grafika::TProstokatyKropekPorown ProstokatyKropek_{};
  TSiatka SiatkaPorown_;
  TSiatka SiatkaUrodz_;
  int OstatniSymbol_ = 0;

  QLabel* LabelOsobaA;
  QLabel* LabelOsobaB;
  QLabel* LabelNazwa;
  QLabel* LabelDataCzas;
  QLabel* LabelMiejsce;
  QLabel* LabelNazwa2;
  QLabel* LabelDataCzas2;
  QLabel* LabelMiejsce2;
  QLabel* LabelNazwa_2;
  QLabel* LabelNazwa2_2;
  QLabel* LabelAspektyUrodzeniowe;
  QFrame* Bevel2;
  QFrame* Shape1;
  QFrame* Shape2;
  std::array<TObrazWykresu*, 12> Obrazy_{};
  QGroupBox* GroupBoxWykres;
  QGroupBox* GroupBoxInterpretacja;
  QPushButton* ButtonZapiszWykres;
  QPushButton* ButtonDrukujWykres;
  QPushButton* ButtonZapiszInterpretacje;
  QPushButton* ButtonDrukujInterpretacje;
  QPushButton* ButtonCzytajInterpretacje;
  QPushButton* ButtonZamknij;
  TOknoPodpowiedzi* Podpowiedz_;
  TFormCzytaj* Czytanie_ = nullptr; // made at the first "Czytaj"
  QObject* StrazPodpowiedzi_ = nullptr;
};

} // namespace okna
