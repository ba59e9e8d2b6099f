#pragma once
// The version the program names in its about window and on its command line:
// the project's version, the same as its package's.
#include <QString>

#ifndef KOSMOTYP_WERSJA
#error "KOSMOTYP_WERSJA comes from the build (the project's version)"
#endif

namespace powloka {

inline const QString WersjaProgramu = QStringLiteral("wersja " KOSMOTYP_WERSJA);

} // namespace powloka
