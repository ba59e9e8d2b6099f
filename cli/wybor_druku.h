#pragma once
// What one chart option hands to the later ones of the same run: "--druk"
// the palette of the drawings, "--dane" the data directory. The options come
// in the order of lista_opcji_wykresu.h; each run forgets them on leaving.
#include <QString>

#include <optional>

namespace wiersz_polecen {

struct TWyborDruku {
  bool Druk = false;
  int Rodzaj = 1; // grafika::DrukKolorowy
};
TWyborDruku& WyborDruku();

std::optional<QString>& KatalogDanych();

} // namespace wiersz_polecen
