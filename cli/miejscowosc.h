#pragma once
// --miejscowosc NAZWA of urodz and tranzyty: the coordinates from the data
// folder's gazetteer and the GMT offset from the Polish zone rules or the
// place's IANA zone. Where the rules would ask the user, the command stops
// with the answers listed and the option that gives one; it never guesses.
#include "opcje.h"
#include "pola_urodz.h"
#include "polecenia.h"
#include "rekordy_kartoteki.h"

#include <span>
#include <vector>

namespace kartoteka {
struct TMagazyn;
}

namespace wiersz_polecen {

inline constexpr TSpecyfikacjaOpcji OpcjeMiejscowosci[] = {
    {"--miejscowosc", "NAZWA"},
    {"--obszar", "N"},
    {"--czas-letni", "tak|nie"},
};

// The birth fields of the options; with --miejscowosc the coordinates (and,
// without --przes, the offset) come from the place, and --miejsce defaults to
// its name. Fails with BledneDane (the option named) for an unknown or
// ambiguous name and for a question of the zone rules; a data folder that
// cannot be read fails with its own kind. The place found is copied into
// miejsceWynik when one is given (left as it is without --miejscowosc).
TWynik<TPolaUrodz> PolaUrodzZMiejscowoscia(TKontekst& k, const TOpcje& opcje,
                                           kartoteka::TMiejsce* miejsceWynik = nullptr);

// A place of the gazetteer with its country's name (empty for a Polish place).
struct TZnaleziona {
  kartoteka::TMiejsce Miejsce;
  QString Panstwo;
  QString Opis() const; // "Nazwa (Państwo)"
};

// The one place of a name ("Nazwa" or "Nazwa (Państwo)"): BledneDane naming
// the option for an unknown name and for several places of that name.
TWynik<TZnaleziona> JednaMiejscowosc(const kartoteka::TMagazyn& mag, std::string_view nazwa,
                                     std::string_view opcja, const QString& katalog);
// The one place named by an option, in the gazetteer of the data folder
// (--dane): as JednaMiejscowosc, a folder that cannot be read failing with
// its own kind.
TWynik<TZnaleziona> MiejscowoscZKatalogu(TKontekst& k, const TOpcje& opcje, std::string_view opcja);

// The options of a command on one birth, in the order its messages follow:
// the birth data, the place by name, the command's own, the calculation
// settings, then `koncowe`.
std::vector<TSpecyfikacjaOpcji> OpcjeUrodzenia(std::span<const TSpecyfikacjaOpcji> wlasne,
                                               std::span<const TSpecyfikacjaOpcji> koncowe);

// The help lines of the three options.
std::string PomocMiejscowosci();

} // namespace wiersz_polecen
