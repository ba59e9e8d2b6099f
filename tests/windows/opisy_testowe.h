#pragma once
// A fresh store in a temporary folder with a few description rows of the
// test's own, and small hand-made charts whose every value is known.
#include "magazyn.h"
#include "rekordy_wykresu.h"
#include "zrodlo_opisow.h"

#include <QTemporaryDir>

#include <initializer_list>
#include <memory>

namespace interpretacja::testy {

class TOpisyTestowe {
public:
  TOpisyTestowe();
  // table: any description table (opisy_zrodlo.h); the key in the table's order.
  void Dodaj(const char* tabela, std::initializer_list<int> klucz, const QString& opis);
  const TZrodloOpisow& Zrodlo() const { return Zrodlo_; }
  kartoteka::TMagazyn& Magazyn() { return *Magazyn_; }

private:
  QTemporaryDir Katalog_;
  std::unique_ptr<kartoteka::TMagazyn> Magazyn_;
  TZrodloOpisow Zrodlo_;
};

// Planet p (1..10) at 5.5° of sign p and in house p; the nodes at 0° Aries;
// cusps every 30° from 0° Aries; no aspects.
wykres::TWykresUrodz WykresStopniowy();
// The same chart as without a birth time: houses and cusp signs 0.
wykres::TWykresUrodz BezCzasu(wykres::TWykresUrodz w);
// Cusp 1 at `ascendent`, the others every 30° after it (signs set, Wierzcholek 1..6 too).
void UstawDomy(wykres::TWykresUrodz& w, double ascendent);
wykres::TPozycjaWZnaku Pozycja(double dlugosc);

} // namespace interpretacja::testy
