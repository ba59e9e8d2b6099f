#pragma once
// Saving a chart drawing as a file: BMP or PNG of what the image control
// shows (its on-screen size), or SVG of the drawing's vector picture with
// its letters and symbols as outlines.
#include "../engine/wynik.h"
#include "eksport.h"

#include <QImage>
#include <QString>

namespace okna {

enum class TFormatObrazu { Bmp, Png, Svg };

// By the file's extension; without a known one, `domyslny`.
TFormatObrazu FormatZRozszerzenia(const QString& sciezka, TFormatObrazu domyslny);

// The whole file or nothing: an earlier file of that name stays when it fails.
kosmotyp::TStatus ZapiszObraz(const QString& sciezka, TFormatObrazu format,
                              const grafika::TRysunek& rysunek, const QImage& naEkranie);

} // namespace okna
