#pragma once
// The chart as a whole: every finding of the analysis of one chart in one
// record (each made by its own function, see the headers included), and the
// patterns across the two charts of a comparison.
#include "dominanty.h"
#include "dyspozytorzy.h"
#include "godnosci.h"
#include "rownowaga_wykresu.h"
#include "uklady_aspektow.h"
#include "ustawienia_calosci.h"

#include <optional>
#include <string_view>
#include <vector>

namespace wykres {

struct TCaloscWykresu {
  bool CzasZnany = true; // false: what needs the houses or the angles is left out
  TTablicaOd1<std::vector<TGodnosc>, LiczbaPlanetCalosci> Godnosci;
  std::vector<TRecepcja> Recepcje;
  std::optional<TWladcaWykresu> Wladca;
  TDyspozytorzy Dyspozytorzy;
  TRownowaga Rownowaga;
  std::vector<TPlanetaKatowa> Katowe;
  TTablicaOd1<int, LiczbaPlanetCalosci> LiczbaAspektow;
  std::vector<int> NajbardziejAspektowane;
  std::vector<int> BezAspektow;
  TTablicaOd1<int, LiczbaPlanetCalosci> WynikiDominant;
  std::vector<int> Dominujace;
  std::vector<TUklad> Uklady;
  friend bool operator==(const TCaloscWykresu&, const TCaloscWykresu&) = default;
};

// `u`: the calculation settings the chart was computed with (the natal orbs
// of its patterns).
TCaloscWykresu CaloscWykresu(const TWykresUrodz& w, const TUstawieniaObliczen& u,
                             const TUstawieniaCalosci& c = {});

// What a chart without a birth time leaves out, in one Polish sentence.
std::string_view PominieteBezGodziny();

} // namespace wykres
