#pragma once
// "--pdf PLIK [--druk kolor|czb]" of solariusz, lunariusz and progresje: the
// return chart or the progressions list through the report layer the program
// prints with, written to PDF without a display.
#include "opcje.h"
#include "silnik_wydrukow.h"

#include <functional>

namespace wiersz_polecen {

inline constexpr TSpecyfikacjaOpcji OpcjePdfPrognoz[] = {{"--pdf", "PLIK"},
                                                         {"--druk", "kolor|czb"}};

// Before anything is computed: a target that must not be written (the
// database, a folder) is refused.
TStatus SprawdzPdfPrognozy(const TOpcje& opcje);

// With --pdf: runs drukuj on an engine that keeps the PDF, then writes the
// file; rodzajDruku is the print kind of --druk (colour by default).
TStatus
ZapiszPdfPrognozy(const TOpcje& opcje,
                  const std::function<TStatus(wydruki::TSilnikWydrukow&, int rodzajDruku)>& drukuj);

std::string PomocPdfPrognoz();

} // namespace wiersz_polecen
