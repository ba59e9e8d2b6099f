#pragma once
// A file the windows write whole: checked first (never a folder, a special
// file or one of the program's files in any data folder, also through a link
// or another name), then replaced in one step or left as it was.
#include "wynik_kartoteki.h"

#include <QByteArray>
#include <QString>

namespace kartoteka {

// Refused (BledneDane) targets; `czego` names what was to be written there in
// the message ("eksportu", "kopii zapasowej").
TStatus SprawdzCelPliku(const QString& sciezka, const QString& czego);

// The bytes as the whole new file (on the disk before it takes the name);
// BladPliku with the reason when it cannot be written, the earlier file then
// unchanged.
TStatus ZapiszPlikWCalosci(const QString& sciezka, const QByteArray& bajty);

} // namespace kartoteka
