#pragma once
// The moment of the transit window: held in universal time, shown and
// stepped in the local time of the chosen place by its zone rules, so a step
// of a day keeps the clock time across a change to or from summer time.
#include "czas_lokalny.h"
#include "rekordy_wykresu.h"
#include "wykres_tranzytowy.h"

#include <string>

namespace tranzyty {

// The moment (MJD UT) a step of days, months or years of the local calendar
// away, the local clock time kept to the minute.
double PrzesunMoment(const TStrefaMiejsca& strefa, double mjdUT, prognozy::TKrokTranzytu krok,
                     int ile);

// This computer's clock, MJD UT to the minute ("Teraz").
double MjdTeraz();

// The moment's chart data over a place: its local time and offset by the rules.
wykres::TDaneKosmotypuUrodz DaneChwiliMiejsca(const TStrefaMiejsca& strefa, double mjdUT,
                                              std::int32_t dlug, std::int32_t szer,
                                              const std::string& miejsce);

} // namespace tranzyty
