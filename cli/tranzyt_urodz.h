#pragma once
// urodz --tranzyt RRRR-MM-DDTGG:MM: the transit chart of a moment (the natal
// chart inside, the sky of that moment at the birth place outside, the cross
// aspects within the transit orbs) as one JSON object.
#include "opcje.h"
#include "polecenia.h"
#include "rekordy_wykresu.h"

#include <string>

namespace wiersz_polecen {

inline constexpr TSpecyfikacjaOpcji OpcjaTranzytu = {"--tranzyt", "RRRR-MM-DDTGG:MM[Z]"};

int WykonajTranzytUrodz(TKontekst& k, const TOpcje& opcje,
                        const wykres::TDaneKosmotypuUrodz& urodzenie);

std::string PomocTranzytuUrodz();

} // namespace wiersz_polecen
