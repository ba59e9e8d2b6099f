#pragma once
// The natal wheel: sign ring, degree ring, house axes, point dots and glyphs.
#include "elementy_kola.h"
#include "rekordy_wykresu.h"
#include "znaki.h"

#include <QPicture>

namespace grafika {

using TProstokatySymboli = TTablicaOd1<TProstokatTrafienia, 12>;
using TProstokatyKropek = TTablicaOd1<TProstokatTrafienia, 14>;

// Sets the renderer's wheel geometry and leaves it set; the palette must be set.
QPicture RysujKolo(TStanGrafiki& stan, const wykres::TWykresUrodz& wykres,
                   TProstokatySymboli& prostokatySymboli, TProstokatyKropek& prostokatyKropek);

} // namespace grafika
