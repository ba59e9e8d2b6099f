#pragma once
// Files delivered with the program (report projects, help books): found
// relative to the running program, never in the current directory.
//
// Installed, the program is PREFIX/bin/kosmotyp and its files lie in
// PREFIX/share/kosmotyp. In the build tree every delivered file is staged
// into BUILD/share/kosmotyp, so a program one folder below BUILD finds them
// the same way, and a program deeper in the build tree (a test) falls back to
// that staging folder.
#include <QString>

namespace kosmotyp {

// Folder of the delivered files for the program in `katalogProgramu`, built
// in `katalogBudowy` (empty: no build tree to fall back on).
QString KatalogDostarczonychDla(const QString& katalogProgramu, const QString& katalogBudowy);

// Folder of the delivered files of the running program (needs a
// QCoreApplication).
QString KatalogDostarczonych();

// Absolute path of the delivered file `nazwa` ("wydruki.rav",
// "pomoc/pomoc.qhc"); returned even when the file is missing, so that a
// message can name where it was looked for.
QString PlikDostarczony(const QString& nazwa);

} // namespace kosmotyp
