#pragma once
// All drawings of a chart, recorded at the sizes of the chart windows' image
// controls, and written out as PNG (at those pixel sizes) and SVG.
#include "grafika_porown.h"
#include "rekordy_wykresu.h"
#include "wynik.h"
#include "znaki.h"

#include <QPicture>
#include <QSize>
#include <QString>

#include <vector>

namespace grafika {

struct TRysunek {
  QString Nazwa; // file name without extension
  QPicture Obraz;
  QSize Plotno;  // canvas units
  QSize Piksele; // on-screen pixel size
  QString Tytul; // what the drawing shows, for people: "Wykres kołowy – Jan Kowalski"
};

// The drawings of the drawing table (rysunki_wykresu.h) in slot order: the six natal ones.
std::vector<TRysunek> RysunkiUrodz(TStanGrafiki& stan, const wykres::TWykresUrodz& wykres);
// The twelve comparison drawings.
std::vector<TRysunek> RysunkiPorown(TStanGrafikiPorown& stan, const wykres::TWykresUrodz& wykres1,
                                    const wykres::TWykresUrodz& wykres2,
                                    const TAspektyPorown& aspekty);

// The picture stretched into a white 96-dpi image of its pixel size.
QImage ObrazRastrowy(const TRysunek& rysunek);

// Writes NAME.png and NAME.svg (the letters and symbols as outlines) of every drawing into the
// folder (created when missing). Fails with BladPliku and a Polish message naming the file.
kosmotyp::TStatus ZapiszRysunki(const std::vector<TRysunek>& rysunki, const QString& katalog);

} // namespace grafika
