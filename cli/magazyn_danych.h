#pragma once
// The data folder of a call and its store, opened one way for every option
// that reads it (settings, places, persons, description texts).
#include "magazyn.h"
#include "opcje.h"

#include <QString>

#include <memory>

namespace wiersz_polecen {

// "--dane", else the environment or "dane" under the current folder.
TWynik<QString> KatalogDanych(const TOpcje& opcje);

struct TMagazynDanych {
  QString Katalog; // messages name it
  std::unique_ptr<kartoteka::TMagazyn> Magazyn;
};
// The store of KatalogDanych(opcje); the SQL driver needs the application
// object the program's main() creates.
TWynik<TMagazynDanych> OtworzMagazynDanych(const TOpcje& opcje);

} // namespace wiersz_polecen
