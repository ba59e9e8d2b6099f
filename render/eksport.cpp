#include "eksport.h"

#include "bajty_rysunku.h"
#include "pliki_programu.h"
#include "plotno.h"
#include "rysunki_wykresu.h"
#include "svg_rysunku.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

namespace grafika {

std::vector<TRysunek> RysunkiUrodz(TStanGrafiki& stan, const wykres::TWykresUrodz& wykres) {
  return RysujWykresUrodz(stan, wykres).Rysunki;
}

std::vector<TRysunek> RysunkiPorown(TStanGrafikiPorown& stan, const wykres::TWykresUrodz& wykres1,
                                    const wykres::TWykresUrodz& wykres2,
                                    const TAspektyPorown& aspekty) {
  return RysujWykresPorown(stan, wykres1, wykres2, aspekty).Rysunki;
}

QImage ObrazRastrowy(const TRysunek& rysunek) {
  QImage obraz(rysunek.Piksele, QImage::Format_RGB32);
  obraz.setDotsPerMeterX(3780);
  obraz.setDotsPerMeterY(3780);
  obraz.fill(Qt::white);
  QPainter malarz(&obraz);
  malarz.setRenderHint(QPainter::Antialiasing);
  malarz.setRenderHint(QPainter::TextAntialiasing);
  malarz.setRenderHint(QPainter::SmoothPixmapTransform);
  OdtworzObraz(malarz, rysunek.Obraz, rysunek.Plotno, QRectF(QPointF(0, 0), rysunek.Piksele));
  return obraz;
}

namespace {

// The whole file or nothing: written to a temporary file beside it and
// renamed only when every byte reached the disk (a full disk fails here).
// Unbuffered, so that a write the disk refuses is seen at once: a failure in
// the buffer's last flush would slip past the commit.
kosmotyp::TStatus ZapiszPlik(const QString& sciezka, const QByteArray& dane) {
  if (auto s =
          pliki_programu::SprawdzCelZapisu(QFile::encodeName(sciezka).toStdString(),
                                           QStringLiteral("Plik „%1”").arg(sciezka).toStdString());
      !s)
    return s;
  QSaveFile plik(sciezka);
  if (!plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || plik.write(dane) != dane.size() ||
      plik.error() != QFileDevice::NoError || !plik.commit())
    return kosmotyp::Blad(
        kosmotyp::TRodzajBledu::BladPliku,
        QStringLiteral("Nie można zapisać pliku „%1” (brak miejsca na dysku albo brak dostępu).")
            .arg(sciezka)
            .toStdString());
  return {};
}

} // namespace

QByteArray Png(const TRysunek& r) {
  QByteArray dane;
  QBuffer bufor(&dane);
  bufor.open(QIODevice::WriteOnly);
  ObrazRastrowy(r).save(&bufor, "PNG");
  return dane;
}

QByteArray Svg(const TRysunek& r) {
  QByteArray dane;
  QBuffer bufor(&dane);
  bufor.open(QIODevice::WriteOnly);
  ZapiszSvg(bufor, r);
  return dane;
}

kosmotyp::TStatus ZapiszRysunki(const std::vector<TRysunek>& rysunki, const QString& katalog) {
  if (katalog.isEmpty())
    return kosmotyp::Blad(kosmotyp::TRodzajBledu::BledneDane, "Nie podano katalogu rysunków.");
  QDir dir(katalog);
  if (!dir.exists() && !QDir().mkpath(katalog))
    return kosmotyp::Blad(
        kosmotyp::TRodzajBledu::BladPliku,
        QStringLiteral("Nie można utworzyć katalogu „%1”.").arg(katalog).toStdString());
  for (const TRysunek& r : rysunki) {
    if (auto s = ZapiszPlik(dir.filePath(r.Nazwa + QStringLiteral(".png")), Png(r)); !s)
      return s;
    if (auto s = ZapiszPlik(dir.filePath(r.Nazwa + QStringLiteral(".svg")), Svg(r)); !s)
      return s;
  }
  return {};
}

} // namespace grafika
