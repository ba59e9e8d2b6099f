#pragma once
// Reading an import file: the exchange format (.aaf, records "#A93:" and
// "#B93:") or CSV (the export's header, commas or semicolons) into plain
// records, each with the line it starts on. A record that cannot be read
// carries the Polish reason instead; the file's other records are read on.
// Nothing here knows the store.
#include "eksport_kartoteki.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace kartoteka {

// A line longer than this is no record of birth data (a binary file, a file
// of another kind); it is refused without being read further.
inline constexpr qsizetype NajdluzszyWiersz = 64 * 1024;
// A file larger than this is refused as a whole.
inline constexpr qsizetype NajwiekszyPlikImportu = 256 * 1024 * 1024;

struct TRekordZPliku {
  int Wiersz = 0; // the line the record starts on, from 1
  // IdOsoby and IdMiejsca 0; the place as the file gives it: its name, its
  // coordinates (Dlugosc west positive) and its kind (Polish when the country
  // is Poland or not given).
  TOsoba Osoba;
  TMiejsce Miejsce;
  QString Panstwo; // as written in the file; empty: not given
  // Why the record cannot be read; empty when it was read.
  QString Blad;
};

// The records of the file's text in the format given.
std::vector<TRekordZPliku> RekordyZTekstu(const QByteArray& tekst, TFormatEksportu format);

// The format of a file to import: by its extension, else by its first line
// ("#A93:" or a line of field names); nothing when neither tells.
std::optional<TFormatEksportu> FormatImportu(const QString& sciezka, const QByteArray& poczatek);

// The file read whole and its records; BladPliku when it cannot be read or
// is too large, BledneDane when its format cannot be told.
TWynik<std::vector<TRekordZPliku>> CzytajPlikImportu(const QString& sciezka,
                                                     std::optional<TFormatEksportu> format = {});

} // namespace kartoteka
