#pragma once
// A drawing as an SVG file that looks the same in any viewer: every letter
// and symbol is written as its outline, so the file needs none of the
// program's fonts.
#include "eksport.h"

class QIODevice;

namespace grafika {

// Writes the drawing at its canvas size (shown at its pixel size), titled
// with its human title. False when the device refused the bytes.
bool ZapiszSvg(QIODevice& cel, const TRysunek& rysunek);

} // namespace grafika
