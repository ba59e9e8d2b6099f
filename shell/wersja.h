#pragma once
// The version the program names in its about window and on its command line.
#include <QString>

namespace powloka {

inline const QString WersjaProgramu = QStringLiteral("wersja 4.0");

} // namespace powloka
