#pragma once
// Decoding a JPEG picture with libjpeg (the main window's background).
#include "wynik.h"

#include <QByteArray>
#include <QImage>

namespace powloka {

// An RGB picture from JPEG bytes; a damaged or truncated file is a BladPliku
// failure, never a crash.
kosmotyp::TWynik<QImage> DekodujJpeg(const QByteArray& dane);

} // namespace powloka
