#pragma once
// What a chart option reads from the other options of the same call: "--druk"
// the palette of the drawings, "--dane" the data directory. Each call reads
// them from its own options, so nothing passes from one call to the next.
#include "opcje.h"

#include <QString>

namespace wiersz_polecen {

struct TWyborDruku {
  bool Druk = false;
  int Rodzaj = 1; // grafika::DrukKolorowy
};
// The screen's palette, or the print kind of "--druk".
TWynik<TWyborDruku> WyborDruku(const TOpcje& opcje);

// "--dane", else the environment or "dane" under the current folder.
TWynik<QString> KatalogDanych(const TOpcje& opcje);

} // namespace wiersz_polecen
