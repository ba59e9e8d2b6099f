#pragma once
// What the interpretation builders hand to the interpretation report and to
// the text-file writer: the captions (the natal ones at most 100 characters,
// cut when the report reads them; the comparison's person lines whole, set
// smaller in print and cut only in the text file) and the parts of the text,
// whose lines are separated by LF CR: the opening (the natal portrait, the
// patterns the two charts of a comparison form; empty in the forecast
// reports), the placements and the aspects.
#include <QString>

namespace wydruki {

struct TDaneWydrukInterpret {
  QString Nazwa;
  QString Miejsce;
  QString DataCzas;
  QString OpisPlanet;
  QString OpisAspektow;
  QString Wstep;
};

struct TDaneWydrukPorownInterpret {
  QString LiniaA;
  QString Separator1;
  QString LiniaB;
  QString Separator2;
  QString Separator3;
  QString Separator4;
  QString OpisPlanet;
  QString OpisAspektow;
  QString Wstep;
};

} // namespace wydruki
