#pragma once
// The files a chart command writes (--interpretacja, --pdf,
// --interpretacja-pdf). The options only make their bytes; the command checks
// every target before it computes anything and writes them all at the end,
// so a failing output leaves every other target as it was.
//
// A regular file is replaced whole: its new bytes go to an anonymous
// temporary file in its folder (nothing is left there by a kill), and only
// when every one is complete are they linked and renamed over their targets.
// Anything else (a device such as /dev/null, a FIFO, the standard output
// named as /dev/stdout) is written as it is, never replaced.
#include "opcje.h"

#include <QByteArray>

#include <string>
#include <vector>

namespace wiersz_polecen {

struct TPlikWyjsciowy {
  std::string Opcja;   // "--pdf", named in the messages
  std::string Sciezka; // as the user gave it
  QByteArray Bajty;
  bool TworzFolder = false; // its folder is made when missing (the drawings' folder)
};
using TPlikiWyjsciowe = std::vector<TPlikWyjsciowy>;

// Refuses (kind BledneDane, the option as the field) a target that is one of
// the program's files in any data folder (a database, its -wal, -shm or
// -journal, a lock file; also through a link or another name), a folder, or
// a file another output names too. Compares existing files by device and
// inode, others by their canonical path.
TStatus SprawdzPlikiWyjsciowe(const TPlikiWyjsciowe& pliki);

// An output option's file as given (`opcja` present): refused, as above, when
// it is empty or one of the program's files; nothing without the option.
TStatus SprawdzPlikOpcji(const TOpcje& opcje, const char* opcja);

// Writes every file, or none: the targets checked once more as above, then
// kind BladPliku naming the file and the reason when one cannot be written;
// every regular target is then as it was, and a folder made for the files is
// gone again. Interrupting signals wait until the renames are done. The
// failure's field is the option, so it exits with KodBladZapisu (KodWyjscia).
TStatus ZapiszPlikiWyjsciowe(const TPlikiWyjsciowe& pliki);

} // namespace wiersz_polecen
