#pragma once
// Where the interpretation builders read the description tables from: one
// callable per table, so the windows pass the open store and tests may pass
// a few rows of their own.
#include "../engine/wynik.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace kartoteka {
struct TMagazyn;
}

namespace interpretacja {

// A description, nothing when the table has no row for the key, or the
// store's failure.
using TOpis = kosmotyp::TWynik<std::optional<QString>>;

struct TZrodloOpisow {
  std::function<TOpis(int stopien)> Stopien;
  std::function<TOpis(int planeta, int znak)> PlanetaWZnaku;
  std::function<TOpis(int planeta, int dom)> PlanetaWDomu;
  std::function<TOpis(int planeta1, int planeta2)> Aspekt;
  std::function<TOpis(int planeta1, int planeta2, int aspektPlus1)> AspektPorown;
  std::function<TOpis(int planeta, int dom)> DomPorown;
  // A minor kind's own text (AspektyDrobne), by kind + 1; may be left empty.
  std::function<TOpis(int aspektPlus1)> AspektDrobny;
  // The portrait's tables (records/opisy.h, OpisCalosci), by table name and
  // key; may be left empty: the reading then has no portrait.
  std::function<TOpis(const char* tabela, const std::vector<int>& klucz)> Calosc;
};

// The tables of an open store; the store must outlive the source.
TZrodloOpisow ZrodloZMagazynu(const kartoteka::TMagazyn& magazyn);

} // namespace interpretacja
