#pragma once
// The comparison chart window: both persons' headers, the comparison wheel,
// the cross-aspect, natal-aspect and aspect-count tables (eight more tables
// drawn for the printout only) and the hover texts over the wheel and the two
// aspect grids; saving, printing and reading come from the chart-window base.
#include "geometria.h"
#include "grafika_porown.h"
#include "interpretacja_porown.h"
#include "naglowek_wykresu.h"
#include "okno_wykresu.h"
#include "podpowiedzi.h"
#include "wykres_porown.h"

#include <array>
#include <optional>
#include <vector>

class QFrame;
class QLabel;

namespace okna {

// The image controls of the comparison's drawings that are printed only
// (slots 5..12 of the comparison and transit drawing tables), unplaced and
// hidden: the comparison and the transit chart windows both hold them.
inline constexpr int PierwszySlotDoDruku = 5;
inline constexpr podstawa::TMiejsce ObrazyPorownDoDruku[] = {
    {"ImageTabelaPlanet1", {0, 0, 0, 0}}, {"ImageTabelaPlanet2", {0, 0, 0, 0}},
    {"ImageTabelaDomow1", {0, 0, 0, 0}},  {"ImageTabelaDomow2", {0, 0, 0, 0}},
    {"ImageTabelaPWZ1", {0, 0, 0, 0}},    {"ImageTabelaPWZ2", {0, 0, 0, 0}},
    {"ImageTabelaPWD1", {0, 0, 0, 0}},    {"ImageTabelaPWD2", {0, 0, 0, 0}},
};

class TFormWykresPorown : public TOknoWykresu {
  Q_OBJECT
public:
  TFormWykresPorown(interpretacja::TZrodloOpisow opisy, TDrukWykresow druk,
                    TDialogiWykresu dialogi = DialogiStandardowe(), QWidget* rodzic = nullptr);

  // Person A's chart inside the wheel, person B's outside. A chart that
  // cannot be computed is reported and the window not opened.
  void PokazWykres(const wykres::TDaneKosmotypuUrodz& a, const wykres::TDaneKosmotypuUrodz& b);
  kosmotyp::TStatus Przygotuj(const wykres::TDaneKosmotypuUrodz& a,
                              const wykres::TDaneKosmotypuUrodz& b);
  kosmotyp::TStatus PrzeliczZUstawieniami() override;
  bool PrzeliczDlaOsob(const std::vector<wykres::TDaneKosmotypuUrodz>& osoby) override;

  void RysujWykresy(int tryb) override;

  void ImageWykresKolowyMouseMove(QPoint punkt);
  void ImageTabelaAspektowPorownMouseMove(QPoint punkt);
  void ImageTabelaAspektowUrodzMouseMove(QPoint punkt);

  const wykres::TWykresPorown& Porownanie() const { return Porown_; }
  const grafika::TProstokatyKropekPorown& ProstokatyKropek() const { return Rysowane_.Kropki; }
  const grafika::TProstokatySymboliPorown& ProstokatySymboli() const { return Rysowane_.Symbole; }
  const interpretacja::TListaAspektowPorown& ListaAspektowPorown() const { return ListaPorown_; }
  kosmotyp::TWynik<wydruki::TDaneWydrukPorownInterpret> ZbudujInterpretacjePorown() const;

protected:
  // "A i B": the file name offered and the drawings' titles.
  QString NazwaPliku() const override;
  kosmotyp::TStatus DrukujRysunki() override;
  kosmotyp::TWynik<TInterpretacjaOkna> InterpretacjaOkna() const override;

private:
  interpretacja::TInterpretacjaPorown Interpretacja() const;

  wykres::TDaneKosmotypuUrodz DaneA_;
  wykres::TDaneKosmotypuUrodz DaneB_;
  wykres::TWykresPorown Porown_;
  // The patterns across the two charts, for the opening of the reading.
  std::optional<std::vector<wykres::TUklad>> Uklady_;
  grafika::TStanGrafikiPorown Stan_;
  // What the last drawing left for the hints (its drawings are in Rysunki_).
  grafika::TRysunkiWykresuPorown Rysowane_;
  interpretacja::TListaAspektowPorown ListaPorown_{};
  interpretacja::TListaAspektowUrodz ListaUrodzA_{};
  interpretacja::TListaAspektowUrodz ListaUrodzB_{};

  TEtykietyOsoby OsobaB_; // the header of B (Osoba_: of A)
  QLabel* LabelOsobaA;
  QLabel* LabelOsobaB;
  QLabel* LabelNazwa_2;
  QLabel* LabelNazwa2_2;
  QLabel* LabelAspektyUrodzeniowe;
  QFrame* Bevel2;
  QFrame* Shape1;
  QFrame* Shape2;
};

} // namespace okna
