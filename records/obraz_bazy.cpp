#include "obraz_bazy.h"

#include "magazyn.h"

#include <QAtomicInt>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <cstring>
#include <sqlite3.h>

namespace kartoteka {

namespace {

QAtomicInt LicznikPolaczen;

// Bytes 18 and 19 of a database's header: the file format versions, 2 for a
// database in write-ahead-log mode, 1 for a rollback-journal one.
constexpr qsizetype BajtWersjiZapisu = 18;
constexpr qsizetype BajtWersjiOdczytu = 19;

sqlite3* Uchwyt(const QSqlDatabase& db) {
  if (!db.isOpen())
    return nullptr;
  const QVariant v = db.driver()->handle();
  if (!v.isValid() || std::strcmp(v.typeName(), "sqlite3*") != 0)
    return nullptr;
  return *static_cast<sqlite3* const*>(v.constData());
}

// An SQLite result code as the store's Polish failure naming `plik`.
TBlad BladSqlite(int kod, const QString& plik) {
  const QString tekst = QString::fromUtf8(sqlite3_errstr(kod));
  return BladBazy(QSqlError(QString(), tekst, QSqlError::UnknownError, QString::number(kod)), plik);
}

void OznaczDziennikWycofania(QByteArray& obraz) {
  if (obraz.size() > BajtWersjiOdczytu && obraz[BajtWersjiZapisu] == 2 &&
      obraz[BajtWersjiOdczytu] == 2) {
    obraz[BajtWersjiZapisu] = 1;
    obraz[BajtWersjiOdczytu] = 1;
  }
}

// The whole of `zrodlo` into `cel` in one step of the online backup: one read
// transaction of the source and one write transaction of the target. A lock
// held elsewhere is waited for a while, as the store waits.
TStatus Kopiuj(sqlite3* zrodlo, sqlite3* cel, const QString& plik) {
  sqlite3_backup* kopia = sqlite3_backup_init(cel, "main", zrodlo, "main");
  if (!kopia)
    return BladSqlite(sqlite3_errcode(cel), plik);
  constexpr int ProbyPrzyBlokadzie = 100;
  constexpr int PrzerwaMs = 50;
  int kod = SQLITE_OK;
  for (int proba = 0;; ++proba) {
    kod = sqlite3_backup_step(kopia, -1);
    if ((kod != SQLITE_BUSY && kod != SQLITE_LOCKED) || proba >= ProbyPrzyBlokadzie)
      break;
    QThread::msleep(PrzerwaMs);
  }
  const int koniec = sqlite3_backup_finish(kopia);
  if (kod != SQLITE_DONE)
    return BladSqlite(kod, plik);
  if (koniec != SQLITE_OK)
    return BladSqlite(koniec, plik);
  return {};
}

} // namespace

TPolaczenieBazy::TPolaczenieBazy(const QString& plik, bool tylkoDoOdczytu, int limitMs)
    : Nazwa_(QStringLiteral("kartoteka-obraz-%1").arg(LicznikPolaczen.fetchAndAddRelaxed(1))) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Nazwa_);
  if (!db.isValid()) {
    Stan_ = BladKartoteki(TRodzajBledu::BladBazy,
                          "Brak sterownika bazy danych SQLite (pakiet libqt6sql6-sqlite).");
    return;
  }
  db.setDatabaseName(plik);
  QString opcje = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(limitMs);
  if (tylkoDoOdczytu)
    opcje += QStringLiteral(";QSQLITE_OPEN_READONLY");
  db.setConnectOptions(opcje);
  if (!db.open())
    Stan_ = BladBazy(db.lastError(), plik);
  else if (!Uchwyt(db))
    Stan_ = BladKartoteki(TRodzajBledu::BladBazy,
                          "Sterownik bazy danych nie daje dostępu do biblioteki SQLite.");
}

TPolaczenieBazy::~TPolaczenieBazy() {
  {
    QSqlDatabase db = QSqlDatabase::database(Nazwa_, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(Nazwa_);
}

QSqlDatabase TPolaczenieBazy::Baza() const {
  return QSqlDatabase::database(Nazwa_, false);
}

TWynik<QByteArray> ObrazBazy(const QString& plik) {
  const TPolaczenieBazy zrodlo(plik, true);
  if (!zrodlo.Stan())
    return zrodlo.Stan().Blad();
  const TPolaczenieBazy pamiec(QStringLiteral(":memory:"), false);
  if (!pamiec.Stan())
    return pamiec.Stan().Blad();
  sqlite3* cel = Uchwyt(pamiec.Baza());
  if (auto s = Kopiuj(Uchwyt(zrodlo.Baza()), cel, plik); !s)
    return s.Blad();
  sqlite3_int64 rozmiar = 0;
  unsigned char* bajty = sqlite3_serialize(cel, "main", &rozmiar, 0);
  if (!bajty) {
    if (rozmiar == 0) // an empty database has no pages
      return QByteArray();
    return BladSqlite(SQLITE_NOMEM, plik);
  }
  QByteArray obraz(reinterpret_cast<const char*>(bajty), qsizetype(rozmiar));
  sqlite3_free(bajty);
  OznaczDziennikWycofania(obraz);
  return obraz;
}

TStatus OtworzObraz(TPolaczenieBazy& polaczenie, const QByteArray& obraz) {
  const QString nazwa = polaczenie.Baza().databaseName();
  sqlite3* db = Uchwyt(polaczenie.Baza());
  if (!db)
    return polaczenie.Stan() ? BladSqlite(SQLITE_MISUSE, nazwa) : polaczenie.Stan();
  if (obraz.isEmpty())
    return BladSqlite(SQLITE_NOTADB, nazwa);
  QByteArray kopia = obraz;
  OznaczDziennikWycofania(kopia);
  const auto rozmiar = static_cast<sqlite3_int64>(kopia.size());
  auto* bufor = static_cast<unsigned char*>(sqlite3_malloc64(static_cast<sqlite3_uint64>(rozmiar)));
  if (!bufor)
    return BladSqlite(SQLITE_NOMEM, nazwa);
  std::memcpy(bufor, kopia.constData(), static_cast<std::size_t>(rozmiar));
  // SQLite frees the buffer with the connection, or at once when it refuses it.
  const int kod =
      sqlite3_deserialize(db, "main", bufor, rozmiar, rozmiar,
                          SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
  if (kod != SQLITE_OK)
    return BladSqlite(kod, nazwa);
  return {};
}

TWynik<QString> SprawdzenieSpojnosci(QSqlDatabase& db) {
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("PRAGMA integrity_check")))
    return BladBazy(q.lastError(), db.databaseName());
  if (!q.next())
    return QStringLiteral("brak odpowiedzi sprawdzenia");
  return q.value(0).toString();
}

TStatus PrzepiszBaze(const QString& zrodlo, const QString& cel) {
  const TPolaczenieBazy z(zrodlo, true);
  if (!z.Stan())
    return z.Stan();
  const TPolaczenieBazy c(cel, false);
  if (!c.Stan())
    return c.Stan();
  // The new database on the disk before the commit says it is there.
  QSqlQuery q(c.Baza());
  if (!q.exec(QStringLiteral("PRAGMA synchronous = FULL")))
    return BladBazy(q.lastError(), cel);
  return Kopiuj(Uchwyt(z.Baza()), Uchwyt(c.Baza()), cel);
}

} // namespace kartoteka
