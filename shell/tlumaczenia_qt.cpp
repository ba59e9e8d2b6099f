#include "tlumaczenia_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace powloka {

kosmotyp::TWynik<std::unique_ptr<QTranslator>> WczytajTlumaczeniaQt(const QString& folder) {
  const QString gdzie =
      folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
  const QString plik = QDir(gdzie).filePath(QStringLiteral("qtbase_pl.qm"));
  auto tlumacz = std::make_unique<QTranslator>();
  if (!tlumacz->load(plik))
    return kosmotyp::Blad(kosmotyp::TRodzajBledu::NieZnaleziono,
                          QStringLiteral("Nie wczytano polskich tłumaczeń Qt „%1”: okna wyboru "
                                         "pliku i drukowania będą po angielsku. Zainstaluj pakiet "
                                         "qt6-translations-l10n.")
                              .arg(QDir::toNativeSeparators(plik))
                              .toStdString());
  return tlumacz;
}

kosmotyp::TWynik<QString> ZaladujTlumaczeniaQt(QCoreApplication& aplikacja, const QString& folder) {
  auto tlumacz = WczytajTlumaczeniaQt(folder);
  if (!tlumacz)
    return tlumacz.Blad();
  QTranslator* zainstalowany = tlumacz->release();
  zainstalowany->setParent(&aplikacja);
  QCoreApplication::installTranslator(zainstalowany);
  return zainstalowany->filePath();
}

} // namespace powloka
