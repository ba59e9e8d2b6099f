#pragma once
// Extra options of "urodz" and "porown" that act on the computed chart (for
// example an export of its drawings). Adding one: define in a source file of
// its own
//   extern const wiersz_polecen::TOpcjaWykresu OpcjaXyz = {{"--xyz", "KATALOG"}, PoUrodz,
//   PoPorown};
// and add the line OPCJA_WYKRESU(OpcjaXyz) to lista_opcji_wykresu.h.
#include "opcje.h"
#include "wykres_porown.h"

#include <span>
#include <string>
#include <string_view>

namespace wiersz_polecen {

struct TOpcjaWykresu {
  TSpecyfikacjaOpcji Opcja;
  // Run after the chart is computed and before its JSON is written; nullptr
  // when the option does not belong to that subcommand. A failure of kind
  // BledneDane exits with KodBladDanych, any other with KodBladObliczen.
  TStatus (*PoUrodz)(std::string_view wartosc, const wykres::TDaneKosmotypuUrodz& dane,
                     const wykres::TWykresUrodz& wykres);
  TStatus (*PoPorown)(std::string_view wartosc, const wykres::TDaneKosmotypuUrodz& osoba1,
                      const wykres::TDaneKosmotypuUrodz& osoba2,
                      const wykres::TWykresPorown& porown);
  std::string_view Opis = {}; // one line for --help
  // Forgets what the option handed to a later one ("--druk" to "--rysunki"
  // and "--pdf"), so the next run in the same process starts clean.
  void (*Sprzatnij)() = nullptr;
};

// Held for the whole run of urodz or porown: on leaving, however the run
// ended, every option forgets what it handed on.
struct TSprzatanieOpcji {
  TSprzatanieOpcji() = default;
  TSprzatanieOpcji(const TSprzatanieOpcji&) = delete;
  TSprzatanieOpcji& operator=(const TSprzatanieOpcji&) = delete;
  ~TSprzatanieOpcji();
};

std::span<const TOpcjaWykresu* const> OpcjeWykresu();

// The help lines of the extra options that apply (urodz: true, porown: false).
std::string PomocOpcjiWykresu(bool urodz);

} // namespace wiersz_polecen
