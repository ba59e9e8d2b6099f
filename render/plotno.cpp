/*
 * Records drawing into a QPicture through TPlotno, which keeps its own pen, brush, font and
 * current position and pushes them into the QPainter only when they change. Font size is given
 * either in points, converted at 96/72, or as a cell height, which TMiaryCzcionek turns into an em
 * through a per-family ratio. Metrics come from a fixed reference image, are built lazily and are
 * dropped on each font change. Shapes and text need different painter pens, so a flag records
 * which one the painter holds. OdtworzObraz replays a finished picture stretched into a rectangle.
 */
#include "plotno.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPen>
#include <QPolygon>

#include <cmath>

namespace grafika {

int Zaokr(double x) {
  return static_cast<int>(std::nearbyint(x));
}

namespace {

// Fonts are measured here, never on the screen: a 96-dpi image.
const QPaintDevice* UrzadzenieWzorcowe() {
  // Built once; only its resolution matters, since 3780 dots per metre × 0.0254 ≈ 96.01 dots per
  // inch.
  static const QImage wzorzec = [] {
    QImage obraz(8, 8, QImage::Format_ARGB32_Premultiplied);
    obraz.setDotsPerMeterX(3780);
    obraz.setDotsPerMeterY(3780);
    return obraz;
  }();
  return &wzorzec;
}

QFont CzcionkaOEm(const QString& nazwa, int em) {
  QFont f(nazwa);
  // Sizes below 1 are raised to 1, because Qt accepts only positive pixel sizes.
  f.setPixelSize(em < 1 ? 1 : em);
  f.setStyleStrategy(QFont::PreferAntialias);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(false);
  return f;
}

} // namespace

int TMiaryCzcionek::EmDlaWysokosciKomorki(const QString& nazwa, int wysokosc) {
  // Cell height per em of a family, measured once at a large size.
  auto it = KomorkaNaEm_.find(nazwa);
  if (it == KomorkaNaEm_.end()) {
    const QFontMetricsF fm(CzcionkaOEm(nazwa, 1000), UrzadzenieWzorcowe());
    // Measuring at an em of 1000 keeps metric rounding from skewing the ratio; e.g. a ratio of 1.2
    // and a wanted cell of 24 give an em of 20.
    it = KomorkaNaEm_.insert(nazwa, fm.height() / 1000.0);
  }
  return Zaokr(wysokosc / it.value());
}

int TMiaryCzcionek::SzerokoscTekstuWysokosci(const QString& nazwa, int wysokosc,
                                             const QString& tekst) {
  // Uses the same em computation as a canvas in cell-height mode, so its widths match what that
  // canvas measures.
  return QFontMetrics(CzcionkaOEm(nazwa, EmDlaWysokosciKomorki(nazwa, wysokosc)),
                      UrzadzenieWzorcowe())
      .horizontalAdvance(tekst);
}

const QFontMetrics& TPlotno::Miara() const {
  // Reset by every font change, so these metrics always belong to the current Czcionka_.
  if (!Miara_)
    Miara_.emplace(Czcionka_, UrzadzenieWzorcowe());
  return *Miara_;
}

TPlotno::TPlotno(QPicture& obraz, int szerokosc, int wysokosc)
    : Obraz_(obraz), Szerokosc_(szerokosc), Wysokosc_(wysokosc) {
  Malarz_.begin(&Obraz_);
  Malarz_.setRenderHint(QPainter::Antialiasing, true);
  Malarz_.setRenderHint(QPainter::TextAntialiasing, true);
  OdswiezPioro();
  OdswiezPedzel();
  // The default font is 8 points, which gives an em of round(8 × 96 / 72) = 11 units.
  UstawCzcionkePunkty(QStringLiteral("Tahoma"), 8);
}

TPlotno::~TPlotno() {
  Malarz_.end();
  // Set after end, so the picture reports the canvas rectangle, including any size later changed
  // by UstawRozmiar.
  Obraz_.setBoundingRect(QRect(0, 0, Szerokosc_, Wysokosc_));
}

void TPlotno::UstawRozmiar(int szerokosc, int wysokosc) {
  Szerokosc_ = szerokosc;
  Wysokosc_ = wysokosc;
}

void TPlotno::OdswiezPioro() {
  // A pen of width 1 stays one device pixel wide at any scale, as a hairline.
  QPen pioro(KolorPiora_);
  pioro.setWidth(GruboscPiora_ <= 1 ? 0 : GruboscPiora_);
  pioro.setCosmetic(GruboscPiora_ <= 1);
  pioro.setCapStyle(Qt::RoundCap);
  pioro.setJoinStyle(Qt::RoundJoin);
  Malarz_.setPen(pioro);
  // Clearing the flag makes Tekst put its own pen back before the next text.
  PioroTekstu_ = false;
}

void TPlotno::PioroKsztaltow() {
  // The shape pen is restored only after text has replaced it, so a run of shapes records no pen
  // changes.
  if (PioroTekstu_)
    OdswiezPioro();
}

void TPlotno::OdswiezPedzel() {
  Malarz_.setBrush(StylPedzla_ == TStylPedzla::Pelny ? QBrush(KolorPedzla_) : QBrush(Qt::NoBrush));
}

void TPlotno::OdswiezCzcionke() {
  // Point mode converts at 96/72; e.g. 12 points give an em of 16.
  const int em = WysokoscKomorki_ ? Miary_.EmDlaWysokosciKomorki(NazwaCzcionki_, Wartosc_)
                                  : Zaokr(Wartosc_ * 96.0 / 72.0);
  // A rebuilt font would lose the underline, so it is carried over; the painter receives the new
  // font lazily in Tekst.
  const bool podkreslenie = Czcionka_.underline();
  Czcionka_ = CzcionkaOEm(NazwaCzcionki_, em);
  Czcionka_.setUnderline(podkreslenie);
  CzcionkaNieaktualna_ = true;
  Miara_.reset();
}

void TPlotno::UstawPioro(const QColor& kolor, int grubosc) {
  KolorPiora_ = kolor;
  GruboscPiora_ = grubosc;
  OdswiezPioro();
}
void TPlotno::UstawGruboscPiora(int grubosc) {
  UstawPioro(KolorPiora_, grubosc);
}

void TPlotno::UstawPedzel(const QColor& kolor, TStylPedzla styl) {
  KolorPedzla_ = kolor;
  StylPedzla_ = styl;
  OdswiezPedzel();
}
void TPlotno::UstawStylPedzla(TStylPedzla styl) {
  UstawPedzel(KolorPedzla_, styl);
}

void TPlotno::UstawCzcionkePunkty(const QString& nazwa, int punkty) {
  NazwaCzcionki_ = nazwa;
  WysokoscKomorki_ = false;
  // Negative sizes are taken by their magnitude.
  Wartosc_ = std::abs(punkty);
  OdswiezCzcionke();
}

void TPlotno::UstawCzcionkeWysokosc(const QString& nazwa, int wysokosc) {
  NazwaCzcionki_ = nazwa;
  WysokoscKomorki_ = true;
  Wartosc_ = std::abs(wysokosc);
  OdswiezCzcionke();
}

void TPlotno::UstawNazweCzcionki(const QString& nazwa) {
  NazwaCzcionki_ = nazwa;
  OdswiezCzcionke();
}

void TPlotno::UstawKolorCzcionki(const QColor& kolor) {
  KolorCzcionki_ = kolor;
}

void TPlotno::UstawPodkreslenie(bool podkreslenie) {
  Czcionka_.setUnderline(podkreslenie);
  CzcionkaNieaktualna_ = true;
  Miara_.reset();
}

int TPlotno::RozmiarCzcionki() const {
  // In cell-height mode the points are estimated from the cell, not the em: a cell of 24 reports
  // 18.
  return WysokoscKomorki_ ? Zaokr(Wartosc_ * 72.0 / 96.0) : Wartosc_;
}

int TPlotno::WysokoscCzcionki() const {
  return WysokoscKomorki_ ? Wartosc_ : Zaokr(Wartosc_ * 96.0 / 72.0);
}

void TPlotno::PrzesunDo(int x, int y) {
  Pioro_ = QPoint(x, y);
}

void TPlotno::LiniaDo(int x, int y) {
  PioroKsztaltow();
  Malarz_.drawLine(Pioro_, QPoint(x, y));
  Pioro_ = QPoint(x, y);
}

void TPlotno::Elipsa(int x1, int y1, int x2, int y2) {
  PioroKsztaltow();
  Malarz_.drawEllipse(QRectF(x1, y1, x2 - x1, y2 - y1));
}

void TPlotno::Wielokat(const std::vector<QPoint>& punkty) {
  PioroKsztaltow();
  Malarz_.drawPolygon(punkty.data(), static_cast<int>(punkty.size()));
}

void TPlotno::Prostokat(int x1, int y1, int x2, int y2) {
  PioroKsztaltow();
  Malarz_.drawRect(QRectF(x1, y1, x2 - x1, y2 - y1));
}

void TPlotno::WypelnijProstokat(int x1, int y1, int x2, int y2) {
  // fillRect uses only the brush, so the shape pen is not restored here.
  Malarz_.fillRect(QRectF(x1, y1, x2 - x1, y2 - y1),
                   StylPedzla_ == TStylPedzla::Pelny ? QBrush(KolorPedzla_) : QBrush(Qt::NoBrush));
}

void TPlotno::Tekst(int x, int y, const QString& tekst) {
  const QFontMetrics& fm = Miara();
  if (CzcionkaNieaktualna_) {
    Malarz_.setFont(Czcionka_);
    CzcionkaNieaktualna_ = false;
  }
  if (!PioroTekstu_ || KolorPioraTekstu_ != KolorCzcionki_) {
    Malarz_.setPen(QPen(KolorCzcionki_));
    PioroTekstu_ = true;
    KolorPioraTekstu_ = KolorCzcionki_;
  }
  // No brush for text: drawText paints nothing behind the glyphs.
  Malarz_.drawText(QPoint(x, y + fm.ascent()), tekst);
  // The pen moves to the end of the text on the same top line, so successive calls chain into
  // runs.
  Pioro_ = QPoint(x + fm.horizontalAdvance(tekst), y);
}

int TPlotno::SzerokoscTekstu(const QString& tekst) const {
  return Miara().horizontalAdvance(tekst);
}

int TPlotno::WysokoscTekstu(const QString&) const {
  return Miara().height();
}

void TPlotno::RysujObraz(int x, int y, const QPicture& obraz) {
  Malarz_.save();
  Malarz_.translate(x, y);
  Malarz_.drawPicture(0, 0, obraz);
  Malarz_.restore();
}

void OdtworzObraz(QPainter& malarz, const QPicture& obraz, const QSize& plotno, const QRectF& cel) {
  const QPaintDevice* urz = malarz.device();
  malarz.save();
  malarz.translate(cel.topLeft());
  // The scale is target size over canvas size, times the picture's logical dpi over the device's;
  // at equal dpi, a canvas 1000 wide drawn into a rectangle 500 wide scales by 0.5.
  malarz.scale(obraz.logicalDpiX() / double(urz->logicalDpiX()) * cel.width() / plotno.width(),
               obraz.logicalDpiY() / double(urz->logicalDpiY()) * cel.height() / plotno.height());
  malarz.drawPicture(0, 0, obraz);
  malarz.restore();
}

} // namespace grafika
