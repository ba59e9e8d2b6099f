#pragma once
// One running program per data folder: a lock file taken at start-up and
// held until the program ends. A second start on the same folder is refused
// before it opens the database.
#include "wynik.h"

#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>

namespace powloka {

// The environment variable (square brackets included) that names the folder
// for the lock file when set; otherwise the lock lies in the data folder.
inline constexpr char ZmiennaFolderuBlokady[] = "[PersonalFolder]";

// Folder of the lock file: the value of "[PersonalFolder]" when set and not
// empty, else the data folder.
QString FolderBlokady(const QString& katalogDanych);

// Path of the lock file for a data folder. In the data folder itself it is
// "kosmotyp.lock"; in a shared lock folder the name carries a digest of the
// data folder's path, so that programs on different data folders do not
// block each other.
QString PlikBlokady(const QString& katalogDanych, const QString& folderBlokady);

// A held lock; releasing happens when it is destroyed.
struct TBlokada {
  std::unique_ptr<QLockFile> Plik;
};

// Takes the lock without waiting. A lock left by a program that no longer
// runs (crash, kill) is taken over. Failure kinds: WUzyciu when another
// program runs on the folder, BladPliku when the lock cannot be written.
kosmotyp::TWynik<TBlokada> ZablokujKatalog(const QString& katalogDanych);

} // namespace powloka
