#pragma once
// Where the data directory is: the program's option, else the environment,
// else "dane" under the current directory when that folder exists (a
// terminal started where the data already lies), else the user's data folder
// $XDG_DATA_HOME/kosmotyp/dane (the program started from the desktop menu).
// The store creates and seeds a folder that does not exist yet.
#include <QString>
#include <QStringList>

#include <optional>

namespace kartoteka {

inline constexpr char ZmiennaKataloguDanych[] = "KOSMOTYP_DANE";
inline constexpr char OpcjaKataloguDanych[] = "--dane";
inline constexpr char DomyslnyKatalogDanych[] = "dane";

// "--dane KATALOG" or "--dane=KATALOG" among the program's arguments (argv[0] excluded).
std::optional<QString> KatalogZArgumentow(const QStringList& argumenty);

// The user's own data folder: $XDG_DATA_HOME/kosmotyp/dane
// (~/.local/share/kosmotyp/dane when the variable is not set).
QString KatalogDanychUzytkownika();

// Absolute path of the data directory.
QString UstalKatalogDanych(const std::optional<QString>& zOpcji);

} // namespace kartoteka
