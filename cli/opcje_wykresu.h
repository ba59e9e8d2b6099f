#pragma once
// Extra options of "urodz" and "porown" that act on the computed chart (for
// example an export of its drawings). Adding one: define in a source file of
// its own
//   extern const wiersz_polecen::TOpcjaWykresu OpcjaXyz = {{"--xyz", "KATALOG"},
//   Xyz<TWykresUrodzPolecenia>, Xyz<TWykresPorownPolecenia>};
// (one function template over the chart kind, or one function per kind).
// and add the line OPCJA_WYKRESU(OpcjaXyz) to lista_opcji_wykresu.h. An option
// that writes a file puts its bytes into `pliki` (and sets ZapisujePlik); the
// command writes them all together once every option has succeeded.
#include "opcje.h"
#include "pliki_wyjsciowe.h"
#include "polecenia.h"
#include "ustawienia_obliczen.h"
#include "wykres_porown.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wiersz_polecen {

// The chart a call computed, as its options read it.
struct TWykresUrodzPolecenia {
  const wykres::TDaneKosmotypuUrodz& Dane;
  const wykres::TWykresUrodz& Wykres;
  const wykres::TUstawieniaObliczen& Ustawienia; // those the chart was computed with
};
struct TWykresPorownPolecenia {
  const wykres::TDaneKosmotypuUrodz& Osoba1;
  const wykres::TDaneKosmotypuUrodz& Osoba2;
  const wykres::TWykresPorown& Porown;
  const wykres::TUstawieniaObliczen& Ustawienia;
};

// Run after the chart is computed and before its JSON is written, with the
// option's value and all options of the call (an option that modifies
// another reads it there). A failure of kind BledneDane exits with
// KodBladDanych, any other with KodBladObliczen.
template <typename TWykres>
using TDzialanieOpcji = TStatus (*)(TKontekst& k, std::string_view wartosc, const TOpcje& opcje,
                                    const TWykres& wykres, TPlikiWyjsciowe& pliki);

// The action of an option that modifies another: its value only checked by
// `Sprawdz` (for example WyborDruku), for either chart kind.
template <auto Sprawdz, typename TWykres>
TStatus TylkoSprawdz(TKontekst&, std::string_view, const TOpcje& opcje, const TWykres&,
                     TPlikiWyjsciowe&) {
  const auto wynik = Sprawdz(opcje);
  return wynik ? TStatus{} : TStatus{wynik.Blad()};
}

struct TOpcjaWykresu {
  TSpecyfikacjaOpcji Opcja;
  // nullptr when the option does not belong to that subcommand.
  TDzialanieOpcji<TWykresUrodzPolecenia> PoUrodz;
  TDzialanieOpcji<TWykresPorownPolecenia> PoPorown;
  std::string_view Opis = {}; // one line for --help
  bool ZapisujePlik = false;  // its value names an output file
  // The files it writes when its value is not the one file (urodz: true,
  // porown: false); nullptr: the value.
  std::vector<std::string> (*Pliki)(std::string_view wartosc, bool urodz) = nullptr;
};

std::span<const TOpcjaWykresu* const> OpcjeWykresu();

// The help lines of the extra options that apply (urodz: true, porown: false).
std::string PomocOpcjiWykresu(bool urodz);

// The output files named in `opcje` (urodz: true, porown: false), checked
// against each other and the program's files before anything is computed
// (see SprawdzPlikiWyjsciowe).
TStatus SprawdzWyjscia(const TOpcje& opcje, bool urodz);

// The end of urodz and porown once the chart is computed with `ustawienia`:
// the chart options given in `opcje` run in their order, the files they made
// are written together, then the chart's JSON with its settings goes to the
// standard output. KodSukces, or the first failure reported with its exit code.
struct TKontekst;
int WypiszWykres(TKontekst& k, const TOpcje& opcje, const TWykresUrodzPolecenia& wykres,
                 const wykres::TUstawieniaObliczen& ustawienia);
int WypiszWykres(TKontekst& k, const TOpcje& opcje, const TWykresPorownPolecenia& wykres,
                 const wykres::TUstawieniaObliczen& ustawienia);

// "Kody wyjścia: …" of urodz and porown.
std::string PomocKodowWykresu(std::string_view bladObliczen);

} // namespace wiersz_polecen
