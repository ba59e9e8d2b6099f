#pragma once
// The natal chart window: header, wheel and five tables, hover texts over the
// wheel and the aspect table; saving, printing and reading come from the
// chart-window base.
#include "interpretacja_urodz.h"
#include "kolo.h"
#include "naglowek_wykresu.h"
#include "okno_wykresu.h"
#include "podpowiedzi.h"

#include <optional>

class QFrame;

namespace okna {

class TFormWykresUrodz : public TOknoWykresu {
  Q_OBJECT
public:
  TFormWykresUrodz(interpretacja::TZrodloOpisow opisy, TDrukWykresow druk,
                   TDialogiWykresu dialogi = DialogiStandardowe(), QWidget* rodzic = nullptr);

  // Computes the chart and shows the window beside the others. A
  // chart that cannot be computed (polar place) is reported and not opened.
  void PokazWykres(const wykres::TDaneKosmotypuUrodz& dane);
  // Everything PokazWykres does before it shows the window.
  kosmotyp::TStatus Przygotuj(const wykres::TDaneKosmotypuUrodz& dane);
  kosmotyp::TStatus PrzeliczZUstawieniami() override;
  bool PrzeliczDlaOsob(const std::vector<wykres::TDaneKosmotypuUrodz>& osoby) override;

  // 0 screen, 1 print: the six drawings anew into their slots.
  void RysujWykresy(int tryb) override;

  void ImageWykresKolowyMouseMove(QPoint punkt);
  void ImageTabelaAspektowMouseMove(QPoint punkt);

  const wykres::TWykresUrodz& Wykres() const { return Wykres_; }
  const interpretacja::TPokazaneAspekty& Pokazane() const { return Rysowane_.Pokazane; }
  const grafika::TProstokatyKropek& ProstokatyKropek() const { return Rysowane_.Kropki; }
  const grafika::TProstokatySymboli& ProstokatySymboli() const { return Rysowane_.Symbole; }
  kosmotyp::TWynik<wydruki::TDaneWydrukInterpret> ZbudujInterpretacje() const;

protected:
  kosmotyp::TStatus DrukujRysunki() override;
  kosmotyp::TWynik<TInterpretacjaOkna> InterpretacjaOkna() const override;

private:
  interpretacja::TInterpretacjaUrodz Interpretacja() const;

  wykres::TDaneKosmotypuUrodz Dane_;
  wykres::TWykresUrodz Wykres_;
  // The chart as a whole, for the portrait that opens the reading.
  std::optional<wykres::TCaloscWykresu> Calosc_;
  grafika::TStanGrafiki Stan_;
  // What the last drawing left for the hints (its drawings are in Rysunki_).
  grafika::TRysunkiWykresuUrodz Rysowane_;

  QFrame* Bevel2;
  TObrazWykresu* ImageTabelaPlanetWDomach;
  TObrazWykresu* ImageTabelaPlanetWZnakach;
  TObrazWykresu* ImageTabelaPlanet;
  TObrazWykresu* ImageTabelaDomow;
  TObrazWykresu* ImageTabelaAspektow;
  TObrazWykresu* ImageWykresKolowy;
};

} // namespace okna
