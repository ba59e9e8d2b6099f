#pragma once
// The words of a Polish text, as the description checks and the help search
// read them.
#include <QString>
#include <QStringList>

namespace kartoteka {

// The runs of letters and digits of `tekst`, in lower case, in their order;
// everything else (spaces, punctuation, quotes) only separates them.
QStringList Slowa(const QString& tekst);

} // namespace kartoteka
