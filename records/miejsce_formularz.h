#pragma once
// The place editors' checks on OK, in their order (the store's own for the
// name and the whole place).
#include "magazyn.h"
#include "pola_kartoteki.h"
#include "rekordy_kartoteki.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kartoteka {

struct TFormularzMiejsca {
  std::int32_t IdMiejsca = 0;
  QString Nazwa;
  QString SzerStopnie, SzerMinuty, DlugStopnie, DlugMinuty;
  QString PolkulaSzer; // foreign: "", "N" or "S"
  QString PolkulaDlug; // foreign: "", "E" or "W"
  std::optional<std::int32_t> IdPanstwa;
  QString Strefa; // kept as it was: the editor does not change a place's zone
};

// Degrees and minutes of a stored coordinate for the editors' edits.
std::pair<QString, QString> StopnieMinuty(std::int32_t wartosc);

// A failure's text is the one the editor shows, its field the control to
// focus. The name comes back trimmed.
TWynik<TMiejsce> SprawdzMiejscePolskie(const TMagazyn& mag, const TFormularzMiejsca& f);
TWynik<TMiejsce> SprawdzMiejsceZagraniczne(const TMagazyn& mag, const TFormularzMiejsca& f);

} // namespace kartoteka
