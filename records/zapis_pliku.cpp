#include "zapis_pliku.h"

#include "pliki_programu.h"
#include "przyczyna_bledu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kartoteka {

TStatus SprawdzCelPliku(const QString& sciezka, const QString& czego) {
  const auto odmowa = [&](const QString& powod) {
    return Blad(TRodzajBledu::BledneDane, QStringLiteral("Nie można zapisać %1 do pliku „%2”: %3")
                                              .arg(czego, QDir::toNativeSeparators(sciezka), powod)
                                              .toStdString());
  };
  const QFileInfo f(sciezka);
  if (f.isDir())
    return odmowa(QStringLiteral("to folder. Podaj nazwę pliku."));
  if (f.exists() && !f.isFile())
    return odmowa(QStringLiteral("to nie jest zwykły plik."));
  return pliki_programu::SprawdzCelZapisu(
      QFile::encodeName(sciezka).toStdString(),
      QStringLiteral("Plik „%1”").arg(QDir::toNativeSeparators(sciezka)).toStdString());
}

TStatus ZapiszPlikWCalosci(const QString& sciezka, const QByteArray& bajty) {
  QSaveFile plik(sciezka);
  if (plik.open(QIODevice::WriteOnly) && plik.write(bajty) == bajty.size() && plik.commit())
    return {};
  const QString powod =
      QString::fromStdString(kosmotyp::PrzyczynaBledu(plik.errorString().toStdString()));
  plik.cancelWriting();
  return Blad(TRodzajBledu::BladPliku,
              QStringLiteral("Nie udało się zapisać pliku „%1”: %2. Wcześniejszy plik o tej "
                             "nazwie, jeśli był, pozostał bez zmian.")
                  .arg(QDir::toNativeSeparators(sciezka), powod)
                  .toStdString());
}

} // namespace kartoteka
