#pragma once
// The data folder of a call and its store, opened one way for every option
// that reads it (settings, places, persons, description texts).
#include "magazyn.h"
#include "opcje.h"
#include "polecenia.h"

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

// The store of the call `k` (its settings, places, persons and description
// texts): opened the first time a part of the call asks for it, then the
// same store, or the same failure, for the rest of the call.
struct TMagazynWywolania {
  TWynik<TMagazynDanych> Wynik;
};
const TWynik<TMagazynDanych>& MagazynDanych(TKontekst& k, const TOpcje& opcje);

} // namespace wiersz_polecen
