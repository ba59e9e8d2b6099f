#pragma once
// The files a chart command writes (--interpretacja, --pdf,
// --interpretacja-pdf). The options only make their bytes; the command checks
// every target before it computes anything and writes them all at the end,
// so a failing output leaves every other target as it was.
//
// A regular file is replaced whole: its new bytes go to a temporary file
// beside it, and only when every temporary file is complete are they renamed
// over their targets. Anything else (a device such as /dev/null, a FIFO, the
// standard output named as /dev/stdout) is written as it is, never replaced.
#include "opcje.h"

#include <QByteArray>

#include <string>
#include <vector>

namespace wiersz_polecen {

struct TPlikWyjsciowy {
  std::string Opcja;   // "--pdf", named in the messages
  std::string Sciezka; // as the user gave it
  QByteArray Bajty;
};
using TPlikiWyjsciowe = std::vector<TPlikWyjsciowy>;

// Refuses (kind BledneDane, the option as the field) a target that is one of
// the files of the database in `katalogDanych` (the database, its -wal, -shm
// or -journal, also through another name or a link), a folder, or a file
// another output names too. Compares existing files by device and inode,
// others by their canonical path.
TStatus SprawdzPlikiWyjsciowe(const TPlikiWyjsciowe& pliki, const QString& katalogDanych);

// An output option's file as given (`opcja` present): refused, as above, when
// it is empty or a file of the call's data folder; nothing without the option.
TStatus SprawdzPlikOpcji(const TOpcje& opcje, const char* opcja);

// Writes every file, or none: kind BladPliku naming the file and the reason
// when one cannot be written; every regular target is then as it was.
TStatus ZapiszPlikiWyjsciowe(const TPlikiWyjsciowe& pliki);

} // namespace wiersz_polecen
