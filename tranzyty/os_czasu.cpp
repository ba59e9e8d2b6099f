/*
 * Lays out and draws the transit calendar's timeline. UkladOsi turns calendar rows and a view into
 * bars, scale marks and a "today" x in canvas units. RysujOs and RysujOsWRzedach draw only from
 * that layout, and PasekWPunkcie reads it back for hit testing, so both must use a layout computed
 * for the view on screen. Powieksz and Przesun return new views kept inside the period, which are
 * then laid out again.
 */
#include "os_czasu.h"

#include "czas.h"
#include "czcionki.h"
#include "plotno.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace tranzyty {

namespace {

using prognozy::TRodzajZdarzenia;

// Month abbreviations indexed by month minus one.
constexpr const char* Miesiace[] = {"sty", "lut", "mar", "kwi", "maj", "cze",
                                    "lip", "sie", "wrz", "paź", "lis", "gru"};

// The scale's marks: days, weeks, months, years or decades, whichever keeps
// the labels apart.
std::vector<std::pair<double, QString>> Znaczniki(double od, double doMomentu, int szerokosc) {
  const double dni = doMomentu - od;
  // Canvas units per day; the 1e-9 floor keeps an empty or reversed span from dividing by zero.
  const double naDzien = szerokosc / std::max(dni, 1e-9);
  std::vector<std::pair<double, QString>> z;
  const obliczenia::TDataUT p = obliczenia::DataZMJD(od);
  const auto dodaj = [&](int rok, int miesiac, int dzien, const QString& tekst) {
    // A mark outside od..doMomentu is dropped, e.g. the first of the start month when the view
    // begins mid-month.
    const double m = obliczenia::ObliczMJD(dzien, miesiac, rok, 0.0);
    if (m >= od && m <= doMomentu)
      z.emplace_back(m, tekst);
  };
  // At least 40 units a day labels every day; e.g. 1000 units over 10 days gives 100 a day.
  if (naDzien >= 40) {
    for (double m = std::floor(od); m <= doMomentu; m += 1.0) {
      const auto d = obliczenia::DataZMJD(m);
      dodaj(d.Rok, d.Miesiac, d.Dzien, QString("%1 %2").arg(d.Dzien).arg(Miesiace[d.Miesiac - 1]));
    }
  } else if (naDzien >= 6) {
    // 6 to 40 units a day labels days 1, 8, 15 and 22; e.g. 1000 units over 60 days gives about
    // 16.7.
    for (double m = std::floor(od); m <= doMomentu; m += 1.0) {
      const auto d = obliczenia::DataZMJD(m);
      if (d.Dzien == 1 || d.Dzien == 8 || d.Dzien == 15 || d.Dzien == 22)
        dodaj(d.Rok, d.Miesiac, d.Dzien,
              QString("%1 %2").arg(d.Dzien).arg(Miesiace[d.Miesiac - 1]));
    }
  } else if (naDzien * 30 >= 36) { // a year on a printed page still gets its months
    // When a 30-day month gets at least 36 units (1.2 a day) the first of each month is marked,
    // January labelled with its year; e.g. 1000 units over 365 days gives about 82 a month.
    for (int r = p.Rok, mies = p.Miesiac;; ++mies) {
      if (mies > 12)
        mies = 1, ++r;
      if (obliczenia::ObliczMJD(1, mies, r, 0.0) > doMomentu)
        break;
      dodaj(r, mies, 1, mies == 1 ? QString::number(r) : QString::fromUtf8(Miesiace[mies - 1]));
    }
  } else {
    // Otherwise years are marked: every year if a year gets 40 units, every 5 if five years do,
    // else every 10; e.g. 1000 units over 50 years gives 20 a year, so step 5. The start is
    // rounded down to a multiple of the step.
    const int krok = naDzien * 365 >= 40 ? 1 : naDzien * 365 * 5 >= 40 ? 5 : 10;
    for (int r = p.Rok - p.Rok % krok; obliczenia::ObliczMJD(1, 1, r, 0.0) <= doMomentu; r += krok)
      dodaj(r, 1, 1, QString::number(r));
  }
  return z;
}

} // namespace

