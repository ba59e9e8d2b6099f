#pragma once
// The files of a data folder that belong to the program, and the check every
// output path of both programs makes before it writes: a save, an export or
// a command-line output never replaces a database (any SQLite database, also
// of another data folder), its -wal, -shm or -journal, or a lock file.
//
// A target is judged by its name and by its content, through any chain of
// symbolic links (a dangling one too) and whatever other name a hard link
// gives it. Only regular files are read, without waiting: a FIFO or a device
// is never opened here.
#include "wynik.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pliki_programu {

inline constexpr char NazwaBazy[] = "kosmotyp.sqlite";
// The lock file in the data folder itself.
inline constexpr char NazwaBlokady[] = "kosmotyp.lock";
// A lock in a shared lock folder: "kosmotyp-<16 hex digits of the folder's digest>.lock".
inline constexpr char PoczatekBlokadyWspolnej[] = "kosmotyp-";
inline constexpr char KoniecBlokady[] = ".lock";
// SQLite's companions of a database, named by a suffix to its name.
inline constexpr const char* PrzyrostkiBazy[] = {"-wal", "-shm", "-journal"};

enum class TPlikProgramu {
  Baza,         // an SQLite database
  DziennikBazy, // its -wal, -shm or -journal
  Blokada,      // the lock that lets one program at a time work on a folder
};

// The path with every link and "." or ".." resolved, also for a file that
// does not exist yet (its folder resolved, its name kept) and for a link
// that points at such a file.
std::filesystem::path Kanoniczna(const std::filesystem::path& sciezka);

// What of the program `sciezka` is (or would overwrite when written); none
// for anything else, a path that does not exist included (unless its name
// is one of the program's).
std::optional<TPlikProgramu> PlikProgramu(const std::filesystem::path& sciezka);

// The refusal of a target that is one of the program's files (kind
// BledneDane, `pole` as the field), else success. `nazwaCelu` is the path as
// the message shows it.
kosmotyp::TStatus SprawdzCelZapisu(const std::filesystem::path& sciezka, std::string_view nazwaCelu,
                                   std::string pole = {});

// The Polish reason a target of that kind is refused (no final full stop).
std::string PowodOdmowy(TPlikProgramu rodzaj);

} // namespace pliki_programu
