#pragma once
// The card index lists as tables: which rows a list reads, in which order,
// and its columns (heading, starting width, alignment, the text of a row).
// The windows lay the columns out from these tables; the tests read them.
#include "magazyn.h"
#include "miejsca.h"
#include "osoby.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kartoteka {

template <class TWiersz> struct TKolumna {
  QString Naglowek;
  int Szerokosc = 0; // pixels when the list opens; 0: the last column, stretched
  bool DoPrawej = false;
  QString (*Tekst)(const TWiersz& w) = nullptr;
};
template <class TWiersz> using TKolumny = std::vector<TKolumna<TWiersz>>;

// "Nazwisko i imię", "Miejsce urodzenia", "Data i czas urodzenia".
const TKolumny<TWierszOsoby>& KolumnyOsob();
// "Nazwa", "Długość geograficzna", "Szerokość geograficzna".
const TKolumny<TMiejsce>& KolumnyMiejscPolskich();
// "Nazwa", "Państwo", "Długość geograficzna", "Szerokość geograficzna".
const TKolumny<TWierszMiejscaZagr>& KolumnyMiejscZagranicznych();

// The record behind a row.
inline std::int32_t IdWiersza(const TWierszOsoby& w) {
  return w.Osoba.IdOsoby;
}
inline std::int32_t IdWiersza(const TMiejsce& w) {
  return w.IdMiejsca;
}
inline std::int32_t IdWiersza(const TWierszMiejscaZagr& w) {
  return w.IdMiejsca;
}

// The place lists' rows in the Polish order of their names (the foreign ones
// by country first when wgPanstw).
TWynik<std::vector<TMiejsce>> WierszeMiejscPolskich(const TMagazyn& mag);
TWynik<std::vector<TWierszMiejscaZagr>> WierszeMiejscZagranicznych(const TMagazyn& mag,
                                                                   bool wgPanstw);

} // namespace kartoteka
