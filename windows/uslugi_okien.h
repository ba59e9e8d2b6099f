#pragma once
// What the chart windows ask of the rest of the program: printing, the print
// kind and the drawing-choice dialogs; file names and messages go through the
// foundation's dialogs. Callables, so the same windows run under the real
// dialogs and reports, and under a script in the tests.
#include "dialogi.h"
#include "eksport.h"
#include "rekordy_wydruku.h"
#include "wynik.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

class QWidget;

namespace okna {

// The drawings in the column order of the chart reports.
using TRysunkiDruku = std::vector<grafika::TRysunek>;

struct TDrukWykresow {
  // 1 colour print, 2 black-and-white; anything else keeps the palette.
  std::function<int()> RodzajDruku;
  // Each print opens its dialogs over `rodzic`, the window it was asked from,
  // and returns its failure (Anulowano: the user closed a dialog of the print).
  // Name, place and date captions (at most 100 characters each) and the six drawings.
  std::function<kosmotyp::TStatus(QWidget* rodzic, const QString& nazwa, const QString& miejsce,
                                  const QString& dataCzas, const TRysunkiDruku& rysunki)>
      DrukujWykresUrodz;
  // Name, place, date of A, then of B; the twelve drawings.
  std::function<kosmotyp::TStatus(QWidget* rodzic, const std::array<QString, 6>& teksty,
                                  const TRysunkiDruku& rysunki)>
      DrukujWykresPorown;
  std::function<kosmotyp::TStatus(QWidget* rodzic, const wydruki::TDaneWydrukInterpret&)>
      DrukujInterpretacje;
  std::function<kosmotyp::TStatus(QWidget* rodzic, const wydruki::TDaneWydrukPorownInterpret&)>
      DrukujInterpretacjePorown;
  // The forecast windows' own reports: "Solariusz", the texts of a solar or a
  // lunar return; "Progresje", the list (OpisPlanet) and the Moon's ingresses
  // (OpisAspektow).
  std::function<kosmotyp::TStatus(QWidget* rodzic, const wydruki::TDaneWydrukInterpret&)>
      DrukujOpisyPowrotu;
  std::function<kosmotyp::TStatus(QWidget* rodzic, const wydruki::TDaneWydrukInterpret&)>
      DrukujListeProgresji;
  // The drawing-choice dialogs, over `rodzic`: the number picked (natal 1..6,
  // comparison 1..3), or 0 when the dialog was cancelled.
  std::function<int(QWidget* rodzic)> WybierzWykresUrodz;
  std::function<int(QWidget* rodzic)> WybierzWykresPorown;
};

// The chart windows ask the user through the foundation's dialogs.
using TDialogiWykresu = podstawa::TDialogi;
using podstawa::DialogiStandardowe;
using podstawa::NazwaPlikuZ;
using podstawa::TekstZapisano;
using podstawa::TekstZastapic;
using podstawa::TWybranyPlik;
using podstawa::TZapytaniePliku;

} // namespace okna
