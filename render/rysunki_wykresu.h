#pragma once
// The one table of a chart's drawings, read by the export, the chart windows,
// printing and the tests: each drawing's file name, title, size on screen and
// on its canvas, its slot (the order of the windows and of the save choice)
// and its column in the chart report. And the one function per chart kind
// that draws them all, handing the windows their hit boxes and aspect lists.
#include "eksport.h"
#include "grafika_porown.h"
#include "kolo.h"
#include "tabele.h"
#include "wykres_porown.h"

#include <QSize>

#include <span>
#include <vector>

namespace grafika {

struct TOpisRysunku {
  const char* Nazwa; // file name without extension: "kolo"
  const char* Tytul; // what it shows (UTF-8): "Wykres kołowy"
  QSize Piksele;     // its image control on screen
  QSize Plotno;      // canvas units: the wheel's own, twice the pixels for a table
  int Kolumna;       // 1-based graphic column of the chart report
};

// In slot order: slot n is element n - 1.
std::span<const TOpisRysunku> TablicaRysunkowUrodz();
// The first four are shown in the window; the other eight are printed only.
std::span<const TOpisRysunku> TablicaRysunkowPorown();
constexpr int RysunkiPorownWOknie = 4;
// The transit chart's: the comparison's drawings (the natal chart as A, the
// moment as B), its cross grid saved under its own name.
std::span<const TOpisRysunku> TablicaRysunkowTranzytu();
// The return alone's: its wheel and three natal tables on screen (the aspect
// grid narrower than the natal window's), the natal report's two distribution
// tables printed only. Its bi-wheels draw with the comparison's wheel and grid.
std::span<const TOpisRysunku> TablicaRysunkowPowrotu();
// The progressions': the bi-wheel and the cross grid on screen.
std::span<const TOpisRysunku> TablicaRysunkowProgresji();
// The titles of slots 1..n: the drawing-choice dialogs offer them.
QStringList TytulyRysunkow(std::span<const TOpisRysunku> tablica, int ile);

// What the hints over a wheel and its natal aspect grid need.
struct TTrafieniaKolaUrodz {
  TProstokatySymboli Symbole{};
  TProstokatyKropek Kropki{};
  TPokazaneAspekty Pokazane{};   // the aspects the table shows
  long double UlamekKolumny = 0; // the aspect grid's cell, as a fraction of the drawing
  long double UlamekWiersza = 0;
};

struct TRysunkiWykresuUrodz : TTrafieniaKolaUrodz {
  std::vector<TRysunek> Rysunki; // slot order
};
TRysunkiWykresuUrodz RysujWykresUrodz(TStanGrafiki& stan, const wykres::TWykresUrodz& wykres);

struct TRysunkiWykresuPorown {
  std::vector<TRysunek> Rysunki; // slot order
  TProstokatySymboliPorown Symbole{};
  TProstokatyKropekPorown Kropki{};
  long double UlamekKolumnyPorown = 0; // the cross-aspect grid's cell
  long double UlamekWierszaPorown = 0;
  long double UlamekKolumnyUrodz = 0; // the natal-aspect grid's cell
  long double UlamekWierszaUrodz = 0;
};
TRysunkiWykresuPorown RysujWykresPorown(TStanGrafikiPorown& stan,
                                        const wykres::TWykresUrodz& wykres1,
                                        const wykres::TWykresUrodz& wykres2,
                                        const TAspektyPorown& aspekty);

// What the hints over a bi-wheel and its cross grid need.
struct TTrafieniaKolaPorown {
  TProstokatySymboliPorown Symbole{};
  TProstokatyKropekPorown Kropki{};
  long double UlamekKolumny = 0; // the cross grid's cell
  long double UlamekWiersza = 0;
};

// The progressions': the moving chart (chart 2) around the natal one, and
// their cross grid. The grid's aspect list stays in `stan`.
struct TRysunkiWykresuProgresji {
  std::vector<TRysunek> Rysunki; // slot order
  TTrafieniaKolaPorown Porown{};
};
TRysunkiWykresuProgresji RysujWykresProgresji(TStanGrafikiPorown& stan,
                                              const wykres::TWykresPorown& porown);

// The return's, every slot of its table. Alone (no `zUrodzeniowym`): its
// wheel and natal tables, their hit boxes in Sam. With the natal chart
// (chart 1 inside): the bi-wheel and its cross grid in slots 1 and 2 (drawn
// on `stanPorown`, hit boxes in Porown), the return's own tables after them.
struct TRysunkiWykresuPowrotu {
  std::vector<TRysunek> Rysunki; // slot order
  TTrafieniaKolaUrodz Sam{};
  TTrafieniaKolaPorown Porown{};
};
TRysunkiWykresuPowrotu RysujWykresPowrotu(TStanGrafiki& stan, TStanGrafikiPorown& stanPorown,
                                          const wykres::TWykresUrodz& powrot,
                                          const wykres::TWykresPorown* zUrodzeniowym);

// The drawings (slot order) in the column order of the chart report.
std::vector<TRysunek> WKolejnosciKolumn(const std::vector<TRysunek>& rysunki,
                                        std::span<const TOpisRysunku> tablica);

} // namespace grafika
