#pragma once
// Code page 1250, the character set of the interpretation files. A character
// it cannot hold is reported, never written as "?".
#include "../engine/wynik.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <utility>

namespace interpretacja {

// `ktoryTekst` names the text in the message (locative: "w opisie planet"),
// so the user knows what to correct; the line around the character is quoted.
kosmotyp::TWynik<QByteArray> KodujCp1250(const QString& tekst, const QString& ktoryTekst = {});

// Parts encoded one after another: the failure names the part that holds
// the character. Each part: its text and its name (as for KodujCp1250).
kosmotyp::TWynik<QByteArray>
KodujCzesciCp1250(std::initializer_list<std::pair<QString, QString>> czesci);
QString DekodujCp1250(const QByteArray& bajty);

} // namespace interpretacja
