#pragma once
// Charts, drawings and PDF inspection shared by the printing tests.
#include "polaczenia.h"
#include "rekordy_wykresu.h"
#include "silnik_wydrukow.h"
#include "wykres_porown.h"

#include <QImage>
#include <QString>

namespace wydruki::testy {

wykres::TDaneKosmotypuUrodz OsobaA();
wykres::TDaneKosmotypuUrodz OsobaB();

// The drawings as a chart window hands them to the print: print palette of
// the given kind, in the order of the connection's graphic columns.
TRysunkiUrodz RysunkiUrodzDruku(const wykres::TWykresUrodz& wykres, int rodzajDruku);
TRysunkiPorown RysunkiPorownDruku(const wykres::TWykresPorown& porown, int rodzajDruku);

// An engine reading the build tree's projects and writing every report into `pdf`.
TSilnikWydrukow SilnikDoPdf(const QString& pdf);

// pdftotext of one page (0: all pages), layout kept.
QString TekstPdf(const QString& pdf, int strona = 0);
int LiczbaStronPdf(const QString& pdf);
// Raster images in the PDF (pdfimages -list): none when every drawing stayed vector.
int LiczbaObrazowPdf(const QString& pdf);
// pdftoppm of one page at the given resolution.
QImage StronaPdf(const QString& pdf, int strona, int dpi);
// Share of pixels in the box (millimetres on the page) that are not white.
double Zapelnienie(const QImage& strona, int dpi, const QRectF& mm);
// Whether any pixel of the page has a colour (not a shade of grey).
bool MaKolor(const QImage& strona);

// Where the tests also leave their PDFs for a person to look at, when
// KOSMOTYP_PDF_TESTOW names a folder.
void ZostawDoObejrzenia(const QString& pdf, const QString& nazwa);

} // namespace wydruki::testy
