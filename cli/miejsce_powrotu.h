#pragma once
// Where solariusz and lunariusz cast the return: the birth place (by default),
// a place of the gazetteer (--miejscowosc-powrotu) or coordinates
// (--dlug-powrotu, --szer-powrotu), with the offset in force at the return.
#include "chwila_miejsca.h"
#include "opcje.h"
#include "polecenia.h"
#include "rekordy_wykresu.h"

#include <string>

namespace wiersz_polecen {

inline constexpr TSpecyfikacjaOpcji OpcjeMiejscaPowrotu[] = {
    {"--miejscowosc-powrotu", "NAZWA"}, {"--dlug-powrotu", "MINUTY_ŁUKU"},
    {"--szer-powrotu", "MINUTY_ŁUKU"},  {"--przes-powrotu", "MINUTY"},
    {"--obszar-powrotu", "N"},
};

struct TMiejscePowrotuPolecenia {
  prognozy::TMiejsceChwili Miejsce;
  std::string Przesuniecie; // how the offset was settled, in words
};

// The place at the instant mjdUT. Its offset: --przes-powrotu; else the rules
// of the gazetteer place (--miejscowosc-powrotu, or the birth's --miejscowosc
// when the return stays at the birth place), read at the instant itself, so a
// doubled or skipped hour needs no answer; else the birth's offset. Fails
// with BledneDane naming the option (an unknown place, a question of the
// rules that only an option answers).
TWynik<TMiejscePowrotuPolecenia> MiejscePowrotu(TKontekst& k, const TOpcje& opcje,
                                                const wykres::TDaneKosmotypuUrodz& osoba,
                                                double mjdUT);

std::string PomocMiejscaPowrotu();

} // namespace wiersz_polecen
