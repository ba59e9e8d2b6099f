#pragma once
// A drawing's files as bytes, for a writer that puts them on disk together
// with other files (the command line's all-or-nothing write).
#include "eksport.h"

#include <QByteArray>

namespace grafika {

// The PNG at the drawing's pixel size.
QByteArray Png(const TRysunek& rysunek);
// The SVG, the letters and symbols as outlines.
QByteArray Svg(const TRysunek& rysunek);

} // namespace grafika
