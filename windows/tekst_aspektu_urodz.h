#pragma once
// The text of one natal aspect as the reading and the hover show it: the
// pair's opening and the paragraph of the aspect's family, and after a minor
// kind, where asked, a line that says which major aspects it reads like.
#include "zrodlo_opisow.h"

#include <QString>

namespace interpretacja {

// Empty for a major kind and for a kind without a family.
QString UwagaAspektuDrobnego(int rodzaj);

// The own text of a minor kind that has no texts per pair (the quintile, the
// septile…), trimmed; empty for any other kind or when the source has none.
kosmotyp::TWynik<QString> OpisRodzajuDrobnego(const TZrodloOpisow& opisy, int rodzaj);

// A pair of the slow planets (Jowisz to Pluton, 6..10): everyone born within
// months, for the outermost years, has it too, so a reading says so once.
bool AspektPokoleniowy(int k, int j);
QString UwagaPokoleniowa();

// The stored text of the pair (already trimmed) for an aspect of kind rodzaj
// (0..15). Paragraphs are separated by LF CR. Where asked, a minor kind ends
// with its own text (opisRodzaju) or, without one, with the line of its family.
QString TekstAspektuUrodz(const QString& opis, int rodzaj, bool zUwagaDrobnego,
                          const QString& opisRodzaju = {});

} // namespace interpretacja
