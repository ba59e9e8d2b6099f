#pragma once
// What a chart option reads from the other options of the same call: "--druk"
// the palette of the drawings (the data folder: magazyn_danych.h). Each call
// reads it from its own options, so nothing passes from one call to the next.
#include "opcje.h"

namespace wiersz_polecen {

struct TWyborDruku {
  bool Druk = false;
  int Rodzaj = 1; // grafika::DrukKolorowy
};
// The screen's palette, or the print kind of "--druk".
TWynik<TWyborDruku> WyborDruku(const TOpcje& opcje);

} // namespace wiersz_polecen
