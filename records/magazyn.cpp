#include "magazyn.h"

#include "aktualizacja_opisow.h"
#include "przyczyna_bledu.h"
#include "schemat.h"
#include "zasiew.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

#include <filesystem>
#include <sys/stat.h>

namespace kartoteka {

namespace {

QAtomicInt LicznikPolaczen;

// SQLite result codes (primary part of an extended code).
enum : int {
  KodBusy = 5,
  KodLocked = 6,
  KodNoMem = 7,
  KodReadOnly = 8,
  KodIoErr = 10,
  KodCorrupt = 11,
  KodFull = 13,
  KodCantOpen = 14,
  KodConstraint = 19,
  KodNotADb = 26,
};

int KodSqlite(const QSqlError& blad) {
  bool ok = false;
  const int kod = blad.nativeErrorCode().toInt(&ok);
  return ok ? (kod & 0xff) : -1;
}

TStatus Wykonaj(QSqlDatabase& db, const QString& polecenie) {
  QSqlQuery q(db);
  if (q.exec(polecenie))
    return {};
  return BladBazy(q.lastError(), db.databaseName());
}

// SQLite's check of an existing file through a read-only connection, closed
// again before the store opens its own: a damaged file is never written to
// (not even by the checkpoint a closing read-write connection makes).
TStatus SprawdzSpojnosc(const QString& plik, bool pelne) {
  if (!QFileInfo::exists(plik))
    return {};
  const QString polaczenie =
      QString("kartoteka-sprawdzenie-%1").arg(LicznikPolaczen.fetchAndAddRelaxed(1));
  TStatus wynik;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", polaczenie);
    db.setDatabaseName(plik);
    db.setConnectOptions("QSQLITE_OPEN_READONLY");
    if (!db.isValid()) {
      // no driver: said when the store opens its own connection
    } else if (!db.open()) {
      wynik = BladBazy(db.lastError(), plik);
    } else {
      QSqlQuery q(db);
      if (!q.exec(pelne ? "PRAGMA integrity_check" : "PRAGMA quick_check"))
        wynik = BladBazy(q.lastError(), plik);
      else if (!q.next() || q.value(0).toString() != "ok")
        wynik = BladUszkodzonejBazy(plik);
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(polaczenie);
  return wynik;
}

// The database and its companions must be plain files: SQLite would wait for
// ever on a FIFO and cannot use a folder or a device. None for files that
// are plain or missing.
std::optional<TBlad> BladRodzajuPlikowBazy(const QString& plik) {
  for (const char* przyrostek : {"", "-wal", "-shm", "-journal"}) {
    const QString sciezka = plik + QLatin1String(przyrostek);
    struct stat st {};
    if (::stat(QFile::encodeName(sciezka).constData(), &st) != 0 || S_ISREG(st.st_mode))
      continue;
    const char* rodzaj = S_ISDIR(st.st_mode)    ? "folderem"
                         : S_ISFIFO(st.st_mode) ? "potokiem (FIFO)"
                         : S_ISSOCK(st.st_mode) ? "gniazdem"
                                                : "urządzeniem";
    return BladKartoteki(TRodzajBledu::BladPliku,
                         QString("„%1” jest %2, a nie plikiem bazy danych, więc program go nie "
                                 "otworzył: usuń go albo przenieś w inne miejsce i uruchom "
                                 "program ponownie.")
                             .arg(QDir::toNativeSeparators(sciezka), QString::fromUtf8(rodzaj)));
  }
  return std::nullopt;
}

} // namespace

TBlad BladUszkodzonejBazy(const QString& plik) {
  return BladKartoteki(TRodzajBledu::BladBazy,
                       QString("Plik bazy danych „%1” jest uszkodzony (albo nie jest bazą "
                               "danych programu), więc program go nie otworzył: zamknij program "
                               "i odtwórz ten plik z kopii zapasowej.")
                           .arg(QDir::toNativeSeparators(plik)));
}

TBlad BladBazy(const QSqlError& blad, const QString& plik) {
  const auto b = [](TRodzajBledu rodzaj, const QString& tekst) {
    return BladKartoteki(rodzaj, tekst);
  };
  switch (KodSqlite(blad)) {
  case KodBusy:
  case KodLocked:
    return b(TRodzajBledu::BazaZajeta,
             QString("Baza danych „%1” jest zablokowana przez inny program. Zamknij go i "
                     "spróbuj ponownie.")
                 .arg(plik));
  case KodCorrupt:
  case KodNotADb:
    return BladUszkodzonejBazy(plik);
  case KodCantOpen:
    return b(TRodzajBledu::BladPliku, QString("Nie można otworzyć bazy danych „%1”.").arg(plik));
  case KodReadOnly:
    return b(TRodzajBledu::BazaTylkoDoOdczytu,
             QString("Baza danych „%1” jest tylko do odczytu.").arg(plik));
  case KodFull:
    return b(TRodzajBledu::BladPliku,
             QString("Brak miejsca na dysku dla bazy danych „%1”.").arg(plik));
  case KodIoErr:
    return b(TRodzajBledu::BladPliku,
             QString("Błąd odczytu lub zapisu bazy danych „%1”.").arg(plik));
  case KodNoMem:
    return b(TRodzajBledu::BladBazy, QString("Za mało pamięci dla bazy danych „%1”.").arg(plik));
  default:
    return b(TRodzajBledu::BladBazy, QString("Błąd bazy danych „%1”: %2").arg(plik, blad.text()));
  }
}

bool CzyNaruszenieOgraniczenia(const QSqlError& blad) {
  return KodSqlite(blad) == KodConstraint;
}

TTransakcja::TTransakcja(QSqlDatabase db) : Db_(std::move(db)) {
  // IMMEDIATE takes the write lock up front, so a busy database fails here
  // and not half-way through the change.
  QSqlQuery q(Db_);
  Rozpoczeta_ = q.exec("BEGIN IMMEDIATE");
  if (!Rozpoczeta_)
    Blad_ = BladBazy(q.lastError(), Db_.databaseName());
}

bool TTransakcja::Zatwierdz() {
  if (!Rozpoczeta_)
    return false;
  QSqlQuery q(Db_);
  if (!q.exec("COMMIT")) {
    Blad_ = BladBazy(q.lastError(), Db_.databaseName());
    return false;
  }
  Rozpoczeta_ = false;
  return true;
}

TTransakcja::~TTransakcja() {
  if (Rozpoczeta_) {
    QSqlQuery q(Db_);
    q.exec("ROLLBACK");
  }
}

TMagazyn::~TMagazyn() {
  if (Polaczenie.isEmpty())
    return;
  {
    QSqlDatabase db = QSqlDatabase::database(Polaczenie, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(Polaczenie);
}

QSqlDatabase TMagazyn::Baza() const {
  return QSqlDatabase::database(Polaczenie, false);
}

TWynikOtwarcia OtworzMagazyn(const QString& katalog, const TOpcjeMagazynu& opcje) {
  if (!QDir().mkpath(katalog)) {
    // The system's reason (a loop of links, a name too long, no right to write).
    std::error_code blad;
    std::filesystem::create_directories(QFile::encodeName(katalog).toStdString(), blad);
    return BladKartoteki(
        TRodzajBledu::BladPliku,
        QString("Nie można utworzyć katalogu danych „%1”%2.")
            .arg(katalog, blad ? QStringLiteral(": ") +
                                     QString::fromStdString(kosmotyp::PrzyczynaBledu(blad.value()))
                               : QString()));
  }
  auto mag = std::make_unique<TMagazyn>();
  mag->Katalog = QDir(katalog).absolutePath();
  mag->Plik = QDir(mag->Katalog).filePath(NazwaPlikuBazy);
  if (auto blad = BladRodzajuPlikowBazy(mag->Plik))
    return *blad;
  if (auto s = SprawdzSpojnosc(mag->Plik, opcje.PelneSprawdzenie); !s)
    return s.Blad();
  mag->Polaczenie = QString("kartoteka-%1").arg(LicznikPolaczen.fetchAndAddRelaxed(1));
  // The "[PersonalFolder]" shared-directory ("NET DIR") step of the old engine has no counterpart
  // in SQLite.
  QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", mag->Polaczenie);
  if (!db.isValid())
    return BladKartoteki(TRodzajBledu::BladBazy,
                         "Brak sterownika bazy danych SQLite (pakiet libqt6sql6-sqlite).");
  db.setDatabaseName(mag->Plik);
  db.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(opcje.LimitOczekiwaniaMs));
  if (!db.open())
    return BladBazy(db.lastError(), mag->Plik);
  // Reading the schema first: a damaged file or a foreign lock shows here,
  // before anything is written.
  auto wersja = SprawdzWersjeSchematu(db);
  if (!wersja)
    return wersja.Blad();
  for (const char* ustawienie :
       {"PRAGMA foreign_keys = ON", "PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL"})
    if (auto s = Wykonaj(db, ustawienie); !s)
      return s.Blad();

  const auto schemat = UzgodnijPodBlokada(
      db, *wersja, SprawdzWersjeSchematu, [](int w) { return w >= WersjaSchematu; },
      [&](int w) -> TStatus {
        const bool nowa = w == 0;
        if (auto s = MigrujSchemat(db, w); !s)
          return s;
        if (nowa && opcje.Zasiej)
          if (auto s = ZasiejMiejscowosci(db); !s)
            return s;
        mag->Utworzony = nowa;
        return {};
      });
  if (!schemat)
    return schemat.Blad();
  if (auto s = UzgodnijKluczeOsob(db); !s)
    return s.Blad();
  if (opcje.Opisy) {
    const TZbiorOpisow* zbior = opcje.ZbiorOpisow;
    if (!zbior) {
      if (!DostarczoneOpisy())
        return DostarczoneOpisy().Blad();
      zbior = &DostarczoneOpisy().Wartosc();
    }
    auto opisy = UzgodnijOpisy(db, *zbior);
    if (!opisy)
      return opisy.Blad();
    mag->OpisyZastapione = *opisy;
  }
  return mag;
}

} // namespace kartoteka
