// Writing every drawing of a chart as PNG and SVG.
#include "eksport.h"
#include "kolo.h"
#include "plotno.h"
#include "rozmiary_rysunkow.h"
#include "wykres_testowy.h"
#include "zapis_rysunku.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

using namespace grafika;

namespace {

TAspektyPorown AspektySamZSoba() {
  TAspektyPorown a;
  for (int n = 1; n <= 12; ++n)
    a[(n - 1) * 12 + n] = {0, 0.0, false};
  a[(1 - 1) * 12 + 5] = {15, 3.0, true}; // Sun A - Mars B: a line
  return a;
}

void SprawdzPliki(const std::vector<TRysunek>& rysunki, const QString& katalog,
                  const std::vector<std::pair<const char*, QSize>>& oczekiwane) {
  ASSERT_EQ(rysunki.size(), oczekiwane.size());
  for (const auto& [nazwa, rozmiar] : oczekiwane) {
    const QString baza = QDir(katalog).filePath(QString::fromLatin1(nazwa));
    const QImage png(baza + ".png");
    EXPECT_EQ(png.size(), rozmiar) << nazwa;
    QFile svg(baza + ".svg");
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << nazwa;
    EXPECT_TRUE(svg.readAll().contains("<svg")) << nazwa;
  }
}

} // namespace

TEST(Eksport, SzescRysunkowUrodzeniowych) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString katalog = tmp.filePath("rysunki/urodz"); // created on demand
  TStanGrafiki stan;
  UstawPalete(stan.Paleta, false);
  const auto rysunki = RysunkiUrodz(stan, WykresPrzykladowy());
  const auto zapis = ZapiszRysunki(rysunki, katalog);
  ASSERT_TRUE(zapis) << zapis.Blad().Komunikat;
  SprawdzPliki(rysunki, katalog, testy::RozmiaryRysunkowUrodz);
}

TEST(Eksport, DwanascieRysunkowPorownania) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  TStanGrafikiPorown stan;
  UstawPalete(stan.Paleta, true, DrukCzarnoBialy);
  const auto w = WykresPrzykladowy();
  const auto rysunki = RysunkiPorown(stan, w, w, AspektySamZSoba());
  const auto zapis = ZapiszRysunki(rysunki, tmp.path());
  ASSERT_TRUE(zapis) << zapis.Blad().Komunikat;
  SprawdzPliki(rysunki, tmp.path(), testy::RozmiaryRysunkowPorown);
}

TEST(Eksport, ZnakiZodiakuMajaTuszWPierscieniu) {
  TStanGrafiki stan;
  UstawPalete(stan.Paleta, false);
  const auto rysunki = RysunkiUrodz(stan, WykresPrzykladowy());
  const QImage kolo = ObrazRastrowy(rysunki.front());
  ASSERT_EQ(kolo.size(), QSize(500, 500));
  // Around the centre of each sign glyph (radius R0 - w1 / 2 on the canvas)
  // there must be blue ink of the sign colour.
  const double skala = 500.0 / RozmiarKola;
  for (int s = 1; s <= 12; ++s) {
    const QPoint c = PunktNaKole(stan.Kolo, 30.0 * (s - 0.5), 1000 - 100.05);
    int niebieskie = 0;
    for (int dy = -12; dy <= 12; ++dy)
      for (int dx = -12; dx <= 12; ++dx) {
        const QColor k = kolo.pixelColor(int(c.x() * skala) + dx, int(c.y() * skala) + dy);
        if (k.blue() > 150 && k.red() < 120 && k.green() < 120)
          ++niebieskie;
      }
    EXPECT_GT(niebieskie, 15) << "znak " << s;
  }
}

TEST(Eksport, BladZapisuToKomunikat) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  QFile plik(tmp.filePath("zajete"));
  ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
  plik.close();
  TStanGrafiki stan;
  const auto zapis =
      ZapiszRysunki(RysunkiUrodz(stan, WykresPrzykladowy()), tmp.filePath("zajete/x"));
  ASSERT_FALSE(zapis);
  EXPECT_EQ(zapis.Blad().Rodzaj, kosmotyp::TRodzajBledu::BladPliku);
  EXPECT_EQ(zapis.Blad().Komunikat.rfind("Nie można", 0), 0u) << zapis.Blad().Komunikat;
}

