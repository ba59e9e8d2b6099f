/*
 * Locates the folder of files shipped with the program. It looks first next to the running
 * program's folder. If that folder is missing and the program runs inside the build tree, it uses
 * the build tree's staging folder. Every path is made absolute and cleaned, so results compare as
 * plain strings.
 */
#include "dostarczone.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kosmotyp {

namespace {

// A plain prefix test would count "/a/bc" as inside "/a/b". Requiring an exact match or a
// following slash counts only the folder itself and what lies below it.
bool Wewnatrz(const QString& sciezka, const QString& katalog) {
  return sciezka == katalog || sciezka.startsWith(katalog + QLatin1Char('/'));
}

} // namespace

QString KatalogDostarczonychDla(const QString& katalogProgramu, const QString& katalogBudowy) {
  const QString program = QDir::cleanPath(QDir(katalogProgramu).absolutePath());
  const QString obok =
      QDir::cleanPath(program + QStringLiteral("/../" KOSMOTYP_DOSTARCZONE_WZGLEDNIE));
  // An existing folder beside the program always wins. With no build tree to fall back on, the
  // beside-the-program path is returned even if it does not exist.
  if (QFileInfo(obok).isDir() || katalogBudowy.isEmpty())
    return obok;
  const QString budowa = QDir::cleanPath(QDir(katalogBudowy).absolutePath());
  if (Wewnatrz(program, budowa))
    return QDir::cleanPath(budowa + QStringLiteral("/" KOSMOTYP_DOSTARCZONE_WZGLEDNIE));
  // A program outside the build tree gets the beside-the-program path, which may be missing, so
  // callers can still name where they looked.
  return obok;
}

QString KatalogDostarczonych() {
  return KatalogDostarczonychDla(QCoreApplication::applicationDirPath(),
                                 QStringLiteral(KOSMOTYP_KATALOG_BUDOWY));
}

QString PlikDostarczony(const QString& nazwa) {
  return QDir::cleanPath(KatalogDostarczonych() + QLatin1Char('/') + nazwa);
}

} // namespace kosmotyp
