#pragma once
// "--kodowanie" of the interpretation file, for every command that writes one.
#include "opcje.h"
#include "plik_interpretacji.h"

namespace wiersz_polecen {

// UTF-8 with LF unless code page 1250 with CR LF is asked for.
TWynik<interpretacja::TKodowaniePliku> Kodowanie(const TOpcje& opcje);

} // namespace wiersz_polecen
