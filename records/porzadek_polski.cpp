#include "porzadek_polski.h"

#include "panstwa.h"

#include <QLocale>

#include <algorithm>
#include <numeric>

namespace kartoteka {

namespace {

// Sorts by keys computed once per row: comparing sort keys is far cheaper
// than collating the strings again at every comparison of a 100 000-row sort.
template <class T, class Klucze> void Sortuj(std::vector<T>& wiersze, Klucze klucze) {
  const QCollator c = CollatorPolski();
  struct TKlucz {
    QCollatorSortKey Pierwszy;
    QCollatorSortKey Drugi;
  };
  std::vector<TKlucz> k;
  k.reserve(wiersze.size());
  for (const T& w : wiersze) {
    const auto [a, b] = klucze(w);
    k.push_back({c.sortKey(a), c.sortKey(b)});
  }
  std::vector<std::size_t> kolejnosc(wiersze.size());
  std::iota(kolejnosc.begin(), kolejnosc.end(), std::size_t{0});
  std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&k](std::size_t x, std::size_t y) {
    if (const int r = k[x].Pierwszy.compare(k[y].Pierwszy); r != 0)
      return r < 0;
    return k[x].Drugi.compare(k[y].Drugi) < 0;
  });
  std::vector<T> wynik;
  wynik.reserve(wiersze.size());
  for (std::size_t i : kolejnosc)
    wynik.push_back(std::move(wiersze[i]));
  wiersze = std::move(wynik);
}

// A place's name files under its first letter: GeoNames writes some foreign
// names with a leading apostrophe or ‘ayn ("‘Ajlūn", "'s-Hertogenbosch"),
// which would otherwise put them before every "A".
QString NazwaDoSortowania(const QString& nazwa) {
  qsizetype i = 0;
  while (i < nazwa.size() && !nazwa[i].isLetterOrNumber())
    ++i;
  return i == 0 || i == nazwa.size() ? nazwa : nazwa.mid(i);
}

} // namespace

QCollator CollatorPolski() {
  QCollator c{QLocale(QLocale::Polish, QLocale::Poland)};
  c.setCaseSensitivity(Qt::CaseInsensitive);
  c.setNumericMode(true);
  return c;
}

void SortujOsoby(std::vector<TWierszOsoby>& osoby) {
  Sortuj(osoby, [](const TWierszOsoby& w) { return std::pair{w.Osoba.Nazwisko, w.Osoba.Imie}; });
}

void SortujMiejsca(std::vector<TMiejsce>& miejsca) {
  Sortuj(miejsca, [](const TMiejsce& m) { return std::pair{NazwaDoSortowania(m.Nazwa), m.Nazwa}; });
}

void SortujPanstwa(std::vector<TPanstwo>& panstwa) {
  Sortuj(panstwa, [](const TPanstwo& p) { return std::pair{p.Nazwa, QString()}; });
}

void SortujMiejscaZagraniczne(std::vector<TWierszMiejscaZagr>& miejsca, bool wgPanstw) {
  Sortuj(miejsca, [wgPanstw](const TWierszMiejscaZagr& m) {
    const QString nazwa = NazwaDoSortowania(m.Nazwa);
    return wgPanstw ? std::pair{m.NazPanstwa, nazwa} : std::pair{nazwa, m.NazPanstwa};
  });
}

} // namespace kartoteka
