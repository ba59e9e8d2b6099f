#pragma once
// Code page 1250, the character set of the interpretation files. A character
// it cannot hold is reported, never written as "?".
#include "../engine/wynik.h"

#include <QByteArray>
#include <QString>

namespace interpretacja {

kosmotyp::TWynik<QByteArray> KodujCp1250(const QString& tekst);
QString DekodujCp1250(const QByteArray& bajty);

} // namespace interpretacja
