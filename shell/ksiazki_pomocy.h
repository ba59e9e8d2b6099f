#pragma once
// The three help books and where the program finds them. Each book is a
// compiled Qt Help collection (NAME.qhc with its NAME.qch) made at build time.
// Qt Help writes its full-text index beside the collection, so the program
// works on a copy in a writable folder of the user's.
#include "wynik.h"

#include <QString>
#include <QStringList>

namespace powloka {

enum class TKsiazka { Pomoc, Samouczek, Literatura };

// How the book opens: the finder (contents, index, search) or the contents page.
enum class TWidokPomocy { Wyszukiwarka, SpisTresci };

struct TOpisKsiazki {
  TKsiazka Ksiazka;
  QString Nazwa; // file name without the extension: "pomoc", "samouczek", "literatura"
  QString Tytul; // caption of the help window
  TWidokPomocy Widok;
};

const TOpisKsiazki& OpisKsiazki(TKsiazka ksiazka);

// Folders searched for the compiled books, first match wins: the folder named
// by KOSMOTYP_POMOC, "pomoc" beside the program and "pomoc" among the files
// delivered with the running program (PREFIX/share/kosmotyp installed, its
// staging folder in the build tree).
QStringList FolderyKsiazek(const QString& folderProgramu);

// The folder among `foldery` that holds NAME.qhc and NAME.qch, or empty.
QString ZnajdzKsiazke(const TOpisKsiazki& opis, const QStringList& foldery);

// Copies NAME.qhc and NAME.qch from `zrodlo` into `cel` (created when
// missing) unless identical copies are there already; returns the path of the
// copied collection. The copy's search index is rebuilt when the book changed.
kosmotyp::TWynik<QString> PrzygotujKopieKsiazki(const TOpisKsiazki& opis, const QString& zrodlo,
                                                const QString& cel);

} // namespace powloka
