#pragma once
// The backup file: one file that carries a data folder's database and the
// program's settings file. It starts with a line of text that names it, then
// its parts (each a name and its bytes, lengths big-endian), and ends with
// the SHA-256 of everything before, so a damaged or cut file is known before
// any part is used. Its own first line keeps it from being taken for a
// database (which no output may replace): a new copy may replace an old one.
// The database goes in compressed.
#include "wynik_kartoteki.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace kartoteka {

// The extension the dialogs offer.
inline constexpr char RozszerzenieKopii[] = "kopia";

struct TZawartoscKopii {
  QByteArray Baza;                      // the database image (ObrazBazy)
  std::optional<QByteArray> Ustawienia; // the settings file, when there was one
  QDateTime Utworzono;                  // when the copy was taken (UTC)
};

// The file's bytes.
QByteArray ZlozKopie(const TZawartoscKopii& kopia);

// Whether the bytes begin as a backup file does (enough to tell it from any
// other file before reading it whole).
bool PoczatekKopii(const QByteArray& poczatek);
// How many first bytes PoczatekKopii needs.
qsizetype DlugoscPoczatkuKopii();

// The parts of the file's bytes; `nazwa` (the file as the message names it)
// in the failure: not a backup file, or one that is damaged or incomplete
// (BledneDane).
TWynik<TZawartoscKopii> RozlozKopie(const QByteArray& bajty, const QString& nazwa);

} // namespace kartoteka
