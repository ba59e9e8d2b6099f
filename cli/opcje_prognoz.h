#pragma once
// What the forecast commands (tranzyty, solariusz, lunariusz, progresje)
// share: moments written to the second and aspect kinds by name.
#include "opcje.h"
#include "rekordy_wykresu.h"
#include "zdarzenia_tranzytow.h"

#include <string>
#include <string_view>
#include <vector>

namespace wiersz_polecen {

// A moment (MJD UT) to the nearest second, "RRRR-MM-DDTGG:MM:SS" in the time
// przesMinuty east of UT, followed by the suffix.
std::string TekstMomentu(double mjd, int przesMinuty, std::string_view przyrostek);
// "+02:00", "-05:00".
std::string PrzyrostekStrefy(int przesMinuty);

std::vector<std::string_view> RozdzielListe(std::string_view lista);

// Aspect kinds named in a list (koniunkcja, sekstyl, …) with the orb of each.
TWynik<std::vector<prognozy::TAspektTranzytu>>
ParsujAspekty(std::string_view lista, std::string_view opcja, double (*orb)(int rodzaj));

} // namespace wiersz_polecen
