#include "zapis_eksportu.h"

#include "pliki_programu.h"
#include "przyczyna_bledu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kartoteka {

namespace {

TBlad BladCelu(const QString& sciezka, const QString& powod) {
  return Blad(TRodzajBledu::BledneDane,
              QStringLiteral("Nie można zapisać eksportu do pliku „%1”: %2")
                  .arg(QDir::toNativeSeparators(sciezka), powod)
                  .toStdString());
}

} // namespace

TStatus SprawdzCelEksportu(const QString& sciezka) {
  const QFileInfo f(sciezka);
  if (f.isDir())
    return BladCelu(sciezka, QStringLiteral("to folder. Podaj nazwę pliku."));
  if (f.exists() && !f.isFile())
    return BladCelu(sciezka, QStringLiteral("to nie jest zwykły plik."));
  return pliki_programu::SprawdzCelZapisu(
      QFile::encodeName(sciezka).toStdString(),
      QStringLiteral("Plik „%1”").arg(QDir::toNativeSeparators(sciezka)).toStdString());
}

TWynik<std::size_t> ZapiszEksport(const TMagazyn& mag, const QString& sciezka,
                                  TFormatEksportu format, const std::vector<std::int32_t>& id) {
  if (auto s = SprawdzCelEksportu(sciezka); !s)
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