TUkladOsi UkladOsi(const std::vector<const TWierszKalendarza*>& wiersze, const TWidokOsi& widok) {
  TUkladOsi u;
  // x maps widok.Od to the label column's right edge and widok.Do to the full width; e.g. Od 100,
  // Do 110, width 1000 and m 105 gives 190 + 500 = 690.
  u.Szerokosc = SzerokoscEtykietOsi + widok.Szerokosc;
  const double dni = std::max(widok.Do - widok.Od, 1e-9);
  const auto x = [&](double m) {
    return SzerokoscEtykietOsi +
           static_cast<int>(std::lround((m - widok.Od) / dni * widok.Szerokosc));
  };
  const auto wWidoku = [&](double m) { return m >= widok.Od && m <= widok.Do; };

  // One bar per stay: the same planet, point and kind, the same orb entry.
  std::map<std::tuple<int, int, int, double>, std::size_t> pobyty;
  for (const TWierszKalendarza* w : wiersze) {
    const auto& e = w->Zdarzenie;
    // Only aspect events whose stay overlaps the view get a bar.
    if (e.Rodzaj != TRodzajZdarzenia::Aspekt || e.Wyjscie < widok.Od || e.Wejscie > widok.Do)
      continue;
    // The key holds the entry moment, so rows of one stay (its several exact passes) share a bar
    // while separate stays of the same aspect get bars of their own.
    const auto klucz = std::make_tuple(e.Planeta, e.Punkt, e.RodzajAspektu, e.Wejscie);
    // The stored index stays valid while rows are gathered; the sort below comes after the map is
    // done with.
    auto [it, nowy] = pobyty.emplace(klucz, u.Paski.size());
    if (nowy) {
      TPasekOsi p;
      p.Etykieta = QString("%1 %2 %3").arg(w->Planeta, w->Co, NazwaPunktu(e.Punkt));
      p.Pierwszy = w;
      p.Wejscie = e.Wejscie;
      p.Wyjscie = e.Wyjscie;
      u.Paski.push_back(p);
    }
    // Exact moments from every row of the stay are kept, but only those inside the view.
    if (wWidoku(e.Moment))
      u.Paski[it->second].XDokladnych.push_back(x(e.Moment));
  }
  // A stable sort keeps row order among stays with equal entry.
  std::stable_sort(u.Paski.begin(), u.Paski.end(),
                   [](const TPasekOsi& a, const TPasekOsi& b) { return a.Wejscie < b.Wejscie; });
  for (std::size_t i = 0; i < u.Paski.size(); ++i) {
    TPasekOsi& p = u.Paski[i];
    // Bars are cut at the view's edges; max(x1, x2) keeps the width from going negative.
    const int x1 = x(std::max(p.Wejscie, widok.Od)), x2 = x(std::min(p.Wyjscie, widok.Do));
    // Row i starts at 22 + 16·i, below the scale strip; the bar is inset 3 units at the top and 4
    // at the bottom.
    const int y = WysokoscPodzialkiOsi + static_cast<int>(i) * WysokoscPaskaOsi;
    p.Prostokat = QRect(QPoint(x1, y + 3), QPoint(std::max(x1, x2), y + WysokoscPaskaOsi - 4));
  }
  for (const auto& [m, tekst] : Znaczniki(widok.Od, widok.Do, widok.Szerokosc))
    u.Podzialka.push_back({x(m), tekst});
  if (widok.Dzis && wWidoku(*widok.Dzis))
    u.XDzis = x(*widok.Dzis);
  // Height is the strip plus every row plus a 4-unit bottom margin, the band RysujOs fills below
  // the last bar.
  u.Wysokosc = WysokoscPodzialkiOsi + static_cast<int>(u.Paski.size()) * WysokoscPaskaOsi + 4;
  return u;
}

