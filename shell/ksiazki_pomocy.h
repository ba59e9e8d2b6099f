#pragma once
// The three help books and where the program finds them. Each book is a
// compiled Qt Help collection (NAME.qhc with its NAME.qch) made at build time.
// Qt Help writes its full-text index beside the collection, so the program
// works on a copy in a writable folder of the user's.
#include "wynik.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace powloka {

enum class TKsiazka { Pomoc, Samouczek, Literatura };

struct TOpisKsiazki {
  TKsiazka Ksiazka;
  QString Nazwa; // file name without the extension: "pomoc", "samouczek", "literatura"
  QString Tytul; // caption of the help window
};

const TOpisKsiazki& OpisKsiazki(TKsiazka ksiazka);

// Folders searched for the compiled books, first match wins: the folder named
// by KOSMOTYP_POMOC, "pomoc" beside the program and "pomoc" among the files
// delivered with the running program (PREFIX/share/kosmotyp installed, its
// staging folder in the build tree).
QStringList FolderyKsiazek(const QString& folderProgramu);

// Whether a link leads to a page of the book (the help window opens it itself)
// rather than to the web or mail (handed to the desktop).
bool OdnosnikWKsiazce(const QUrl& adres);

// A page of another of the three books, linked as
// "qthelp://pl.kosmotyp.NAME/doc/page.html": the help page of a window from a
// tutorial chapter, or the tutorial chapter from a help page. Nothing for a
// link within the book `biezaca` or to anything else.
struct TStronaKsiazki {
  TKsiazka Ksiazka;
  QString Strona; // "solariusz.html", an anchor kept ("aspekty.html#orby")
  friend bool operator==(const TStronaKsiazki&, const TStronaKsiazki&) = default;
};
std::optional<TStronaKsiazki> StronaInnejKsiazki(const QUrl& adres, TKsiazka biezaca);

// The page `krok` pages before (negative) or after `strona` in the book's
// reading order, or an invalid address past either end or for a page not in
// the order. An anchor within the page does not count.
QUrl SasiedniaStrona(const QList<QUrl>& kolejnosc, const QUrl& strona, int krok);

// Where the help window goes on a small or magnified screen (at double scale
// a 1366 × 768 screen is 683 × 384 to the program): its own size and place,
// made smaller and moved in so that it stays within the work area `obszar`
// with room for the window manager's frame and title bar.
QRect MiejsceOknaPomocy(const QRect& okno, const QRect& obszar);

// The folder among `foldery` that holds NAME.qhc and NAME.qch, or empty.
QString ZnajdzKsiazke(const TOpisKsiazki& opis, const QStringList& foldery);

// The full-text queries tried in turn for the words the reader typed: first
// all of them (punctuation dropped: the search engine's own query syntax would
// refuse it), then, when that finds nothing, any of the words that carry the
// meaning, each by its stem, so that a question in plain Polish ("Jak dodać
// osobę urodzoną za granicą?") still finds its page. Empty without any word.
QStringList ZapytaniaWyszukiwania(const QString& tekst);

// Copies NAME.qhc and NAME.qch from `zrodlo` into `cel` (created when
// missing) unless identical copies are there already; returns the path of the
// copied collection. The copy's search index is rebuilt when the book changed.
kosmotyp::TWynik<QString> PrzygotujKopieKsiazki(const TOpisKsiazki& opis, const QString& zrodlo,
                                                const QString& cel);

} // namespace powloka
