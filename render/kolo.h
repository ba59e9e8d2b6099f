#pragma once
// The natal wheel: sign ring, degree ring, house axes, point dots and glyphs.
#include "rekordy_wykresu.h"
#include "znaki.h"

#include <QPicture>
#include <QRect>

#include <vector>

namespace grafika {

inline constexpr int RozmiarKola = 2001;

using TProstokatySymboli = TTablicaOd1<TProstokatTrafienia, 12>;
using TProstokatyKropek = TTablicaOd1<TProstokatTrafienia, 14>;

// Sets the renderer's wheel geometry and leaves it set; the palette must be set.
QPicture RysujKolo(TStanGrafiki& stan, const wykres::TWykresUrodz& wykres,
                   TProstokatySymboli& prostokatySymboli, TProstokatyKropek& prostokatyKropek);

// Where the point glyphs of a wheel go, so that no two overlap and none
// covers a box kept free (an arrow): each on its point's ray, as far out as
// the glyphs placed before it allow, stepping inward down to the floor; when
// its ray is full there, beside the ray, a step of angle at a time either way.
struct TRegulaUkladu {
  double PromienStartu = 0; // of the glyph's centre
  double Podloga = 0;       // the smallest radius of the centre
  double Krok = 0;          // inward, per try
  double KrokKata = 2;      // degrees beside the ray, per try
  int Odstep = 4;           // canvas units kept clear around every glyph
};
// The glyph boxes of points at `dlugosci` with glyphs of `rozmiary`, in that order.
std::vector<QRect> UlozZnaki(const TGeometriaKola& kolo, const std::vector<double>& dlugosci,
                             const std::vector<QSize>& rozmiary, const TRegulaUkladu& regula,
                             const std::vector<QRect>& wolneOdZnakow = {});

// A box as fractions of a drawing of size s.
TProstokatTrafienia Ulamki(int x1, int y1, int x2, int y2, int s);
// The dot of diameter d around a point of the wheel: (L, T, R, B).
struct TPudelko {
  int L, T, R, B;
};
TPudelko PudelkoKropki(QPoint srodek, int d);

} // namespace grafika
