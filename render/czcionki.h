#pragma once
// The fonts every drawing and every window selects by name.
#include "wynik.h"

#include <QString>

namespace grafika {

inline const QString CzcionkaSymboli = QStringLiteral("Redudorevi");
inline const QString CzcionkaTekstu = QStringLiteral("Tahoma");
// Where a character is missing from "Tahoma", the installed sans font
// (fonts-noto-core) draws it.
inline const QString ZastepstwoTekstu = QStringLiteral("Noto Sans");

// Registers the bundled fonts: the symbol font and "Tahoma" (made to the
// design font's metrics, with the Polish letters; its bold is the regular
// face emboldened), with Noto Sans behind "Tahoma" for missing characters. Every program with a
// drawing or a window calls it once, after its QGuiApplication exists;
// calling it again changes nothing. Fails with BladPliku naming the font.
kosmotyp::TStatus ZarejestrujCzcionki();

} // namespace grafika
