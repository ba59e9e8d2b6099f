#pragma once
// The data store: one SQLite database file in the data directory.
#include "wynik_kartoteki.h"
#include "zmiany_kartoteki.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <memory>
#include <optional>

namespace kartoteka {

struct TZbiorOpisow;

inline constexpr char NazwaPlikuBazy[] = "kosmotyp.sqlite";

struct TOpcjeMagazynu {
  // How long a statement waits for another program's lock before giving up.
  int LimitOczekiwaniaMs = 5000;
  // Fill a new database with the delivered gazetteer.
  bool Zasiej = true;
  // Keep the description tables at the texts the program carries
  // (ZbiorOpisow, when given, stands in for them).
  bool Opisy = true;
  const TZbiorOpisow* ZbiorOpisow = nullptr;
  // An existing file is checked before it is opened for writing: SQLite's
  // quick check, or its full integrity check (maintenance, self-check).
  bool PelneSprawdzenie = false;
};

// An open store; destroying it closes the connection.
struct TMagazyn {
  QString Katalog;
  QString Plik;
  QString Polaczenie;
  bool Utworzony = false;       // the database was created and seeded by this opening
  bool OpisyZastapione = false; // the description texts were (re)filled by this opening
  // Announced after every successful write of the card index.
  TZmianyKartoteki Zmiany;

  TMagazyn() = default;
  TMagazyn(const TMagazyn&) = delete;
  TMagazyn& operator=(const TMagazyn&) = delete;
  ~TMagazyn();

  QSqlDatabase Baza() const;
};

// Opens (creating and seeding when new) the database in katalog, which is
// created if missing. An existing file is checked first through a read-only
// connection; a damaged one is reported and never opened for writing. Never
// throws; failures come back typed, with Polish text.
using TWynikOtwarcia = TWynik<std::unique_ptr<TMagazyn>>;
TWynikOtwarcia OtworzMagazyn(const QString& katalog, const TOpcjeMagazynu& opcje = {});

// SQLite's check of an existing file (quick, or full when `pelne`) through a
// read-only connection, closed again before anything opens it for writing: a
// damaged file is never written to (not even by the checkpoint a closing
// read-write connection makes). A missing file passes.
TStatus SprawdzSpojnoscBazy(const QString& plik, bool pelne);

// The database and its companions must be plain files: SQLite would wait for
// ever on a FIFO and cannot use a folder or a device. None for files that
// are plain or missing.
std::optional<TBlad> BladRodzajuPlikowBazy(const QString& plik);

// A damaged database file: one sentence naming it and what to do.
TBlad BladUszkodzonejBazy(const QString& plik);

// A database error as a typed failure with a Polish text naming the file.
TBlad BladBazy(const QSqlError& blad, const QString& plik);
bool CzyNaruszenieOgraniczenia(const QSqlError& blad);

// BEGIN IMMEDIATE … COMMIT; rolled back unless Zatwierdz() succeeded.
class TTransakcja {
public:
  explicit TTransakcja(QSqlDatabase db);
  ~TTransakcja();
  TTransakcja(const TTransakcja&) = delete;
  TTransakcja& operator=(const TTransakcja&) = delete;
  const TBlad& Blad() const { return Blad_; }
  bool Rozpoczeta() const { return Rozpoczeta_; }
  bool Zatwierdz();

private:
  QSqlDatabase Db_;
  bool Rozpoczeta_ = false;
  TBlad Blad_;
};

// Brings what the store keeps in step with the program (the schema, the
// persons' sort keys, the description tables), marked by a version that
// `czytaj` reads: a version already `aktualna` costs no write lock; else,
// under the lock, it is read again (another copy of the program may have done
// it while this one waited) and, still stale, `uzgodnij` gets it and the
// change is committed. True when it was done here. `przed`: the version
// already read, before the lock.
template <class TWersja, class TCzytaj, class TAktualna, class TUzgodnij>
TWynik<bool> UzgodnijPodBlokada(QSqlDatabase& db, const TWersja& przed, TCzytaj czytaj,
                                TAktualna aktualna, TUzgodnij uzgodnij) {
  if (aktualna(przed))
    return false;
  TTransakcja t(db);
  if (!t.Rozpoczeta())
    return t.Blad();
  auto teraz = czytaj(db);
  if (!teraz)
    return teraz.Blad();
  if (aktualna(*teraz))
    return false;
  if (auto s = uzgodnij(*teraz); !s)
    return s.Blad();
  if (!t.Zatwierdz())
    return t.Blad();
  return true;
}
template <class TCzytaj, class TAktualna, class TUzgodnij>
TWynik<bool> UzgodnijPodBlokada(QSqlDatabase& db, TCzytaj czytaj, TAktualna aktualna,
                                TUzgodnij uzgodnij) {
  auto przed = czytaj(db);
  if (!przed)
    return przed.Blad();
  return UzgodnijPodBlokada(db, *przed, czytaj, aktualna, uzgodnij);
}

} // namespace kartoteka
