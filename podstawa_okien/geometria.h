#pragma once
// A window's geometry as a named table: every control's object name with its
// place on the form, one table per window, instead of numbers inline. A place
// without a size (a label that sizes itself to its text) is only a position.
#include <QRect>
#include <QString>
#include <QWidget>

#include <span>
#include <string_view>

namespace podstawa {

struct TMiejsce {
  std::string_view Nazwa; // the control's object name
  QRect Prostokat;
};
using TGeometria = std::span<const TMiejsce>;

// The place of the named control; a name missing from the table is a
// mistake of the window's code and stops the program.
QRect Miejsce(TGeometria geometria, std::string_view nazwa);

// Names the control and puts it at its place from the table.
void Poloz(QWidget& kontrolka, TGeometria geometria, std::string_view nazwa);

// A new control of type W on `rodzic`, named and placed from the table.
template <class W> W* Utworz(QWidget* rodzic, TGeometria geometria, std::string_view nazwa) {
  auto* w = new W(rodzic);
  Poloz(*w, geometria, nazwa);
  return w;
}

} // namespace podstawa
