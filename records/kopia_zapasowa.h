#pragma once
// The backup of a data folder in one file and its restoring.
//
// The copy holds the database as it stands at one moment, taken while the
// program may be writing (SQLite's online backup): the card index, the
// calculation settings and the description tables with any change made to
// their texts. The program's settings file (the print kind) goes with it.
//
// Restoring checks the copy whole first (its checksum, SQLite's integrity
// check, the database's version: a newer one is refused, an older one is
// brought up to date as the store does when it opens one) and writes nothing
// before. It then keeps the folder's database as a dated copy beside it,
// prepares the new one in a work folder inside the data folder and puts it
// in place in one step (SQLite's own transaction over the old database, or a
// link where there was none), so a kill at any moment leaves the old state
// or the new one. Another running program's lock on the folder is respected.
#include "plik_kopii.h"
#include "wynik_kartoteki.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace kartoteka {

// What a copy holds, as the messages tell it.
struct TOpisKopii {
  QDateTime Utworzono; // UTC; invalid when the copy does not say
  int Osoby = 0;
  int WersjaBazy = 0;
  bool Ustawienia = false; // it carries a settings file
};

// The copy of the folder's database, with the settings file `plikUstawien`
// when it exists (empty: none), as the file's bytes. Refused: a folder
// without a database, a damaged database, another program's database.
TWynik<QByteArray> ZrobKopie(const QString& katalog, const QString& plikUstawien,
                             TOpisKopii* opis = nullptr);

// The same written to `plikKopii`, whole or not at all: never over one of the
// program's files (a database, its journals, a lock file) of any data folder.
TWynik<TOpisKopii> ZapiszKopie(const QString& katalog, const QString& plikKopii,
                               const QString& plikUstawien);

// The moments of a restore, in order, for whoever watches it.
enum class TEtapPrzywracania {
  Sprawdzona,          // the copy is whole and fits: nothing written yet
  ZachowanaPoprzednia, // the folder's database kept as a dated copy
  Przygotowana,        // the new database complete in the work folder
  ZastapionaBaza,      // the new database in place
  ZapisaneUstawienia,  // the settings file written
};

struct TOpcjePrzywracania {
  // Where the copy's settings file goes; empty: it is not restored.
  QString PlikUstawien;
  // The caller holds the folder's lock itself (the desktop program restoring
  // its own folder); otherwise it is taken here for the restore.
  bool BlokadaWywolujacego = false;
  // Asked once the copy is checked, before anything is written: false
  // cancels (kind Anulowano). Unset: go on.
  std::function<bool(const TOpisKopii&)> Potwierdz;
  std::function<void(TEtapPrzywracania)> PoEtapie;
};

struct TPrzywrocenie {
  TOpisKopii Kopia;
  QString PoprzedniaBaza;    // the dated copy of the replaced database; empty when there was none
  bool Uaktualniona = false; // the copy's database was of an older version
};

// Restores `plikKopii` into the data folder `katalog`, created when missing.
// Failure kinds: BledneDane (not a backup, damaged, incomplete), BazaObca (a
// newer version or not this program's database), WUzyciu (another program
// works on the folder), Anulowano, and the store's and files' own.
TWynik<TPrzywrocenie> PrzywrocKopie(const QString& plikKopii, const QString& katalog,
                                    const TOpcjePrzywracania& opcje = {});

// The name of the dated copy a restore keeps of the replaced database.
QString NazwaPoprzedniejBazy(const QDateTime& kiedy);

// The version of the folder's database when it exists, is the program's and
// is older than this program's (the store will bring it up to date when it
// opens it); none otherwise. Nothing is written.
std::optional<int> WersjaDoUaktualnienia(const QString& katalog);

} // namespace kartoteka
