#pragma once
// "Kopia zapasowa…" and "Przywróć z kopii…" of the "Kartoteki" menu, and the
// offer of a backup before the store brings an older database up to date:
// the file asked for, the work done below the windows (kopia_zapasowa.h),
// the outcome said.
#include "dialogi.h"
#include "kopia_zapasowa.h"

class QWidget;

namespace kartoteka {

struct TMagazyn;

// The dialogs' questions: the backup file to write, the one to restore.
podstawa::TZapytaniePliku ZapytanieKopii(const QDate& dzien);
podstawa::TZapytaniePliku ZapytaniePrzywracania();

// The question before a restore, naming the copy and what it holds.
QString PytaniePrzywracania(const QString& plikKopii, const TOpisKopii& kopia,
                            const QString& katalog);
// What is said after it.
QString TekstPrzywrocenia(const QString& plikKopii, const TPrzywrocenie& p);

// Asks for the file and writes the backup of the data folder `katalog` (with
// the settings file `plikUstawien`) to it. True when written.
bool ZapiszKopieZapasowa(QWidget* rodzic, const podstawa::TDialogi& dialogi, const QString& katalog,
                         const QString& plikUstawien);

// Asks for the copy, asks whether to replace the card index with it, and
// restores it into the store's own folder (whose lock the program holds);
// the store's lists are told to read their rows again. True when restored
// (the settings file perhaps not: that is said).
bool PrzywrocKopieZapasowa(QWidget* rodzic, const podstawa::TDialogi& dialogi, TMagazyn& mag,
                           const QString& plikUstawien);

// The question the program asks before it opens a database of an older
// version, which the store will bring up to date (and older programs then
// cannot read): Tak asks for a file and writes the backup there; a failure
// or a cancelled file asks again, until the backup is written or the answer
// is Nie. Nothing is asked for a new or current database.
void ZaproponujKopiePrzedUaktualnieniem(QWidget* rodzic, const podstawa::TDialogi& dialogi,
                                        const QString& katalog, const QString& plikUstawien);
QString PytanieOKopiePrzedUaktualnieniem(const QString& katalog, int wersja);

} // namespace kartoteka
