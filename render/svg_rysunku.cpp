#include "svg_rysunku.h"

#include "plotno.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace grafika {

namespace {

// Passes every painting call on to a painter of another device, except text:
// the base engine turns text into the glyphs' outlines and paints those as a
// path, which is what reaches the SVG. A hairline (a cosmetic pen) becomes a
// line one pixel wide at the drawing's pixel size: viewers disagree on
// hairlines, most draw them half as wide and grey.
class TSilnikKonturow : public QPaintEngine {
public:
  // plotnoNaPiksel: canvas units per pixel of the drawing's pixel size.
  TSilnikKonturow(QPainter& cel, double plotnoNaPiksel)
      : QPaintEngine(AllFeatures), Cel_(cel), PlotnoNaPiksel_(plotnoNaPiksel) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return User; }

  void updateState(const QPaintEngineState& s) override {
    const DirtyFlags f = s.state();
    // The transform first: a clip is given in the coordinates of its moment.
    if (f & DirtyTransform)
      Cel_.setTransform(s.transform());
    if (f & DirtyPen)
      Pioro_ = s.pen();
    if (f & (DirtyPen | DirtyTransform))
      Cel_.setPen(PioroDoSvg(s.transform()));
    if (f & DirtyBrush)
      Cel_.setBrush(s.brush());
    if (f & DirtyBrushOrigin)
      Cel_.setBrushOrigin(s.brushOrigin());
    if (f & DirtyBackground)
      Cel_.setBackground(s.backgroundBrush());
    if (f & DirtyBackgroundMode)
      Cel_.setBackgroundMode(s.backgroundMode());
    if (f & DirtyFont)
      Cel_.setFont(s.font());
    if (f & DirtyHints)
      Cel_.setRenderHints(s.renderHints());
    if (f & DirtyCompositionMode)
      Cel_.setCompositionMode(s.compositionMode());
    if (f & DirtyOpacity)
      Cel_.setOpacity(s.opacity());
    if (f & DirtyClipPath)
      Cel_.setClipPath(s.clipPath(), s.clipOperation());
    if (f & DirtyClipRegion)
      Cel_.setClipRegion(s.clipRegion(), s.clipOperation());
    if (f & DirtyClipEnabled)
      Cel_.setClipping(s.isClipEnabled());
  }

  void drawPath(const QPainterPath& sciezka) override { Cel_.drawPath(sciezka); }
  void drawPolygon(const QPointF* punkty, int ile, PolygonDrawMode tryb) override {
    if (tryb == PolylineMode)
      Cel_.drawPolyline(punkty, ile);
    else
      Cel_.drawPolygon(punkty, ile, tryb == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
  }
  void drawLines(const QLineF* linie, int ile) override { Cel_.drawLines(linie, ile); }
  void drawRects(const QRectF* prostokaty, int ile) override { Cel_.drawRects(prostokaty, ile); }
  void drawEllipse(const QRectF& r) override { Cel_.drawEllipse(r); }
  void drawPoints(const QPointF* punkty, int ile) override { Cel_.drawPoints(punkty, ile); }
  void drawPixmap(const QRectF& r, const QPixmap& obraz, const QRectF& zrodlo) override {
    Cel_.drawPixmap(r, obraz, zrodlo);
  }
  void drawImage(const QRectF& r, const QImage& obraz, const QRectF& zrodlo,
                 Qt::ImageConversionFlags flagi) override {
    Cel_.drawImage(r, obraz, zrodlo, flagi);
  }

private:
  QPen PioroDoSvg(const QTransform& t) const {
    if (!Pioro_.isCosmetic() || Pioro_.style() == Qt::NoPen)
      return Pioro_;
    const double skala = std::sqrt(std::abs(t.determinant()));
    QPen p = Pioro_;
    p.setCosmetic(false);
    p.setWidthF(std::max(Pioro_.widthF(), 1.0) * PlotnoNaPiksel_ / (skala > 0 ? skala : 1.0));
    return p;
  }

  QPainter& Cel_;
  double PlotnoNaPiksel_;
  QPen Pioro_;
};

// A device of the drawing's size at 96 dpi painted through that engine.
class TUrzadzenieKonturow : public QPaintDevice {
public:
  TUrzadzenieKonturow(QSize rozmiar, QPainter& cel, double plotnoNaPiksel)
      : Rozmiar_(rozmiar), Silnik_(cel, plotnoNaPiksel) {}
  QPaintEngine* paintEngine() const override { return &Silnik_; }

protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
    case PdmWidth:
      return Rozmiar_.width();
    case PdmHeight:
      return Rozmiar_.height();
    case PdmWidthMM:
      return qRound(Rozmiar_.width() * 25.4 / 96);
    case PdmHeightMM:
      return qRound(Rozmiar_.height() * 25.4 / 96);
    case PdmNumColors:
      return INT_MAX;
    case PdmDepth:
      return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return 96;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return int(devicePixelRatioFScale());
    }
    return 0;
  }

private:
  QSize Rozmiar_;
  mutable TSilnikKonturow Silnik_;
};

} // namespace

bool ZapiszSvg(QIODevice& cel, const TRysunek& r) {
  QSvgGenerator generator;
  generator.setOutputDevice(&cel);
  generator.setSize(r.Piksele);
  generator.setViewBox(QRect(QPoint(0, 0), r.Plotno));
  generator.setResolution(96);
  generator.setTitle(r.Tytul.isEmpty() ? r.Nazwa : r.Tytul);
  generator.setDescription(QStringLiteral("Kosmotyp"));
  QPainter doSvg;
  if (!doSvg.begin(&generator))
    return false;
  {
    TUrzadzenieKonturow kontury(r.Plotno, doSvg,
                                double(r.Plotno.width()) / std::max(1, r.Piksele.width()));
    QPainter malarz(&kontury);
    OdtworzObraz(malarz, r.Obraz, r.Plotno, QRectF(QPointF(0, 0), r.Plotno));
  }
  return doSvg.end();
}

} // namespace grafika
