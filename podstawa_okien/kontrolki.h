#pragma once
// The plain controls the forms are made of, named and placed from the
// window's geometry table.
#include "geometria.h"

class QComboBox;
class QFrame;
class QLabel;

namespace podstawa {

// A label at its place; it sizes itself to the text set later (adjustSize).
QLabel* Etykieta(QWidget* rodzic, TGeometria geometria, std::string_view nazwa,
                 bool pogrubiona = false);
// A label's text (its "&" letter reaching `kontrolka`), the label sized to it.
void Podpisz(QLabel& etykieta, const QString& tekst, QWidget* kontrolka);
// A sunken horizontal line (a bevel between the header and the drawings).
QFrame* LiniaWklesla(QWidget* rodzic, TGeometria geometria, std::string_view nazwa);
// A plain one-pixel box or line.
QFrame* Kreska(QWidget* rodzic, TGeometria geometria, std::string_view nazwa);
// After filling a list whose entries may be longer than its field (places
// with their country): the list opens as wide as its longest entry, its
// completer's list too, and the field's hint shows the chosen entry whole.
void ListaNaSzerokoscPozycji(QComboBox& lista);

} // namespace podstawa
