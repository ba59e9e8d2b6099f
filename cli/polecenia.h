#pragma once
// The subcommands of kosmotyp-oblicz and the dispatcher that runs them.
//
// Adding a subcommand: write it in a source file of its own that defines
//   extern const wiersz_polecen::TPolecenie PolecenieXyz = {"xyz", "opis", PomocXyz, WykonajXyz};
// add the line POLECENIE(PolecenieXyz) to lista_polecen.h, and in
// cli/CMakeLists.txt add the file with target_sources(wiersz_polecen PRIVATE …)
// (and target_link_libraries(wiersz_polecen PUBLIC <library>) if it needs one).
#include "wynik.h"

#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wiersz_polecen {

// Exit status: 0 done, 1 the chart (or the work) could not be done, 2 bad
// input, 6 an output could not be written, 7 the data folder's database could
// not be read. 3 to 5 are the strefa command's own answers.
inline constexpr int KodSukces = 0;
inline constexpr int KodBladObliczen = 1;
inline constexpr int KodBladDanych = 2;
inline constexpr int KodBladZapisu = 6;
inline constexpr int KodBladBazy = 7;

inline constexpr std::string_view NazwaProgramu = "kosmotyp-oblicz";

struct TMagazynWywolania; // magazyn_danych.h
struct TKontekst {
  std::vector<std::string> Argumenty; // everything after the subcommand's name
  std::istream& We;
  std::ostream& Wy;
  std::ostream& Bledy;
  // The data folder's store, opened by the first part of the call that reads
  // it and kept for the others (MagazynDanych).
  std::shared_ptr<TMagazynWywolania> Magazyn;
};

struct TPolecenie {
  std::string_view Nazwa;
  std::string_view Opis;  // one line in the list of subcommands
  std::string (*Pomoc)(); // usage, options and examples (Polish, UTF-8)
  int (*Wykonaj)(TKontekst& kontekst);
};

std::span<const TPolecenie* const> Polecenia();
const TPolecenie* ZnajdzPolecenie(std::string_view nazwa);

// Writes "kosmotyp-oblicz: <message>" to the error stream and returns the status.
int ZglosBlad(TKontekst& kontekst, std::string_view komunikat, int kod);
// The same for a failure of the libraries: bad input exits with KodBladDanych,
// anything else with KodBladObliczen.
int ZglosBlad(TKontekst& kontekst, const kosmotyp::TBlad& blad);
int KodWyjscia(const kosmotyp::TBlad& blad);
// The message for standard output that cannot be written, with the system's
// reason (kodBledu: errno right after the failed write) in Polish.
std::string BladWyjscia(int kodBledu);
// The chart commands tell a failing database (KodBladBazy) from the rest.
int KodWyjsciaWykresu(const kosmotyp::TBlad& blad);

// The whole program: argv[1] names the subcommand; --help anywhere shows help.
int Uruchom(const std::vector<std::string>& argumenty, std::istream& we, std::ostream& wy,
            std::ostream& bledy);

} // namespace wiersz_polecen