namespace {

// The scale's strip: its marks' labels, the mark lines down to the rows,
// the axis line and the "today" mark.
void RysujPodzialke(grafika::TPlotno& p, const TUkladOsi& u) {
  p.UstawCzcionkePunkty(grafika::CzcionkaTekstu, 8);
  // Labels are placed left to right; any label starting within 2 units of the previous label's end
  // is skipped.
  int koniecPoprzedniej = 0;
  for (const TPodzialkaOsi& z : u.Podzialka) {
    p.UstawPioro(QColor(200, 200, 200), 1);
    p.PrzesunDo(z.X, WysokoscPodzialkiOsi - 4);
    p.LiniaDo(z.X, WysokoscPodzialkiOsi);
    p.UstawKolorCzcionki(Qt::black);
    // A label right of its line; a mark near the end ("gru" of a year) has
    // it on the left instead, where it does not run over the one before.
    const int szerokosc = p.SzerokoscTekstu(z.Etykieta);
    int x = z.X + 2;
    // E.g. width 1190, mark at 1180 and a label 20 wide: 1182 + 20 overruns, so the label goes to
    // 1158.
    if (x + szerokosc > u.Szerokosc)
      x = z.X - 2 - szerokosc;
    if (x >= koniecPoprzedniej + 2 && x + szerokosc <= u.Szerokosc) {
      p.Tekst(x, 2, z.Etykieta);
      koniecPoprzedniej = x + szerokosc;
    }
  }
  p.UstawPioro(Qt::black, 1);
  p.PrzesunDo(SzerokoscEtykietOsi, WysokoscPodzialkiOsi - 2);
  p.LiniaDo(u.Szerokosc, WysokoscPodzialkiOsi - 2);
  if (u.XDzis) {
    p.UstawPioro(QColor(200, 0, 0), 2);
    p.PrzesunDo(*u.XDzis, WysokoscPodzialkiOsi - 6);
    p.LiniaDo(*u.XDzis, WysokoscPodzialkiOsi);
    p.UstawKolorCzcionki(QColor(200, 0, 0));
    // The "dziś" label sits above the axis, 12 units above its line.
    p.Tekst(*u.XDzis + 3, WysokoscPodzialkiOsi - 2 - 12, QStringLiteral("dziś"));
  }
}

// The marks' lines through the band y1..y2, under the bars.
void RysujPionowe(grafika::TPlotno& p, const TUkladOsi& u, int y1, int y2) {
  p.UstawPioro(QColor(200, 200, 200), 1);
  for (const TPodzialkaOsi& z : u.Podzialka) {
    p.PrzesunDo(z.X, y1);
    p.LiniaDo(z.X, y2);
  }
}

// The "today" line through the band y1..y2, over the bars.
void RysujDzis(grafika::TPlotno& p, const TUkladOsi& u, int y1, int y2) {
  if (u.XDzis) {
    p.UstawPioro(QColor(200, 0, 0), 2);
    p.PrzesunDo(*u.XDzis, y1);
    p.LiniaDo(*u.XDzis, y2);
  }
}

// Bar i's row moved up by dy: alternate rows shaded for the eye to follow a
// bar to its name, the name, the bar and its exact moments.
void RysujWiersz(grafika::TPlotno& p, const TUkladOsi& u, std::size_t i, int dy) {
  // dy shifts the row up; RysujOsWRzedach passes the row's own top so its picture starts at 0, and
  // RysujOs passes 0.
  const int y = WysokoscPodzialkiOsi + static_cast<int>(i) * WysokoscPaskaOsi - dy;
  // Odd rows are shaded.
  if (i % 2 == 1) {
    p.UstawPedzel(QColor(240, 240, 246), grafika::TStylPedzla::Pelny);
    p.UstawPioro(QColor(240, 240, 246), 1);
    p.WypelnijProstokat(0, y, u.Szerokosc, y + WysokoscPaskaOsi);
  }
  // Order matters: shading, then mark lines, bar and exact ticks, and the "today" line last so it
  // lies over the bar.
  RysujPionowe(p, u, y, y + WysokoscPaskaOsi);
  const TPasekOsi& pasek = u.Paski[i];
  const QRect r = pasek.Prostokat.translated(0, -dy);
  p.UstawCzcionkePunkty(grafika::CzcionkaTekstu, 8);
  p.UstawKolorCzcionki(Qt::black);
  p.Tekst(4, r.top() - 2, pasek.Etykieta);
  // Aspect kinds 9 and 15 draw reddish bars, every other kind bluish.
  const bool napiety = pasek.Pierwszy && (pasek.Pierwszy->Zdarzenie.RodzajAspektu == 9 ||
                                          pasek.Pierwszy->Zdarzenie.RodzajAspektu == 15);
  const QColor kolor = napiety ? QColor(220, 120, 110) : QColor(110, 150, 220);
  p.UstawPioro(kolor.darker(130), 1);
  p.UstawPedzel(kolor, grafika::TStylPedzla::Pelny);
  // The +1 makes QRect's inclusive right and bottom edges part of the filled box.
  p.Prostokat(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
  p.UstawPioro(Qt::black, 2);
  for (int xd : pasek.XDokladnych) {
    p.PrzesunDo(xd, r.top() - 2);
    p.LiniaDo(xd, r.bottom() + 2);
  }
  RysujDzis(p, u, y, y + WysokoscPaskaOsi);
}

void Tlo(grafika::TPlotno& p, int szerokosc, int wysokosc) {
  p.UstawPedzel(Qt::white, grafika::TStylPedzla::Pelny);
  p.UstawPioro(Qt::white, 1);
  p.WypelnijProstokat(0, 0, szerokosc, wysokosc);
}

} // namespace

QPicture RysujOs(const TUkladOsi& u) {
  QPicture obraz;
  grafika::TPlotno p(obraz, u.Szerokosc, u.Wysokosc);
  Tlo(p, u.Szerokosc, u.Wysokosc);
  RysujPodzialke(p, u);
  for (std::size_t i = 0; i < u.Paski.size(); ++i)
    RysujWiersz(p, u, i, 0);
  // The band under the last bar, down to the layout's bottom margin, still gets mark and "today"
  // lines.
  const int dol = WysokoscPodzialkiOsi + static_cast<int>(u.Paski.size()) * WysokoscPaskaOsi;
  RysujPionowe(p, u, dol, u.Wysokosc);
  RysujDzis(p, u, dol, u.Wysokosc);
  return obraz;
}

TOsWRzedach RysujOsWRzedach(const TUkladOsi& u) {
  TOsWRzedach os;
  {
    // The inner braces end each TPlotno's scope before its picture is returned or moved into the
    // vector.
    grafika::TPlotno p(os.Podzialka, u.Szerokosc, WysokoscPodzialkiOsi);
    Tlo(p, u.Szerokosc, WysokoscPodzialkiOsi);
    RysujPodzialke(p, u);
  }
  for (std::size_t i = 0; i < u.Paski.size(); ++i) {
    QPicture wiersz;
    {
      grafika::TPlotno p(wiersz, u.Szerokosc, WysokoscPaskaOsi);
      Tlo(p, u.Szerokosc, WysokoscPaskaOsi);
      RysujWiersz(p, u, i, WysokoscPodzialkiOsi + static_cast<int>(i) * WysokoscPaskaOsi);
    }
    os.Wiersze.push_back(std::move(wiersz));
  }
  return os;
}

int PasekWPunkcie(const TUkladOsi& u, QPoint punkt) {
  // Points in the scale strip or past the width give -1; the name column counts as part of its
  // bar's row.
  if (punkt.y() < WysokoscPodzialkiOsi || punkt.x() < 0 || punkt.x() > u.Szerokosc)
    return -1;
  // E.g. y 40 gives (40 − 22) / 16 = 1, the second bar.
  const int i = (punkt.y() - WysokoscPodzialkiOsi) / WysokoscPaskaOsi;
  return i < static_cast<int>(u.Paski.size()) ? i : -1;
}

namespace {

TWidokOsi WPrzedziale(TWidokOsi w, double od, double doMomentu) {
  // Length is held between min(1 day, period) and the whole period, then Od is pushed so the view
  // ends by doMomentu; e.g. period 0..100 and view 95..105 become 90..100.
  const double dlugosc = std::clamp(w.Do - w.Od, std::min(1.0, doMomentu - od), doMomentu - od);
  w.Od = std::clamp(w.Od, od, doMomentu - dlugosc);
  w.Do = w.Od + dlugosc;
  return w;
}

} // namespace

TWidokOsi Powieksz(const TWidokOsi& widok, double wokol, double czynnik, double od,
                   double doMomentu) {
  TWidokOsi w = widok;
  // Distances to wokol are divided by czynnik so that moment keeps its place; e.g. view 0..100
  // around 50 at factor 2 becomes 25..75.
  w.Od = wokol - (wokol - widok.Od) / czynnik;
  w.Do = wokol + (widok.Do - wokol) / czynnik;
  // Anything shorter than a day widens to one day centred on its middle.
  if (w.Do - w.Od < 1.0) {
    const double srodek = (w.Od + w.Do) / 2;
    w.Od = srodek - 0.5, w.Do = srodek + 0.5;
  }
  return WPrzedziale(w, od, doMomentu);
}

TWidokOsi Przesun(const TWidokOsi& widok, double dni, double od, double doMomentu) {
  TWidokOsi w = widok;
  // The length is unchanged, and WPrzedziale pushes a view that ran past either end back inside.
  w.Od += dni;
  w.Do += dni;
  return WPrzedziale(w, od, doMomentu);
}

} // namespace tranzyty
