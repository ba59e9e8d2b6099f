#pragma once
// "kosmotyp --sprawdz": an installation checks itself without a screen: the
// report projects, the help books, the fonts and Qt's Polish translations are
// found, and the data folder opens (created and seeded when new). One Polish
// line per check.
#include <QString>

#include <cstdio>

namespace powloka {

// Exit status: 0 when every check passed, 1 otherwise.
int Samosprawdzenie(const QString& katalogDanych, std::FILE* wyjscie);

} // namespace powloka
