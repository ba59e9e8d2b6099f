#include "katalog_danych.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kartoteka {

std::optional<QString> KatalogZArgumentow(const QStringList& argumenty) {
  const QString opcja = OpcjaKataloguDanych;
  std::optional<QString> wynik;
  for (qsizetype i = 0; i < argumenty.size(); ++i) {
    if (argumenty[i] == opcja && i + 1 < argumenty.size())
      wynik = argumenty[++i];
    else if (argumenty[i].startsWith(opcja + "="))
      wynik = argumenty[i].mid(opcja.size() + 1);
  }
  return wynik;
}

QString KatalogDanychUzytkownika() {
  const QString dane = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (dane.isEmpty()) // no home folder at all: the current directory is all there is
    return QDir::cleanPath(QDir::current().absoluteFilePath(DomyslnyKatalogDanych));
  return QDir::cleanPath(dane + QStringLiteral("/kosmotyp/") + DomyslnyKatalogDanych);
}

QString UstalKatalogDanych(const std::optional<QString>& zOpcji) {
  QString katalog;
  if (zOpcji && !zOpcji->isEmpty())
    katalog = *zOpcji;
  else if (const QString z = qEnvironmentVariable(ZmiennaKataloguDanych); !z.isEmpty())
    katalog = z;
  else if (QFileInfo(QDir::current().filePath(DomyslnyKatalogDanych)).isDir())
    katalog = DomyslnyKatalogDanych;
  else
    return KatalogDanychUzytkownika();
  return QDir::cleanPath(QDir::current().absoluteFilePath(katalog));
}

} // namespace kartoteka
