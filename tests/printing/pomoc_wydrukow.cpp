/*
 * Test helpers that build the two example people and the print drawings, make an engine that
 * writes to a PDF, and inspect the written PDF with the external tools pdftotext, pdfinfo,
 * pdfimages and pdftoppm. Every tool call goes through one runner, which turns a failed or
 * timed-out run into a non-fatal test failure and an empty string, so each inspector must cope
 * with empty output. Pages rendered to images are then measured pixel by pixel for ink and for
 * colour.
 */
#include "pomoc_wydrukow.h"

#include "rysunki_druku.h"
#include "urodzenia.h"
#include "wykres_urodz.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wydruki::testy {

namespace {

// Waits up to 60 seconds. On a timeout or a non-zero exit code it records a failure with the
// tool's stderr, lets the test go on, and returns an empty string.
QString Uruchom(const QString& program, const QStringList& argumenty) {
  QProcess p;
  p.start(program, argumenty);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

wykres::TDaneKosmotypuUrodz OsobaA() {
  return przyklady::Osoba("Anna Kowalska", "Kraków", 1980, 5, 17, 14, 25, 120, -1197, 3004);
}
wykres::TDaneKosmotypuUrodz OsobaB() {
  return przyklady::Osoba("Piotr Nowak", "Gdańsk", 1977, 11, 2, 6, 10, 60, -1119, 3261);
}

TRysunkiUrodz RysunkiUrodzDruku(const wykres::TWykresUrodz& wykres, int rodzajDruku) {
  return RysunkiDrukuUrodz(wykres, rodzajDruku);
}

TRysunkiPorown RysunkiPorownDruku(const wykres::TWykresPorown& porown, int rodzajDruku) {
  return RysunkiDrukuPorown(porown, rodzajDruku);
}

TSilnikWydrukow SilnikDoPdf(const QString& pdf) {
  TSilnikWydrukow s;
  // QStringLiteral needs a string literal, so the projects folder must come from a macro that
  // expands to one at build time.
  s.KatalogProjektow = QStringLiteral(KOSMOTYP_RAPORTY_BUDOWY);
  s.Wyjscie = WyjscieDoPdf(pdf);
  return s;
}

QString TekstPdf(const QString& pdf, int strona) {
  QStringList a{QStringLiteral("-layout")};
  // For page 3 the arguments become -layout -f 3 -l 3 <pdf> -, where the final "-" sends the text
  // to standard output for Uruchom to read.
  if (strona > 0)
    a << QStringLiteral("-f") << QString::number(strona) << QStringLiteral("-l")
      << QString::number(strona);
  a << pdf << QStringLiteral("-");
  return Uruchom(QStringLiteral("pdftotext"), a);
}

int LiczbaStronPdf(const QString& pdf) {
  const QString info = Uruchom(QStringLiteral("pdfinfo"), {pdf});
  const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
  // Gives -1 when no "Pages:" line is found, which is also the result of a failed pdfinfo run.
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

int LiczbaObrazowPdf(const QString& pdf) {
  const QStringList wiersze = Uruchom(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // An empty output from a failed run gives -2 here, so only a result of exactly 0 shows that the
  // PDF has no raster image.
  return int(wiersze.size()) - 2; // two header lines
}

QImage StronaPdf(const QString& pdf, int strona, int dpi) {
  QTemporaryDir tmp;
  const QString przedrostek = tmp.filePath(QStringLiteral("s"));
  // With -singlefile, pdftoppm writes exactly the prefix plus ".png", with no page number added,
  // which is the name read back below.
  Uruchom(QStringLiteral("pdftoppm"),
          {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
           QString::number(strona), QStringLiteral("-l"), QString::number(strona),
           QStringLiteral("-singlefile"), pdf, przedrostek});
  // The image is loaded before the temporary folder is removed on return. RGB32 makes every pixel
  // opaque, so the pixels compare equal to qRgb white.
  return QImage(przedrostek + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

double Zapelnienie(const QImage& strona, int dpi, const QRectF& mm) {
  // Converts millimetres to pixels. At 254 dpi k is 10, so a 10 × 5 mm box at (20, 30) becomes the
  // pixel rect (200, 300, 100, 50), then clipped to the page.
  const double k = dpi / 25.4;
  const QRect r =
      QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k).toRect() & strona.rect();
  if (r.isEmpty())
    return 0;
  long long zajete = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (strona.pixel(x, y) != qRgb(255, 255, 255))
        ++zajete;
  // QRect's right and bottom edges are inclusive, so the loops visit exactly width × height pixels
  // and the share lies between 0 and 1.
  return double(zajete) / (double(r.width()) * r.height());
}

bool MaKolor(const QImage& strona) {
  for (int y = 0; y < strona.height(); ++y)
    for (int x = 0; x < strona.width(); ++x) {
      const QRgb p = strona.pixel(x, y);
      const int r = qRed(p), g = qGreen(p), b = qBlue(p);
      // A pixel counts as coloured when its channels differ by more than 24. (200, 180, 170)
      // differs by 30 and counts; (128, 128, 140) differs by 12 and stays grey.
      if (std::max({r, g, b}) - std::min({r, g, b}) > 24)
        return true;
    }
  return false;
}

void ZostawDoObejrzenia(const QString& pdf, const QString& nazwa) {
  const QString katalog = qEnvironmentVariable("KOSMOTYP_PDF_TESTOW");
  if (katalog.isEmpty())
    return;
  QDir().mkpath(katalog);
  const QString cel = QDir(katalog).filePath(nazwa);
  // QFile::copy does not overwrite an existing file, so the old copy is removed first.
  QFile::remove(cel);
  QFile::copy(pdf, cel);
}

} // namespace wydruki::testy
