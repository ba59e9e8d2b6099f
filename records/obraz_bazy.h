#pragma once
// A whole SQLite database as bytes and back, through SQLite's own calls: the
// online backup (a consistent copy while other connections write) and the
// serialisation of a database held in memory. Qt SQL has neither, so these
// work on the handle of the Qt driver, which is the system's libsqlite3.
#include "wynik_kartoteki.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

namespace kartoteka {

// A connection of its own, closed and removed with the object.
class TPolaczenieBazy {
public:
  // The file `plik` (":memory:" for an empty database in memory), read-only
  // when asked, waiting up to limitMs for another program's lock.
  TPolaczenieBazy(const QString& plik, bool tylkoDoOdczytu, int limitMs = 5000);
  ~TPolaczenieBazy();
  TPolaczenieBazy(const TPolaczenieBazy&) = delete;
  TPolaczenieBazy& operator=(const TPolaczenieBazy&) = delete;

  // Opened, else the reason (with the file's name).
  const TStatus& Stan() const { return Stan_; }
  QSqlDatabase Baza() const;

private:
  QString Nazwa_;
  TStatus Stan_;
};

// The image of the database in the file `plik` as it stands at one moment,
// taken while other connections may be writing: SQLite's online backup in
// one step, under one read transaction of the file. The image is marked as a
// rollback-journal database (a write-ahead-log mark would keep it from being
// opened in memory); the store turns its log on again when it opens it.
TWynik<QByteArray> ObrazBazy(const QString& plik);

// The image opened in memory on `polaczenie` (a connection to ":memory:"),
// which owns a copy of it from then on.
TStatus OtworzObraz(TPolaczenieBazy& polaczenie, const QByteArray& obraz);

// SQLite's full check ("ok"), else the first of its findings.
TWynik<QString> SprawdzenieSpojnosci(QSqlDatabase& db);

// The whole database of the file `zrodlo` written over the database of the
// file `cel` (which must be a database or empty) by the online backup, in one
// write transaction of `cel`: another connection sees the old database or
// the new one, and a kill leaves one of them.
TStatus PrzepiszBaze(const QString& zrodlo, const QString& cel);

} // namespace kartoteka
