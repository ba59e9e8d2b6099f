#pragma once
// The plain controls the forms are made of, named and placed from the
// window's geometry table.
#include "geometria.h"

class QFrame;
class QLabel;

namespace podstawa {

// A label at its place; it sizes itself to the text set later (adjustSize).
QLabel* Etykieta(QWidget* rodzic, TGeometria geometria, std::string_view nazwa,
                 bool pogrubiona = false);
// A sunken horizontal line (a bevel between the header and the drawings).
QFrame* LiniaWklesla(QWidget* rodzic, TGeometria geometria, std::string_view nazwa);
// A plain one-pixel box or line.
QFrame* Kreska(QWidget* rodzic, TGeometria geometria, std::string_view nazwa);

} // namespace podstawa
