#pragma once
// A natal aspect text holds one reading per family of aspects: an opening
// paragraph about the pair, then one paragraph per family, each starting with
// its marker: "[koniunkcja]", "[harmonijne]" (the sextile, the trine and the
// minor kinds that share their meaning) or "[napięte]" (the square, the
// opposition, the semi-square, the sesquiquadrate, the quincunx). The store
// keeps the text whole; a reading shows the opening and the paragraph of the
// printed aspect's family.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kartoteka {

enum class TRodzinaAspektu { Koniunkcja, Harmonijne, Napiete };
inline constexpr int LiczbaRodzinAspektow = 3;

// The marker as written at the start of a paragraph, brackets included.
QString ZnacznikRodziny(TRodzinaAspektu rodzina);

// The family of an aspect kind 0..15 of the chart; nothing for any other kind.
std::optional<TRodzinaAspektu> RodzinaRodzaju(int rodzaj);

struct TAkapityAspektu {
  QString Wstep; // the first paragraph
  // Each family's paragraph without its marker, by TRodzinaAspektu.
  std::array<std::optional<QString>, LiczbaRodzinAspektow> Rodziny;
  bool ZeZnacznikami = false; // some paragraph carries a known marker
  int BezZnacznika = 0;       // paragraphs after the first without a marker
  QStringList Bledy;          // what breaks the marker format (Polish)
};

// The paragraphs of a stored text (joined by LF CR, as the loader stores them).
TAkapityAspektu RozbierzOpisAspektu(const QString& tekst);

// What the reader of an aspect of kind `rodzaj` is shown: the opening and the
// paragraph of the kind's family (the opening alone when the text has none
// for it); a text without markers as it is.
QString OpisDlaRodzaju(const QString& tekst, int rodzaj);

// The kinds whose comparison texts are the pair's own (APorown): the five
// major kinds, the semi-sextile, semi-square, sesquiquadrate and quincunx.
bool RodzajZOpisemPary(int rodzaj);
// The other minor kinds 0..15 (vigintile, decile, novile, septile, quintile,
// tridecile, biquintile): each has one text of its own (AspektyDrobne), read
// after its family's text of the pair.
bool RodzajZOpisemWlasnym(int rodzaj);

// The whole text with the markers taken out, as the checks of the reading read it.
QString BezZnacznikow(const QString& tekst);

// The families a pair of points can form (the table's numbering, by
// TRodzinaAspektu): Mercury is never more than 28° from the Sun, so that pair
// has no hard aspect; every other pair has all three families.
std::array<bool, LiczbaRodzinAspektow> RodzinyPary(int punkt1, int punkt2);

} // namespace kartoteka
