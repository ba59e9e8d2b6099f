#pragma once
// The place and country editors' checks on OK, in their order, and the
// comparison picker's rule of which person goes inside.
#include "magazyn.h"
#include "rekordy_kartoteki.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kartoteka::okna {

enum class TPoleMiejsca {
  Brak,
  Nazwa,
  SzerStopnie,
  SzerMinuty,
  SzerPolkula,
  DlugStopnie,
  DlugMinuty,
  DlugPolkula,
  Panstwo
};

struct TFormularzMiejsca {
  std::int32_t IdMiejsca = 0;
  QString Nazwa;
  QString SzerStopnie, SzerMinuty, DlugStopnie, DlugMinuty;
  QString PolkulaSzer; // foreign: "", "N" or "S"
  QString PolkulaDlug; // foreign: "", "E" or "W"
  std::optional<std::int32_t> IdPanstwa;
  QString Strefa; // kept as it was: the editor does not change a place's zone
};

struct TSprawdzenieMiejsca {
  QString Komunikat; // empty: valid
  TPoleMiejsca Pole = TPoleMiejsca::Brak;
  TMiejsce Miejsce;
  bool Ok() const { return Komunikat.isEmpty(); }
};

// Degrees and minutes of a stored coordinate for the editors' edits.
std::pair<QString, QString> StopnieMinuty(std::int32_t wartosc);

TSprawdzenieMiejsca SprawdzMiejscePolskie(const TMagazyn& mag, const TFormularzMiejsca& f);
TSprawdzenieMiejsca SprawdzMiejsceZagraniczne(const TMagazyn& mag, const TFormularzMiejsca& f);

} // namespace kartoteka::okna