// With the design font's metrics every text of every drawing stays inside its
// canvas: nothing is cut off at the right or the bottom edge.
TEST(Eksport, TekstyWGranicachRysunku) {
  TStanGrafiki stan;
  UstawPalete(stan.Paleta, false);
  const auto w = WykresPrzykladowy();
  auto rysunki = RysunkiUrodz(stan, w);
  TStanGrafikiPorown stanPorown;
  UstawPalete(stanPorown.Paleta, false);
  for (auto& r : RysunkiPorown(stanPorown, w, w, AspektySamZSoba()))
    rysunki.push_back(std::move(r));
  for (const TRysunek& r : rysunki) {
    const TZapisRysunku zapis = ZapiszRysunek(r.Obraz, r.Plotno.width(), r.Plotno.height());
    for (const TZapisTekstu& t : zapis.Teksty) {
      QFont f(t.Rodzina);
      f.setPixelSize(t.Em);
      const QFontMetricsF fm(f);
      const double prawa =
          t.RogLewyGorny.x() +
          fm.horizontalAdvance(t.Tekst.trimmed().isEmpty() ? t.Tekst : t.Tekst.trimmed());
      EXPECT_LE(prawa, r.Plotno.width() + 1)
          << r.Nazwa.toStdString() << ": " << t.Tekst.toStdString() << " at " << t.RogLewyGorny.x();
      EXPECT_LE(t.RogLewyGorny.y() + fm.ascent(), r.Plotno.height() + 1)
          << r.Nazwa.toStdString() << ": " << t.Tekst.toStdString();
    }
  }
}

namespace {

// The share of pixels whose colour differs by more than a third of the scale
// in some channel, both pictures averaged over 2 × 2 pixels first: edges that
// another rasteriser places or smooths a little differently (text hinted on
// screen, outlines not) differ a little, a missing or replaced symbol a lot.
double UdzialRoznych(const QImage& a, const QImage& b) {
  if (a.size() != b.size())
    return 1.0;
  const QSize pol = a.size() / 2;
  const QImage x = a.convertToFormat(QImage::Format_RGB32)
                       .scaled(pol, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage y = b.convertToFormat(QImage::Format_RGB32)
                       .scaled(pol, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  int rozne = 0;
  for (int r = 0; r < x.height(); ++r)
    for (int k = 0; k < x.width(); ++k) {
      const QRgb p = x.pixel(k, r), q = y.pixel(k, r);
      const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
      rozne += d > 85;
    }
  return double(rozne) / (x.width() * x.height());
}

// The SVG drawn by librsvg, which knows none of the program's fonts (they are
// registered inside this process only), at the drawing's pixel size.
QImage ZRsvg(const QString& svg, QSize rozmiar) {
  const QString png = svg + ".rsvg.png";
  QProcess p;
  p.start(QStringLiteral("rsvg-convert"),
          {QStringLiteral("-w"), QString::number(rozmiar.width()), QStringLiteral("-h"),
           QString::number(rozmiar.height()), QStringLiteral("-b"), QStringLiteral("white"),
           QStringLiteral("-o"), png, svg});
  EXPECT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitCode(), 0) << "rsvg-convert (librsvg2-bin): "
                             << p.readAllStandardError().toStdString();
  return QImage(png);
}

} // namespace

// The SVG carries its symbols as outlines: another program draws it as the
// PNG shows it. The same drawing with its text left as text (what a plain
// SVG writer makes) shows letters in place of the symbols and fails the
// comparison, so the comparison sees the fault.
TEST(Eksport, SvgWygladaJakPngBezCzcionekProgramu) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  TStanGrafiki stan;
  UstawPalete(stan.Paleta, false);
  const auto rysunki = RysunkiUrodz(stan, WykresPrzykladowy());
  ASSERT_TRUE(ZapiszRysunki(rysunki, tmp.path()));
  double najwiekszy = 0;
  for (const TRysunek& r : rysunki) {
    SCOPED_TRACE(r.Nazwa.toStdString());
    const QString svg = tmp.filePath(r.Nazwa + ".svg");
    QFile plik(svg);
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    const QByteArray tresc = plik.readAll();
    EXPECT_FALSE(tresc.contains("<text"));
    EXPECT_TRUE(tresc.contains("<title>" + r.Tytul.toUtf8() + "</title>"));
    const double udzial =
        UdzialRoznych(ZRsvg(svg, r.Piksele), QImage(tmp.filePath(r.Nazwa + ".png")));
    EXPECT_LT(udzial, 0.005) << udzial;
    najwiekszy = std::max(najwiekszy, udzial);
  }
  EXPECT_EQ(rysunki.front().Tytul, "Wykres kołowy");

  // The wheel written with plain text elements.
  const TRysunek& kolo = rysunki.front();
  const QString tekstowe = tmp.filePath("kolo_tekst.svg");
  {
    QSvgGenerator generator;
    generator.setFileName(tekstowe);
    generator.setSize(kolo.Piksele);
    generator.setViewBox(QRect(QPoint(0, 0), kolo.Plotno));
    generator.setResolution(96);
    QPainter malarz(&generator);
    OdtworzObraz(malarz, kolo.Obraz, kolo.Plotno, QRectF(QPointF(0, 0), kolo.Plotno));
  }
  const double tekst =
      UdzialRoznych(ZRsvg(tekstowe, kolo.Piksele), QImage(tmp.filePath("kolo.png")));
  std::printf("differing pixels: at most %.4f with outlines, %.4f with text\n", najwiekszy, tekst);
  EXPECT_GT(tekst, 0.02);
}
