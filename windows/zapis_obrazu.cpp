#include "zapis_obrazu.h"

#include "pliki_programu.h"
#include "przyczyna_bledu.h"
#include "svg_rysunku.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace okna {

namespace {

// The file's error in Polish (the system's text kept for uncommon ones).
QString Przyczyna(const QFileDevice& plik) {
  return QString::fromStdString(kosmotyp::PrzyczynaBledu(plik.errorString().toStdString()));
}

kosmotyp::TStatus Blad(const QString& sciezka, const QString& powod) {
  return kosmotyp::Blad(kosmotyp::TRodzajBledu::BladPliku,
                        QStringLiteral("Nie udało się zapisać obrazu do pliku „%1”: %2.")
                            .arg(QDir::toNativeSeparators(sciezka), powod)
                            .toStdString());
}

} // namespace

TFormatObrazu FormatZRozszerzenia(const QString& sciezka, TFormatObrazu domyslny) {
  const QString rozszerzenie = QFileInfo(sciezka).suffix().toLower();
  if (rozszerzenie == QLatin1String("bmp"))
    return TFormatObrazu::Bmp;
  if (rozszerzenie == QLatin1String("png"))
    return TFormatObrazu::Png;
  if (rozszerzenie == QLatin1String("svg"))
    return TFormatObrazu::Svg;
  return domyslny;
}

kosmotyp::TStatus ZapiszObraz(const QString& sciezka, TFormatObrazu format,
                              const grafika::TRysunek& rysunek, const QImage& naEkranie) {
  if (auto s = pliki_programu::SprawdzCelZapisu(
          QFile::encodeName(sciezka).toStdString(),
          QStringLiteral("Plik „%1”").arg(QDir::toNativeSeparators(sciezka)).toStdString());
      !s)
    return s;
  QSaveFile plik(sciezka);
  if (!plik.open(QIODevice::WriteOnly))
    return Blad(sciezka, Przyczyna(plik));
  bool zapisany = false;
  switch (format) {
  case TFormatObrazu::Bmp:
    zapisany = naEkranie.save(&plik, "BMP");
    break;
  case TFormatObrazu::Png:
    zapisany = naEkranie.save(&plik, "PNG");
    break;
  case TFormatObrazu::Svg:
    zapisany = grafika::ZapiszSvg(plik, rysunek);
    break;
  }
  if (!zapisany) {
    // An encoder that gives up leaves no error of the file itself.
    const QString powod =
        plik.errorString().isEmpty() ? QStringLiteral("błąd zapisu obrazu") : Przyczyna(plik);
    plik.cancelWriting();
    return Blad(sciezka, powod);
  }
  if (!plik.commit())
    return Blad(sciezka, Przyczyna(plik));
  return {};
}

} // namespace okna
