#pragma once
// The interpretation as paragraphs to read on screen: the person's lines
// first, then every line of the text, the heading of each block (the planet
// and its sign, degree or house, the aspect) marked to be shown in bold as
// the printed interpretation shows it.
#include "rekordy_wydruku.h"

#include <QString>

#include <vector>

namespace interpretacja {

struct TAkapit {
  QString Tekst;
  bool Naglowek = false;
  friend bool operator==(const TAkapit&, const TAkapit&) = default;
};

std::vector<TAkapit> AkapityInterpretacji(const wydruki::TDaneWydrukInterpret& d);
std::vector<TAkapit> AkapityInterpretacji(const wydruki::TDaneWydrukPorownInterpret& d);

} // namespace interpretacja
