#pragma once
// The portrait that opens a natal reading: which of the analysis' findings it
// tells, in which order, and which of them give way when the words run short.
// The texts themselves live in the description tables; this plan names the
// table, the key and the planets a text's placeholders take.
//
// Reading order: the balance of elements and modes (what the whole chart
// leans on), the chart ruler and its house, the dominant planet, the aspect
// patterns, the stellia, the final dispositor or the loop, the dignities, the
// mutual receptions, the unaspected planets, and one sentence leading into
// the placements. A chart without a birth time opens with one sentence saying
// what it lacks, and has no ruler and no stellium by house.
//
// What gives way first (a higher Waznosc): each part has a weight by how
// much it says of the whole: 1 the ruler and the dominant planet; 2 an
// element or mode in excess, the first pattern, a stellium, the final
// dispositor or the loop; 3 a lack, a dignity of a light or of Mercury …
// Mars, an unaspected light or personal planet; 4 a further pattern, the
// dignity of Jupiter or Saturn, a reception; 5 any other unaspected planet;
// 6 the dignity of Uranus, Neptune or Pluto (a generation shares it).
#include "calosc_wykresu.h"

#include <cstddef>
#include <set>
#include <string_view>
#include <vector>

namespace wykres {

enum class TTematPortretu {
  BezGodziny, // one sentence, no table
  Rownowaga,
  Wladca,
  Dominanta,
  Uklad,
  Stellium,
  Dyspozytor,
  Godnosc,
  Recepcja,
  BezAspektow,
  Zakonczenie // one sentence leading into the placements, no table
};

struct TCzescPortretu {
  TTematPortretu Temat = TTematPortretu::BezGodziny;
  std::string_view Tabela;           // the description table; empty for BezGodziny
  std::vector<int> Klucz;            // in the table's key order
  std::vector<TPunktUkladu> Planety; // what the placeholders name, in order
  int Waznosc = 1;                   // lower: kept longer
  friend bool operator==(const TCzescPortretu&, const TCzescPortretu&) = default;
};

// Every part the analysis gives, in reading order. Patterns: one part per
// kind (its first set), none inside a larger listed one (a T-square of a
// grand cross, a grand trine of a kite) and no conjunction run that a
// stellium by sign or house already holds; a loop of two planets stands for
// their reception by domicile; one reception of each kind.
std::vector<TCzescPortretu> PlanPortretu(const TCaloscWykresu& c);

// The parts kept (indices, ascending) when part i takes slowa[i] words and
// the portrait may take `limit`: by Waznosc, then by reading order, each part
// that still fits. The two sentences of no table always stay.
std::vector<std::size_t> CzesciWLimicie(const std::vector<TCzescPortretu>& czesci,
                                        const std::vector<int>& slowa, int limit);

// The planets whose sign (Znaki) or house (Domy) the kept parts speak of: the
// placement texts below the portrait point back to it instead of repeating it.
struct TNazwaneWPortrecie {
  std::set<int> Znaki;
  std::set<int> Domy;
  friend bool operator==(const TNazwaneWPortrecie&, const TNazwaneWPortrecie&) = default;
};
TNazwaneWPortrecie NazwaneWPortrecie(const std::vector<TCzescPortretu>& wybrane);

// The patterns across two charts that open a comparison: one part per kind
// (its first set, table "UkladyPorown"), with the same folding as above.
std::vector<TCzescPortretu> PlanUkladowPorown(const std::vector<TUklad>& uklady);

} // namespace wykres
