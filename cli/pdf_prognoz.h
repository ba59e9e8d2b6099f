#pragma once
// The files of solariusz, lunariusz and progresje, as their windows save and
// print them, without a display: "--pdf PLIK [--druk kolor|czb]" the chart (a
// return) or the progressions list, "--interpretacja PLIK [--kodowanie
// utf8|cp1250]" the reading as a text file, "--interpretacja-pdf PLIK" the
// reading's report. Every target is checked before anything is computed, and
// all are written at the end or none.
#include "opcje.h"
#include "rekordy_wydruku.h"
#include "silnik_wydrukow.h"

#include <functional>

namespace wiersz_polecen {

inline constexpr TSpecyfikacjaOpcji OpcjePdfPrognoz[] = {{"--pdf", "PLIK"},
                                                         {"--druk", "kolor|czb"},
                                                         {"--interpretacja", "PLIK"},
                                                         {"--kodowanie", "utf8|cp1250"},
                                                         {"--interpretacja-pdf", "PLIK"}};

// Before anything is computed: a target that must not be written (a
// database, a folder, another output's file) and an option without its
// companion are refused.
TStatus SprawdzPdfPrognozy(const TOpcje& opcje);

struct TWyjsciaPrognozy {
  // --pdf: the report on an engine that keeps the PDF; rodzajDruku is --druk's.
  std::function<TStatus(wydruki::TSilnikWydrukow&, int rodzajDruku)> DrukujWykres;
  // The reading, asked for only when --interpretacja or --interpretacja-pdf is
  // given (its texts come from the data folder), and the report it prints on.
  std::function<TWynik<wydruki::TDaneWydrukInterpret>()> Czytanie;
  std::function<TStatus(wydruki::TSilnikWydrukow&, const wydruki::TDaneWydrukInterpret&)>
      DrukujCzytanie;
};

// Makes the files the options ask for and writes them all, or none.
TStatus ZapiszPdfPrognozy(const TOpcje& opcje, const TWyjsciaPrognozy& wyjscia);

std::string PomocPdfPrognoz();

} // namespace wiersz_polecen
