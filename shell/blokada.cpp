#include "blokada.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace powloka {

using kosmotyp::TRodzajBledu;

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
    return QDir(folder).filePath(QStringLiteral("kosmotyp.lock"));
  const QByteArray skrot =
      QCryptographicHash::hash(dane.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  return QDir(folder).filePath(QStringLiteral("kosmotyp-%1.lock").arg(QString::fromLatin1(skrot)));
}

kosmotyp::TWynik<TBlokada> ZablokujKatalog(const QString& katalogDanych) {
  const QString folder = FolderBlokady(katalogDanych);
  const QString dane =
      QDir::toNativeSeparators(QDir::cleanPath(QDir::current().absoluteFilePath(katalogDanych)));
  if (!QDir().mkpath(folder))
    return kosmotyp::Blad(
        TRodzajBledu::BladPliku,
        QStringLiteral("Nie można utworzyć folderu „%1” na plik blokady programu.")
            .arg(QDir::toNativeSeparators(folder))
            .toStdString());
  auto plik = std::make_unique<QLockFile>(PlikBlokady(katalogDanych, folder));
  // Only a lock whose owner process is gone counts as stale, however old it is.
  plik->setStaleLockTime(0);
  if (plik->tryLock(0))
    return TBlokada{std::move(plik)};
  if (plik->error() == QLockFile::LockFailedError)
    return kosmotyp::Blad(
        TRodzajBledu::WUzyciu,
        QStringLiteral("Program Kosmotyp już działa na folderze danych „%1”.\n"
                       "Przejdź do otwartego okna programu albo zamknij je i uruchom program "
                       "ponownie.")
            .arg(dane)
            .toStdString());
  return kosmotyp::Blad(TRodzajBledu::BladPliku,
                        QStringLiteral("Nie można zapisać pliku blokady programu „%1”.")
                            .arg(QDir::toNativeSeparators(plik->fileName()))
                            .toStdString());
}

} // namespace powloka
