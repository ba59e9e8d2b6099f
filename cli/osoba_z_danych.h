#pragma once
// --osoba of tranzyty: a person of the data folder's card index, by number
// or by name, with the zone of the birth place for the local times.
#include "czas_lokalny.h"
#include "opcje.h"
#include "polecenia.h"
#include "rekordy_wykresu.h"

#include <string>

namespace wiersz_polecen {

inline constexpr TSpecyfikacjaOpcji OpcjaOsoby = {"--osoba", "NAZWA|NUMER"};

struct TOsobaZDanych {
  wykres::TDaneKosmotypuUrodz Dane;
  tranzyty::TStrefaMiejsca Strefa;
};

// The person "Imię Nazwisko" or "Nazwisko Imię" (letter case aside) or of
// that number. BledneDane naming --osoba for no such person, for namesakes
// (listed with their numbers) and for a person without a settled offset; a
// data folder that cannot be read fails with its own kind.
TWynik<TOsobaZDanych> OsobaZDanych(TKontekst& k, const TOpcje& opcje, std::string_view tekst);

std::string PomocOsoby();

} // namespace wiersz_polecen
