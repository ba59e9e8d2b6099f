#pragma once
// Output of the command-line requests (--help, --version, --sprawdz): written
// whole and flushed, so a full disk or a closed pipe is noticed and reported.
#include "wynik.h"

#include <QByteArray>

#include <cstdio>

namespace powloka {

// An empty text only flushes what earlier writes left in the buffer.
kosmotyp::TStatus Wypisz(std::FILE* strumien, const QByteArray& tekst = {});

} // namespace powloka
