#pragma once
// What the natal and the comparison wheels draw alike: the ground, the sign
// ring with its degree rings, the house axes in their order, the point glyphs
// with their dots, and where the glyphs go.
#include "plotno.h"
#include "rekordy_wykresu.h"
#include "znaki.h"

#include <QRect>
#include <QSize>

#include <span>
#include <vector>

namespace grafika {

inline constexpr int RozmiarKola = 2001;

// Sets the wheel's centre (the middle of the canvas) and turn (the Ascendant
// on the left), and lays the ground: white on screen, none on paper.
void ZacznijKolo(TPlotno& c, TGeometriaKola& kolo, const TPaletaWykresu& paleta, double ascendent);

void Linia(TPlotno& c, QPoint od, QPoint dokad);

// A ring of degree ticks: every 10° from Zewnetrzny, every 5° between them
// from KrotkaOd, all down to Wewnetrzny.
struct TPierscienStopni {
  double Zewnetrzny = 0;
  double Wewnetrzny = 0;
  double KrotkaOd = 0;
};
// The twelve signs: a boundary from granicaOd to granicaDo, the ticks of
// each degree ring, the sign's glyph (in `punkty` points) at promienZnaku.
void RysujZnakiZodiaku(TPlotno& c, const TGeometriaKola& kolo, const TPaletaWykresu& paleta,
                       int punkty, double granicaOd, double granicaDo,
                       std::span<const TPierscienStopni> pierscienie, double promienZnaku);

// The house axes of a chart in drawing order: the six cusp axes (a cusp on an
// angle drawn as that axis), then an angle that is no cusp (equal and
// whole-sign houses) as an axis of its own.
enum class TRodzajOsi { Wierzcholek, Asc, MC };
struct TOsKola {
  double Dlugosc = 0;
  TRodzajOsi Rodzaj = TRodzajOsi::Wierzcholek;
};
std::vector<TOsKola> OsieKola(const wykres::TWykresUrodz& wykres);
// A cusp's pen is thin black; an angle's takes its colour and `grubosc`.
void PioroOsi(TPlotno& c, const TPaletaWykresu& paleta, TRodzajOsi rodzaj, int grubosc);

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
TProstokatTrafienia Ulamki(const QRect& r, int s);
// The dot of diameter d around a point of the wheel: (L, T, R, B).
struct TPudelko {
  int L, T, R, B;
};
TPudelko PudelkoKropki(QPoint srodek, int d);
TProstokatTrafienia Ulamki(const TPudelko& k, int s);

// The point glyphs of a wheel: their size in points (the nodes' smaller),
// the diameter of their dots, how far right of its box a glyph is drawn.
struct TZnakiPunktow {
  double Punkty = 0;
  int Kropka = 0;
  int Przesuniecie = 0;
};
void UstawCzcionkePunktu(TPlotno& c, const TZnakiPunktow& znaki, char znak);
// The glyph sizes of points 1..12, in that order.
std::vector<QSize> RozmiaryZnakowPunktow(TPlotno& c, const TZnakiPunktow& znaki);
// A point drawn: its dot at promienKropki, its glyph in its box; the hit
// boxes of both as fractions of the wheel.
struct TTrafieniaPunktu {
  TProstokatTrafienia Kropka;
  TProstokatTrafienia Symbol;
};
TTrafieniaPunktu RysujPunkt(TPlotno& c, const TGeometriaKola& kolo, const TPaletaWykresu& paleta,
                            const TZnakiPunktow& znaki, char znak, double dlugosc,
                            double promienKropki, const QRect& pudelko);

} // namespace grafika
