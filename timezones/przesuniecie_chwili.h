#pragma once
// The GMT offset on Polish territory at an instant of universal time (a solar
// or lunar return). An instant has exactly one local time: in an hour that
// came twice the instant itself tells which occurrence it is, and an hour the
// clocks skipped is never reached. Only what no instant can settle asks the
// user: the area where several existed, and a period the rules leave open.
#include "strefy_czas.h"

#include <optional>

namespace strefy {

struct TPrzesuniecieChwili {
  std::int32_t Minuty = 0;
  // Set when the local time came twice: both offsets, Proponowane = Minuty.
  std::optional<TPodwojnaGodzina> Podwojna;
  friend bool operator==(const TPrzesuniecieChwili&, const TPrzesuniecieChwili&) = default;
};

// ut: the instant as a date-time value read in UT. Fails with Anulowano when
// the user cancelled the area choice or the offset dialog.
kosmotyp::TWynik<TPrzesuniecieChwili> PrzesuniecieWChwiliUT(TDataCzas ut,
                                                            const TDialogiStref& dialogi);

// Dialogs for working the offset out without the user (the local time of a
// calendar row, a step of the transit chart): the area choice and the offset
// question count as cancelled, so what the rules leave open fails with Anulowano.
TDialogiStref DialogiBezPytan();

// "+1:00", or "czas letni (+2:00), ta godzina wystąpiła dwa razy".
std::string OpisPrzesunieciaChwili(const TPrzesuniecieChwili& p);

} // namespace strefy
