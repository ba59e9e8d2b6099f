#include "blokada.h"

#include "pliki_programu.h"
#include "przyczyna_bledu.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace powloka {

using kosmotyp::TRodzajBledu;
using TRodzaj = TStanBlokady::TRodzaj;

namespace {

QString Natywna(const QString& sciezka) {
  return QDir::toNativeSeparators(sciezka);
}

QByteArray Sciezka(const QString& plik) {
  return QFile::encodeName(plik);
}

bool TenSamPlik(int deskryptor, const QString& plik) {
  struct stat otwarty {};
  struct stat naSciezce {};
  return ::fstat(deskryptor, &otwarty) == 0 &&
         ::lstat(Sciezka(plik).constData(), &naSciezce) == 0 &&
         otwarty.st_dev == naSciezce.st_dev && otwarty.st_ino == naSciezce.st_ino;
}

// Our own line: process id, program, host.
bool ZapiszWlasciciela(int deskryptor) {
  const QByteArray tresc = QByteArray::number(qint64(::getpid())) + "\nkosmotyp\n" +
                           QSysInfo::machineHostName().toUtf8() + "\n";
  if (::ftruncate(deskryptor, 0) != 0 || ::lseek(deskryptor, 0, SEEK_SET) != 0)
    return false;
  return ::write(deskryptor, tresc.constData(), std::size_t(tresc.size())) == tresc.size();
}

// What lies at the path. Leaves in `deskryptor` the file opened (for writing
// when it may be) with our flock on it when the holder's is free, else -1.
TStanBlokady Zbadaj(const QString& plik, int& deskryptor) {
  deskryptor = -1;
  TStanBlokady stan;
  struct stat s {};
  if (::lstat(Sciezka(plik).constData(), &s) != 0)
    return stan; // Brak (or gone meanwhile)
  if (S_ISLNK(s.st_mode)) {
    stan.Rodzaj = TRodzaj::Dowiazanie;
    return stan;
  }
  if (S_ISDIR(s.st_mode)) {
    stan.Rodzaj = TRodzaj::Folder;
    return stan;
  }
  if (!S_ISREG(s.st_mode)) {
    stan.Rodzaj = TRodzaj::Inny;
    return stan;
  }
  stan.Rodzaj = TRodzaj::Plik;
  int fd = ::open(Sciezka(plik).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  stan.Zapisywalny = fd >= 0;
  if (fd < 0)
    fd = ::open(Sciezka(plik).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    const bool wolna = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    stan.Trzymana = !wolna;
    char bufor[512];
    const ssize_t n = ::pread(fd, bufor, sizeof bufor, 0);
    stan.Wlasciciel = CzytajWlasciciela(QByteArray(bufor, n > 0 ? int(n) : 0));
    if (wolna)
      deskryptor = fd;
    else
      ::close(fd);
  }
  if (stan.Wlasciciel) {
    const QString komputer = stan.Wlasciciel->Komputer;
    stan.TenSamKomputer = komputer.isEmpty() || komputer == QSysInfo::machineHostName();
    stan.ProcesIstnieje = ::kill(pid_t(stan.Wlasciciel->Pid), 0) == 0 || errno != ESRCH;
  }
  return stan;
}

} // namespace

TBlokada::TBlokada(TBlokada&& inna) noexcept
    : Plik_(std::move(inna.Plik_)), Deskryptor_(std::exchange(inna.Deskryptor_, -1)) {}

TBlokada& TBlokada::operator=(TBlokada&& inna) noexcept {
  if (this != &inna) {
    Zwolnij();
    Plik_ = std::move(inna.Plik_);
    Deskryptor_ = std::exchange(inna.Deskryptor_, -1);
  }
  return *this;
}

TBlokada::~TBlokada() {
  Zwolnij();
}

void TBlokada::Zwolnij() {
  if (Deskryptor_ < 0)
    return;
  // Removed only while it is still ours (nobody has replaced it meanwhile).
  if (TenSamPlik(Deskryptor_, Plik_))
    ::unlink(Sciezka(Plik_).constData());
  ::close(Deskryptor_);
  Deskryptor_ = -1;
}

QString FolderBlokady(const QString& katalogDanych) {
  const QString wskazany = qEnvironmentVariable(ZmiennaFolderuBlokady);
  if (!wskazany.isEmpty())
    return QDir::cleanPath(QDir::current().absoluteFilePath(wskazany));
  return QDir::cleanPath(QDir::current().absoluteFilePath(katalogDanych));
}

QString PlikBlokady(const QString& katalogDanych, const QString& folderBlokady) {
  const QString dane = QDir::cleanPath(QDir::current().absoluteFilePath(katalogDanych));
  const QString folder = QDir::cleanPath(QDir::current().absoluteFilePath(folderBlokady));
  if (folder == dane)
    return QDir(folder).filePath(QString::fromLatin1(pliki_programu::NazwaBlokady));
  const QByteArray skrot =
      QCryptographicHash::hash(dane.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  return QDir(folder).filePath(QString::fromLatin1(pliki_programu::PoczatekBlokadyWspolnej) +
                               QString::fromLatin1(skrot) +
                               QString::fromLatin1(pliki_programu::KoniecBlokady));
}

std::optional<TWlascicielBlokady> CzytajWlasciciela(const QByteArray& tresc) {
  const QList<QByteArray> wiersze = tresc.split('\n');
  if (wiersze.size() < 3)
    return std::nullopt;
  bool liczba = false;
  const long long pid = wiersze[0].toLongLong(&liczba);
  if (!liczba || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
    return std::nullopt;
  return TWlascicielBlokady{pid, QString::fromUtf8(wiersze[2].trimmed())};
}

TOcenaBlokady OcenBlokade(const TStanBlokady& stan) {
  switch (stan.Rodzaj) {
  case TRodzaj::Brak:
    return TOcenaBlokady::Wolna;
  case TRodzaj::Dowiazanie: // never made by the program
    return TOcenaBlokady::Usun;
  case TRodzaj::Folder:
  case TRodzaj::Inny:
    return TOcenaBlokady::NieJestBlokada;
  case TRodzaj::Plik:
    break;
  }
  // Nothing read and no flock tried: the holder cannot be told from here.
  if (!stan.Trzymana.has_value() && !stan.Wlasciciel)
    return TOcenaBlokady::Nieczytelna;
  const bool innyKomputer = stan.Wlasciciel && !stan.TenSamKomputer;
  if (stan.Trzymana == true)
    return innyKomputer ? TOcenaBlokady::DzialaGdzieIndziej : TOcenaBlokady::Dziala;
  // A file without a holder's line was never finished by a program of ours.
  if (!stan.Wlasciciel)
    return stan.Zapisywalny ? TOcenaBlokady::Przejmij : TOcenaBlokady::Usun;
  // A process on another computer cannot be asked; its flock may not reach here.
  if (innyKomputer)
    return TOcenaBlokady::DzialaGdzieIndziej;
  // The flock says it when it could be tried; else the process id must be gone.
  const bool martwy = stan.Trzymana.has_value() || !stan.ProcesIstnieje;
  if (!martwy)
    return TOcenaBlokady::Dziala;
  return stan.Zapisywalny ? TOcenaBlokady::Przejmij : TOcenaBlokady::Usun;
}

kosmotyp::TBlad BladBlokady(TOcenaBlokady ocena, const TStanBlokady& stan,
                            const QString& katalogDanych, const QString& plikBlokady,
                            int kodBledu) {
  const QString dane = Natywna(QDir::cleanPath(QDir::current().absoluteFilePath(katalogDanych)));
  const QString plik = Natywna(plikBlokady);
  QString tekst;
  TRodzajBledu rodzaj = TRodzajBledu::BladPliku;
  switch (ocena) {
  case TOcenaBlokady::Dziala:
    rodzaj = TRodzajBledu::WUzyciu;
    tekst = QStringLiteral("Program Kosmotyp już działa na folderze danych „%1”.\n"
                           "Przejdź do otwartego okna programu albo zamknij je i uruchom program "
                           "ponownie.")
                .arg(dane);
    break;
  case TOcenaBlokady::DzialaGdzieIndziej:
    rodzaj = TRodzajBledu::WUzyciu;
    tekst = QStringLiteral("Program Kosmotyp działa na folderze danych „%1” na komputerze „%2” "
                           "(proces %3).\nJeśli tam już nie działa, usuń plik blokady „%4” i "
                           "uruchom program ponownie.")
                .arg(dane, stan.Wlasciciel ? stan.Wlasciciel->Komputer : QString())
                .arg(stan.Wlasciciel ? stan.Wlasciciel->Pid : 0)
                .arg(plik);
    break;
  case TOcenaBlokady::NieJestBlokada:
    tekst = QStringLiteral("W miejscu pliku blokady programu „%1” jest %2, a nie plik blokady.\n"
                           "Przenieś go w inne miejsce albo usuń i uruchom program ponownie.")
                .arg(plik, stan.Rodzaj == TRodzaj::Folder ? QStringLiteral("folder")
                                                          : QStringLiteral("plik specjalny"));
    break;
  case TOcenaBlokady::Nieczytelna:
    tekst = QStringLiteral("Nie można odczytać pliku blokady „%1” (należy do innego "
                           "użytkownika?), więc nie wiadomo, czy program Kosmotyp działa na "
                           "folderze danych „%2”.\nJeśli nie działa, usuń ten plik i uruchom "
                           "program ponownie.")
                .arg(plik, dane);
    break;
  case TOcenaBlokady::Usun:
  case TOcenaBlokady::Przejmij:
    tekst = QStringLiteral("Plik blokady „%1” został po programie, który już nie działa, ale nie "
                           "można go usunąć: %2.\nUsuń go jako jego właściciel albo "
                           "administrator i uruchom program ponownie.")
                .arg(plik, QString::fromStdString(kosmotyp::PrzyczynaBledu(kodBledu)));
    break;
  case TOcenaBlokady::Wolna:
    tekst = QStringLiteral("Nie można zapisać pliku blokady programu „%1”: %2.")
                .arg(plik, QString::fromStdString(kosmotyp::PrzyczynaBledu(kodBledu)));
    break;
  }
  return kosmotyp::Blad(rodzaj, tekst.toStdString());
}

kosmotyp::TWynik<TBlokada> ZablokujKatalog(const QString& katalogDanych) {
  const QString folder = FolderBlokady(katalogDanych);
  if (!QDir().mkpath(folder))
    return kosmotyp::Blad(
        TRodzajBledu::BladPliku,
        QStringLiteral("Nie można utworzyć folderu „%1” na plik blokady programu.")
            .arg(Natywna(folder))
            .toStdString());
  const QString plik = PlikBlokady(katalogDanych, folder);
  const QByteArray sciezka = Sciezka(plik);
  // A few rounds: another program may take, leave or replace the file meanwhile.
  for (int proba = 0; proba < 5; ++proba) {
    const int nowy =
        ::open(sciezka.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (nowy >= 0) {
      // Another start may have opened the empty file first and holds it now.
      if (::flock(nowy, LOCK_EX | LOCK_NB) != 0) {
        ::close(nowy);
        continue;
      }
      if (!ZapiszWlasciciela(nowy)) {
        const int kod = errno;
        ::unlink(sciezka.constData());
        ::close(nowy);
        return BladBlokady(TOcenaBlokady::Wolna, {}, katalogDanych, plik, kod);
      }
      return TBlokada(plik, nowy);
    }
    if (errno != EEXIST)
      return BladBlokady(TOcenaBlokady::Wolna, {}, katalogDanych, plik, errno);

    int otwarty = -1;
    const TStanBlokady stan = Zbadaj(plik, otwarty);
    const TOcenaBlokady ocena = OcenBlokade(stan);
    switch (ocena) {
    case TOcenaBlokady::Wolna: // gone meanwhile
      break;
    case TOcenaBlokady::Przejmij:
      if (otwarty >= 0 && TenSamPlik(otwarty, plik) && ZapiszWlasciciela(otwarty))
        return TBlokada(plik, otwarty);
      break;
    case TOcenaBlokady::Usun:
      // Only the file we looked at (a file replaced meanwhile is looked at again).
      if (otwarty < 0 || TenSamPlik(otwarty, plik)) {
        if (::unlink(sciezka.constData()) != 0 && errno != ENOENT) {
          const int kod = errno;
          if (otwarty >= 0)
            ::close(otwarty);
          return BladBlokady(ocena, stan, katalogDanych, plik, kod);
        }
      }
      break;
    case TOcenaBlokady::Dziala:
    case TOcenaBlokady::DzialaGdzieIndziej:
    case TOcenaBlokady::NieJestBlokada:
    case TOcenaBlokady::Nieczytelna:
      if (otwarty >= 0)
        ::close(otwarty);
      return BladBlokady(ocena, stan, katalogDanych, plik);
    }
    if (otwarty >= 0)
      ::close(otwarty);
  }
  return BladBlokady(TOcenaBlokady::Dziala, {}, katalogDanych, plik);
}

} // namespace powloka
