#include "zapis_eksportu.h"

#include "przyczyna_bledu.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace kartoteka {

namespace {

constexpr const char* PlikiKatalogu[] = {"-wal", "-shm", "-journal"};

// A file by what it is: an existing one by its resolved path, a new one by
// its folder's resolved path and its name.
QString Tozsamosc(const QString& sciezka) {
  const QFileInfo f(sciezka);
  if (f.exists())
    return f.canonicalFilePath();
  const QString folder = QFileInfo(f.absolutePath()).canonicalFilePath();
  return folder.isEmpty() ? QDir::cleanPath(f.absoluteFilePath())
                          : QDir(folder).filePath(f.fileName());
}

TBlad BladCelu(const QString& sciezka, const QString& powod) {
  return Blad(TRodzajBledu::BledneDane,
              QStringLiteral("Nie można zapisać eksportu do pliku „%1”: %2")
                  .arg(QDir::toNativeSeparators(sciezka), powod)
                  .toStdString());
}

} // namespace

TStatus SprawdzCelEksportu(const TMagazyn& mag, const QString& sciezka) {
  const QFileInfo f(sciezka);
  if (f.isDir())
    return BladCelu(sciezka, QStringLiteral("to folder. Podaj nazwę pliku."));
  if (f.exists() && !f.isFile())
    return BladCelu(sciezka, QStringLiteral("to nie jest zwykły plik."));
  QStringList chronione = {mag.Plik, QDir(mag.Katalog).filePath(QStringLiteral("kosmotyp.lock"))};
  for (const char* przyrostek : PlikiKatalogu)
    chronione << mag.Plik + QString::fromLatin1(przyrostek);
  const QString cel = Tozsamosc(sciezka);
  for (const QString& p : chronione)
    if (Tozsamosc(p) == cel)
      return BladCelu(sciezka, QStringLiteral("to plik kartoteki z katalogu danych; zapis "
                                              "zniszczyłby kartotekę. Wybierz inną nazwę pliku."));
  return {};
}

TWynik<std::size_t> ZapiszEksport(const TMagazyn& mag, const QString& sciezka,
                                  TFormatEksportu format, const std::vector<std::int32_t>& id) {
  if (auto s = SprawdzCelEksportu(mag, sciezka); !s)
    return s.Blad();
  const auto osoby = OsobyDoEksportu(mag, id);
  if (!osoby)
    return osoby.Blad();
  const QByteArray bajty = TekstEksportu(*osoby, format);
  QSaveFile plik(sciezka);
  const auto blad = [&] {
    const QString powod =
        QString::fromStdString(kosmotyp::PrzyczynaBledu(plik.errorString().toStdString()));
    plik.cancelWriting();
    return Blad(TRodzajBledu::BladPliku,
                QStringLiteral("Nie udało się zapisać pliku „%1”: %2. Wcześniejszy plik o tej "
                               "nazwie, jeśli był, pozostał bez zmian.")
                    .arg(QDir::toNativeSeparators(sciezka), powod)
                    .toStdString());
  };
  if (!plik.open(QIODevice::WriteOnly) || plik.write(bajty) != bajty.size() || !plik.commit())
    return blad();
  return osoby->size();
}

} // namespace kartoteka
