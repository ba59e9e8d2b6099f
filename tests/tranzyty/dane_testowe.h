#pragma once
// What the transit tests share beside their events: a store of their own and
// the birth they follow.
#include "magazyn.h"
#include "urodzenia.h"

#include <QTemporaryDir>

namespace tranzyty::testy {

// A store in the folder `katalog` without the delivered places and (unless
// `opisy`) without the delivered texts: each test writes the rows it needs.
inline kartoteka::TWynikOtwarcia PustyMagazyn(const QTemporaryDir& katalog, bool opisy = false) {
  kartoteka::TOpcjeMagazynu opcje;
  opcje.Zasiej = false;
  opcje.Opisy = opisy;
  return kartoteka::OtworzMagazyn(katalog.filePath("dane"), opcje);
}

// Kraków, 17 May 1980, 14:25 in summer time.
using przyklady::UrodzenieWKrakowie;

} // namespace tranzyty::testy
