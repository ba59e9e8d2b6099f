#include "eksport.h"

#include "kolo.h"
#include "plotno.h"
#include "rozklady.h"
#include "svg_rysunku.h"
#include "tabele.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

namespace grafika {

namespace {

TRysunek Rysunek(const char* nazwa, QPicture obraz, QSize piksele, QSize plotno,
                 const QString& tytul) {
  return {QString::fromLatin1(nazwa), std::move(obraz), plotno, piksele, tytul};
}

// Tables are recorded at twice the pixel size of their image control.
TRysunek Tabela(const char* nazwa, QPicture obraz, QSize piksele, const QString& tytul) {
  return Rysunek(nazwa, std::move(obraz), piksele, piksele * 2, tytul);
}

const QSize Kolo(500, 500);
const QSize PlotnoKola(RozmiarKola, RozmiarKola);

} // namespace

std::vector<TRysunek> RysunkiUrodz(TStanGrafiki& stan, const wykres::TWykresUrodz& wykres) {
  const TPaletaWykresu& p = stan.Paleta;
  TProstokatySymboli symbole;
  TProstokatyKropek kropki;
  TPokazaneAspekty pokazane;
  long double ulamekKolumny = 0, ulamekWiersza = 0;
  std::vector<TRysunek> r;
  r.push_back(Rysunek("kolo", RysujKolo(stan, wykres, symbole, kropki), Kolo, PlotnoKola,
                      QStringLiteral("Wykres kołowy")));
  r.push_back(Tabela(
      "aspekty", RysujTabeleAspektow(p, wykres, 1042, 462, pokazane, ulamekKolumny, ulamekWiersza),
      {521, 231}, QStringLiteral("Tabela aspektów")));
  r.push_back(Tabela("domy", RysujTabeleDomow(p, wykres, 178, 390), {89, 195},
                     QStringLiteral("Tabela domów")));
  r.push_back(Tabela("planety", RysujTabelePlanet(p, wykres, 232, 446), {116, 223},
                     QStringLiteral("Tabela planet")));
  r.push_back(Tabela("planety_w_domach", RysujPlanetyWDomach(p, wykres, 386, 170), {193, 85},
                     QStringLiteral("Tabela planet w domach")));
  r.push_back(Tabela("planety_w_znakach", RysujPlanetyWZnakach(p, wykres, 386, 170), {193, 85},
                     QStringLiteral("Tabela planet w znakach")));
  return r;
}

std::vector<TRysunek> RysunkiPorown(TStanGrafikiPorown& stan, const wykres::TWykresUrodz& wykres1,
                                    const wykres::TWykresUrodz& wykres2,
                                    const TAspektyPorown& aspekty) {
  const TPaletaWykresu& p = stan.Paleta;
  TProstokatySymboliPorown symbole;
  TProstokatyKropekPorown kropki;
  long double uk = 0, uw = 0;
  std::vector<TRysunek> r;
  r.push_back(Rysunek("kolo", RysujKoloPorown(stan, wykres1, wykres2, aspekty, symbole, kropki),
                      Kolo, PlotnoKola, QStringLiteral("Wykres kołowy")));
  r.push_back(Tabela("aspekty_porown", RysujTabeleAspektowPorown(stan, aspekty, 706, 462, uk, uw),
                     {353, 231}, QStringLiteral("Tabela aspektów porównawczych")));
  r.push_back(Tabela("aspekty_urodz",
                     RysujTabeleAspektowUrodz(stan, wykres1, wykres2, 706, 514, uk, uw), {353, 257},
                     QStringLiteral("Tabela aspektów urodzeniowych")));
  r.push_back(Tabela("suma_aspektow", RysujSumeAspektow(p, aspekty, 146, 250), {73, 125},
                     QStringLiteral("Liczba aspektów")));
  r.push_back(Tabela("planety1", RysujTabelePlanet(p, wykres1, 232, 446), {116, 223},
                     QStringLiteral("Tabela planet, osoba A")));
  r.push_back(Tabela("planety2", RysujTabelePlanet(p, wykres2, 232, 446), {116, 223},
                     QStringLiteral("Tabela planet, osoba B")));
  r.push_back(Tabela("domy1", RysujTabeleDomowPorown(p, wykres1, 178, 210), {89, 105},
                     QStringLiteral("Tabela domów, osoba A")));
  r.push_back(Tabela("domy2", RysujTabeleDomowPorown(p, wykres2, 178, 210), {89, 105},
                     QStringLiteral("Tabela domów, osoba B")));
  r.push_back(Tabela("pwz1", RysujPlanetyWZnakach(p, wykres1, 386, 170), {193, 85},
                     QStringLiteral("Tabela planet w znakach, osoba A")));
  r.push_back(Tabela("pwz2", RysujPlanetyWZnakach(p, wykres2, 386, 170), {193, 85},
                     QStringLiteral("Tabela planet w znakach, osoba B")));
  r.push_back(Tabela("pwd1", RysujPlanetyWDomach(p, wykres1, 386, 170), {193, 85},
                     QStringLiteral("Tabela planet w domach, osoba A")));
  r.push_back(Tabela("pwd2", RysujPlanetyWDomach(p, wykres2, 386, 170), {193, 85},
                     QStringLiteral("Tabela planet w domach, osoba B")));
  return r;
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

} // namespace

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
