// Build-time tool: draws the main window's background picture and renders
// the program's icon.
//   generuj_grafike tlo CZCIONKA.ttf WYJSCIE.jpg
//   generuj_grafike ikona IKONA.svg FOLDER      (ikona-16.png … ikona-256.png)
// The background is drawn here, not taken from anywhere: a night sky from a
// fixed pseudo-random sequence (the same picture on every build), a faint
// band of the Milky Way and a zodiac ring with the twelve sign glyphs of the
// program's symbol font. It is written as a JPEG with libjpeg.
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <QtMath>

#include <cstdio>

#include <jpeglib.h>

namespace {

bool ZapiszJpeg(const QImage& obraz, const QString& plik) {
  const QImage rgb = obraz.convertToFormat(QImage::Format_RGB888);
  FILE* f = std::fopen(QFile::encodeName(plik).constData(), "wb");
  if (!f)
    return false;
  jpeg_compress_struct info;
  jpeg_error_mgr bledy;
  info.err = jpeg_std_error(&bledy);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, f);
  info.image_width = static_cast<JDIMENSION>(rgb.width());
  info.image_height = static_cast<JDIMENSION>(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 85, TRUE);
  info.optimize_coding = TRUE;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW wiersz = const_cast<uchar*>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &wiersz, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return std::fclose(f) == 0;
}

QImage RysujTlo(const QString& czcionka) {
  constexpr int W = 1920, H = 1200;
  QImage obraz(W, H, QImage::Format_RGB32);
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);

  // Sky: deep blue, lighter towards the lower left.
  QRadialGradient niebo(QPointF(W * 0.3, H * 0.85), W * 1.1);
  niebo.setColorAt(0.0, QColor(38, 44, 98));
  niebo.setColorAt(0.45, QColor(16, 20, 56));
  niebo.setColorAt(1.0, QColor(4, 6, 20));
  p.fillRect(obraz.rect(), niebo);

  QRandomGenerator los(20260101);
  // Milky Way: many faint soft dots along a slanting band.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 9000; ++i) {
    const double t = los.generateDouble();
    const double odchylenie =
        (los.generateDouble() + los.generateDouble() + los.generateDouble() - 1.5) * 140.0;
    const QPointF srodek(t * W, H * 0.95 - t * H * 0.8 + odchylenie);
    const double r = 2.0 + los.generateDouble() * 9.0;
    p.setBrush(QColor(170, 180, 255, 5 + static_cast<int>(los.bounded(6))));
    p.drawEllipse(srodek, r, r);
  }
  // Stars: most small and dim, a few bright with a glow.
  for (int i = 0; i < 1400; ++i) {
    const QPointF s(los.generateDouble() * W, los.generateDouble() * H);
    const double jasnosc = std::pow(los.generateDouble(), 3.0);
    const int odcien = static_cast<int>(los.bounded(40));
    const QColor kolor(215 + odcien, 220 + odcien / 2, 255 - odcien / 2,
                       60 + static_cast<int>(jasnosc * 195));
    const double r = 0.5 + jasnosc * 1.8;
    if (jasnosc > 0.55) {
      QRadialGradient poswiata(s, r * 5);
      poswiata.setColorAt(0, QColor(200, 210, 255, 90));
      poswiata.setColorAt(1, QColor(200, 210, 255, 0));
      p.setBrush(poswiata);
      p.drawEllipse(s, r * 5, r * 5);
    }
    p.setBrush(kolor);
    p.drawEllipse(s, r, r);
  }

  // Zodiac ring on the right-hand side, in a muted gold.
  const QPointF c(W * 0.68, H * 0.52);
  const double R = H * 0.36;
  const QColor zloto(214, 180, 96, 150), zlotoSlabe(214, 180, 96, 70);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(zloto, 2.2));
  p.drawEllipse(c, R, R);
  p.drawEllipse(c, R * 0.80, R * 0.80);
  p.setPen(QPen(zlotoSlabe, 1.2));
  p.drawEllipse(c, R * 0.55, R * 0.55);
  p.drawEllipse(c, R * 1.05, R * 1.05);
  for (int stopien = 0; stopien < 360; stopien += 5) {
    const double a = qDegreesToRadians(static_cast<double>(stopien));
    const double r0 = stopien % 30 == 0 ? R * 0.55 : (stopien % 10 == 0 ? R * 0.96 : R * 0.98);
    p.setPen(QPen(stopien % 30 == 0 ? zloto : zlotoSlabe, stopien % 30 == 0 ? 1.6 : 1.0));
    p.drawLine(c + QPointF(std::cos(a) * r0, -std::sin(a) * r0),
               c + QPointF(std::cos(a) * (stopien % 30 == 0 ? R * 1.05 : R),
                           -std::sin(a) * (stopien % 30 == 0 ? R * 1.05 : R)));
  }
  const int id = QFontDatabase::addApplicationFont(czcionka);
  if (id >= 0) {
    QFont f(QFontDatabase::applicationFontFamilies(id).value(0));
    f.setPixelSize(static_cast<int>(R * 0.13));
    p.setFont(f);
    p.setPen(QColor(236, 208, 130, 190));
    for (int znak = 0; znak < 12; ++znak) {
      // Counter-clockwise from Aries just below the left-hand horizon, as on a chart.
      const double a = qDegreesToRadians(180.0 + znak * 30.0 + 15.0);
      const QPointF m = c + QPointF(std::cos(a) * R * 0.90, -std::sin(a) * R * 0.90);
      const QRectF pole(m.x() - R * 0.09, m.y() - R * 0.09, R * 0.18, R * 0.18);
      p.drawText(pole, Qt::AlignCenter, QString(QChar::fromLatin1(static_cast<char>('(' + znak))));
    }
  }
  // Aspect lines inside: a calm triangle and a square, barely visible.
  p.setPen(QPen(QColor(120, 200, 255, 60), 1.4));
  for (const auto& [poczatek, krok, ile] :
       {std::tuple{20.0, 120.0, 3}, std::tuple{65.0, 90.0, 4}}) {
    QPolygonF wielokat;
    for (int i = 0; i < ile; ++i) {
      const double a = qDegreesToRadians(poczatek + i * krok);
      wielokat << c + QPointF(std::cos(a) * R * 0.55, -std::sin(a) * R * 0.55);
    }
    p.drawPolygon(wielokat);
  }
  p.end();
  return obraz;
}

} // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplikacja(argc, argv);
  const QStringList a = aplikacja.arguments();
  if (a.size() == 4 && a[1] == QLatin1String("tlo"))
    return ZapiszJpeg(RysujTlo(a[2]), a[3]) ? 0 : 1;
  if (a.size() == 4 && a[1] == QLatin1String("ikona")) {
    QSvgRenderer svg(a[2]);
    if (!svg.isValid())
      return 1;
    QDir().mkpath(a[3]);
    for (const int rozmiar : {16, 32, 48, 64, 128, 256}) {
      QImage obraz(rozmiar, rozmiar, QImage::Format_ARGB32);
      obraz.fill(Qt::transparent);
      QPainter p(&obraz);
      p.setRenderHint(QPainter::Antialiasing);
      svg.render(&p);
      p.end();
      if (!obraz.save(QDir(a[3]).filePath(QStringLiteral("ikona-%1.png").arg(rozmiar))))
        return 1;
    }
    return 0;
  }
  std::fprintf(stderr,
               "użycie: generuj_grafike tlo CZCIONKA.ttf PLIK.jpg | ikona PLIK.svg FOLDER\n");
  return 2;
}
