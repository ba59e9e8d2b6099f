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

// The comparison picker: positions (rows of the whole list) of the first and
// the second person clicked.
struct TWyborDwochOsob {
  int Pierwsza = -1;
  int Druga = -1;
};
// After a click on row biezacyWiersz, with the rows now selected. True when
// more than two are selected: the caller shows the message and clears the
// selection. With one row selected that row is the first person (also when
// the click took another row out of the selection).
bool PoKliknieciu(TWyborDwochOsob& wybor, const std::vector<int>& zaznaczone, int biezacyWiersz);
// The two selected rows, in list order, as (person 1, person 2): person 1 is
// the one clicked first, whose chart is drawn inside.
std::optional<std::pair<int, int>> KolejnoscOsob(const TWyborDwochOsob& wybor,
                                                 std::vector<int> zaznaczone);

} // namespace kartoteka::okna
