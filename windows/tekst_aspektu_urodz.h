#pragma once
// The text of one natal aspect as the reading and the hover show it: the
// pair's opening and the paragraph of the aspect's family, and after a minor
// kind, where asked, a line that says which major aspects it reads like.
#include <QString>

namespace interpretacja {

// Empty for a major kind and for a kind without a family.
QString UwagaAspektuDrobnego(int rodzaj);

// A pair of the slow planets (Jowisz to Pluton, 6..10): everyone born within
// months, for the outermost years, has it too, so a reading says so once.
bool AspektPokoleniowy(int k, int j);
QString UwagaPokoleniowa();

// The stored text of the pair (already trimmed) for an aspect of kind rodzaj
// (0..15). Paragraphs are separated by LF CR.
QString TekstAspektuUrodz(const QString& opis, int rodzaj, bool zUwagaDrobnego);

} // namespace interpretacja
