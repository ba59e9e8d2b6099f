#pragma once
// What the hover over a chart drawing shows: for a pointer position over an
// image, either the hint to show (text, width, the box it must leave free in
// image pixels), to leave the one showing, or to hide it. `ostatni` is the window's
// OstatniSymbol: the symbol or cell whose hint is showing, 0 for none.
#include "grafika_porown.h"
#include "interpretacja_porown.h"
#include "interpretacja_urodz.h"
#include "kolo.h"
#include "trafienia.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace okna {

struct TPodpowiedz {
  enum class TAkcja { Ukryj, BezZmian, Pokaz };
  TAkcja Akcja = TAkcja::Ukryj;
  QString Tekst; // LF CR between lines, as the builders make it
  int Szerokosc = 0;
  // The symbol or grid cell under the pointer, in pixels of the image: the
  // hint never covers it, so moving inside it never passes under the hint.
  QRect Wolne;
};

// The width of a description's hint (a placement's, an aspect's, a return's own text).
inline constexpr int SzerokoscOpisu = 750;

// No hint: nothing under the pointer has anything to say.
TPodpowiedz UkryjPodpowiedz(int& ostatni);
// The hint of `symbol` (the window's own numbering): left as it is while that
// symbol's hint shows, else `tekst` shown.
TPodpowiedz PodpowiedzSymbolu(int& ostatni, int symbol, const QString& tekst, int szerokosc,
                              QRect wolne);

// Where a hint of the given size goes, all in screen coordinates: beside
// `wolne` and never over it, inside the work area `ekran`, clear of the
// `omijane` rectangles (the window's buttons) wherever the screen allows,
// else over as little of them as it can.
QPoint MiejscePodpowiedzi(const QRect& wolne, QSize rozmiar, const QRect& ekran,
                          const std::vector<QRect>& omijane);

struct TSiatka {
  long double UlamekKolumny = 0;
  long double UlamekWiersza = 0;
};
// A grid cell in pixels of the image.
QRect ProstokatKomorki(QSize obraz, const TSiatka& s, TKomorka k);

TPodpowiedz PodpowiedzKolaUrodz(int& ostatni, const grafika::TProstokatyKropek& kropki,
                                const grafika::TProstokatySymboli& symbole, QSize obraz,
                                QPoint punkt, const interpretacja::TInterpretacjaUrodz& i);
TPodpowiedz PodpowiedzSiatkiUrodz(int& ostatni, const TSiatka& siatka, QSize obraz, QPoint punkt,
                                  const interpretacja::TInterpretacjaUrodz& i);

TPodpowiedz PodpowiedzKolaPorown(int& ostatni, const grafika::TProstokatyKropekPorown& kropki,
                                 const grafika::TProstokatySymboliPorown& symbole, QSize obraz,
                                 QPoint punkt, const interpretacja::TInterpretacjaPorown& i);
TPodpowiedz PodpowiedzSiatkiPorown(int& ostatni, const TSiatka& siatka, QSize obraz, QPoint punkt,
                                   const interpretacja::TInterpretacjaPorown& i);
TPodpowiedz PodpowiedzSiatkiUrodzPorown(int& ostatni, const TSiatka& siatka, QSize obraz,
                                        QPoint punkt, const interpretacja::TInterpretacjaPorown& i);

} // namespace okna
