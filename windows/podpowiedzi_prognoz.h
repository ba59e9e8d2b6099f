#pragma once
// The hint over the cross grid of a forecast bi-wheel: which point of which
// chart makes which aspect to which, its orb and whether it is applying, and
// what the window adds (the exact date of a progressed aspect). Pure: the
// window only applies it.
#include "grafika_porown.h"
#include "interpretacja_porown.h"
#include "podpowiedzi.h"
#include "wykres_porown.h"

#include <QString>

#include <functional>

namespace okna {

// The two charts of a bi-wheel: chart 1 (inside, the grid's rows) and chart 2.
struct TRoleWykresow {
  QString Wiersze, Kolumny;          // in a hint: "urodzenie", "progresja", "solariusz"
  QString NazwaWierszy, NazwaKolumn; // over the grid: "Jan Kowalski", "Progresje na 21.04.2027"
};

// "SŁOŃCE (progresja) - TRYGON - MERKURY (urodzenie)", then "orb 0°23′"
// and the line `dopisek(punkt1, punkt2, rodzaj)` gives
// (chart point numbers, the kind 0..15), when it gives one.
TPodpowiedz PodpowiedzSiatkiPrognozy(int& ostatni, const TSiatka& siatka, QSize obraz, QPoint punkt,
                                     const interpretacja::TListaAspektowPorown& lista,
                                     const wykres::TWykresPorown& w, const TRoleWykresow& role,
                                     const std::function<QString(int, int, int)>& dopisek = {});

// The hint over a forecast bi-wheel, chart 1 inside (points 1..12 of the
// wheel), chart 2 outside (13..24), the nodes among them; each speaks of the
// chart it belongs to, never of a comparison of two persons. A dot: the
// point's degree block under its name and role. The natal chart's planet: its
// sign and house texts, as the natal window shows them. Any other point:
// `wlasny(punkt)` (a text of the window's own with its heading, 1..24; empty:
// none), else its name, role and the natal house it stands in over its
// degree block.
TPodpowiedz PodpowiedzKolaPrognozy(int& ostatni, const grafika::TProstokatyKropekPorown& kropki,
                                   const grafika::TProstokatySymboliPorown& symbole, QSize obraz,
                                   QPoint punkt, const wykres::TWykresPorown& w,
                                   const TRoleWykresow& role,
                                   const interpretacja::TZrodloOpisow& opisy,
                                   const std::function<QString(int)>& wlasny = {});

// The role of the natal chart in TRoleWykresow.
inline const QString RolaUrodzenia = QStringLiteral("urodzenie");

} // namespace okna
