#pragma once
// The calendar's timeline: one bar per stay of a transiting planet in the orb
// of an aspect (from entering the orb to leaving it), its exact moments
// marked, a scale of days, months or years, and a "today" line. The layout is
// computed apart from the drawing, so the window scrolls, zooms and finds the
// bar under the mouse with the same numbers it drew.
#include "wiersze_kalendarza.h"

#include <QPicture>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace tranzyty {

// What part of the period is shown (MJD UT) and how wide the drawing is.
struct TWidokOsi {
  double Od = 0.0, Do = 0.0;
  std::optional<double> Dzis; // MJD UT of "today", when it is to be marked
  int Szerokosc = 1000;       // canvas units
};

struct TPasekOsi {
  QString Etykieta;                            // "Saturn koniunkcja Słońce"
  const TWierszKalendarza* Pierwszy = nullptr; // the stay's first exact pass
  double Wejscie = 0.0, Wyjscie = 0.0;
  QRect Prostokat;              // the bar as drawn (cut at the view's edges)
  std::vector<int> XDokladnych; // exact moments inside the view
};

struct TPodzialkaOsi {
  int X = 0;
  QString Etykieta;
};

struct TUkladOsi {
  std::vector<TPasekOsi> Paski;
  std::vector<TPodzialkaOsi> Podzialka;
  std::optional<int> XDzis;
  int Szerokosc = 0, Wysokosc = 0;
};

inline constexpr int SzerokoscEtykietOsi = 190; // the column of bar names
inline constexpr int WysokoscPaskaOsi = 16;
inline constexpr int WysokoscPodzialkiOsi = 22;

// The stays of the given rows (aspects only) that overlap the view, in the
// order they begin.
TUkladOsi UkladOsi(const std::vector<const TWierszKalendarza*>& wiersze, const TWidokOsi& widok);
QPicture RysujOs(const TUkladOsi& uklad);

// The same drawing in pieces for paper, where it runs over pages: the scale's
// strip (repeated at the top of each page) and one picture per bar, all as
// wide as the layout.
struct TOsWRzedach {
  QPicture Podzialka;
  std::vector<QPicture> Wiersze;
};
TOsWRzedach RysujOsWRzedach(const TUkladOsi& uklad);
// The bar at a point of the drawing (canvas units), or -1.
int PasekWPunkcie(const TUkladOsi& uklad, QPoint punkt);

// The view zoomed by czynnik (2: twice as close) around a moment, and moved
// by a number of days; neither leaves the period od..do, and a view is never
// shorter than a day.
TWidokOsi Powieksz(const TWidokOsi& widok, double wokol, double czynnik, double od,
                   double doMomentu);
TWidokOsi Przesun(const TWidokOsi& widok, double dni, double od, double doMomentu);

} // namespace tranzyty
