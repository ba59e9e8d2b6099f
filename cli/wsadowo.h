#pragma once
// The batch of natal charts (kosmotyp-oblicz wsadowo). Its settings come from
// the caller: with the data folder's store in the whole program, from the
// options alone where the batch runs without the Qt libraries.
#include "opcje.h"
#include "ustawienia_obliczen.h"

#include <string>

namespace wiersz_polecen {

struct TKontekst;
using TUstawieniaWsadu = TWynik<wykres::TUstawieniaObliczen> (*)(TKontekst& k, const TOpcje& opcje);

std::string PomocWsadowo();
int WykonajWsadowo(TKontekst& k, TUstawieniaWsadu ustawieniaWsadu);

} // namespace wiersz_polecen
