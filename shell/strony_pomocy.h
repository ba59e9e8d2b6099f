#pragma once
// F1: which page of the help book "Pomoc" tells about a window, by the
// window's object name.
#include <QString>

namespace powloka {

// The page's file name in the book ("osoba.html"); the book's first page for
// a window no page is about.
QString StronaPomocyOkna(const QString& nazwaOkna);

} // namespace powloka
