#pragma once
// What the transit tests share beside their events: a store of their own and
// the birth they follow.
#include "data_czas.h"
#include "magazyn.h"
#include "rekordy_wykresu.h"

#include <QTemporaryDir>

namespace tranzyty::testy {

// A store in the folder `katalog` without the delivered places and (unless
// `opisy`) without the delivered texts: each test writes the rows it needs.
inline kartoteka::TWynikOtwarcia PustyMagazyn(const QTemporaryDir& katalog, bool opisy = false) {
  kartoteka::TOpcjeMagazynu opcje;
  opcje.Zasiej = false;
  opcje.Opisy = opisy;
  return kartoteka::OtworzMagazyn(katalog.filePath("dane"), opcje);
}

// Kraków, 17 May 1980, 14:25 in summer time.
inline wykres::TDaneKosmotypuUrodz UrodzenieWKrakowie() {
  wykres::TDaneKosmotypuUrodz u;
  u.DataCzas = obliczenia::ZakodujDateCzas({1980, 5, 17}, {14, 25});
  u.PrzesGMT = 120;
  u.Dlug = -1197;
  u.Szer = 3004;
  return u;
}

} // namespace tranzyty::testy
