#pragma once
// kosmotyp-oblicz dane --import: the preview of a file's records against the
// data folder's card index, then (unless only checked) the import itself,
// all or nothing.
#include "opcje.h"
#include "polecenia.h"

#include <QString>

namespace wiersz_polecen {

// 0: everything imported or already there (or, checked only, importable);
// 2: a record refused or the file unreadable, nothing written; 1: the store
// failed.
int ImportujDoKatalogu(TKontekst& k, const std::string& plik, const QString& katalog,
                       bool tylkoSprawdz);

} // namespace wiersz_polecen
