#pragma once
// Options of the form "--nazwa WARTOŚĆ" or "--nazwa=WARTOŚĆ", checked against
// the list a subcommand accepts.
#include "wynik.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wiersz_polecen {

using kosmotyp::TBlad;
using kosmotyp::TRodzajBledu;
using kosmotyp::TStatus;
using kosmotyp::TWynik;

// Input the user must correct; pole names the option or column concerned.
inline TBlad BladDanych(std::string komunikat, std::string pole = {}) {
  return kosmotyp::Blad(TRodzajBledu::BledneDane, std::move(komunikat), std::move(pole));
}

struct TSpecyfikacjaOpcji {
  std::string_view Nazwa;    // with the dashes: "--data"
  std::string_view Argument; // what the value looks like: "RRRR-MM-DD"
  bool Wymagana = false;
  // May be given more than once; the values are kept in order (WartosciOpcji).
  bool Powtarzalna = false;
  // A switch: given alone, without a value (kept as an empty text).
  bool Przelacznik = false;
};

using TOpcje = std::map<std::string, std::string, std::less<>>;

// Every option at most once (unless Powtarzalna), each with a value; unknown options and stray
// words are errors (Polish message naming the option).
TWynik<TOpcje> ParsujOpcje(const std::vector<std::string>& argumenty,
                           std::span<const TSpecyfikacjaOpcji> dozwolone);

// The values of an option in the order given: one for a plain option, any
// number for a repeatable one, none when it is absent.
std::vector<std::string> WartosciOpcji(const TOpcje& opcje, std::string_view nazwa);

// A user's text shown inside a message: at most a few dozen characters,
// control characters and broken UTF-8 replaced.
std::string TekstDoKomunikatu(std::string_view tekst);

bool CzyPoprawneUtf8(std::string_view tekst);

} // namespace wiersz_polecen
