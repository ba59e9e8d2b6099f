#pragma once
// The calculation settings of urodz, porown, wsadowo and tranzyty: the data
// folder's (with --dane) or the defaults, changed by --domy, --orb,
// --delta-t and --wezel for this call only.
#include "opcje.h"
#include "polecenia.h"
#include "rekordy_wykresu.h"
#include "ustawienia_obliczen.h"
#include "zestawy_orbow.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace wiersz_polecen {

// Which orb set --orb changes and the JSON records.
using wykres::TZestawOrbow;

inline constexpr TSpecyfikacjaOpcji OpcjeUstawien[] = {
    {"--domy", "SYSTEM"},
    {"--orb", "RODZAJ=STOPNIE", false, true},
    {"--delta-t", "tak|nie"},
    {"--wezel", "sredni|prawdziwy"},
};
// The data folder; urodz and porown have it among their chart options.
inline constexpr TSpecyfikacjaOpcji OpcjaDane = {"--dane", "KATALOG"};

// The sixteen aspect kinds' names in their order, as --orb and --aspekty take
// them: "koniunkcja, wigintyl, …, opozycja".
std::string NazwyRodzajowAspektu();

// The settings for this call. A row of the data folder's settings damaged by
// hand costs only that setting: its message lands in `ostrzezenia`. Refused
// (BledneDane, the option named) when a value is out of range; a database
// that cannot be read fails with its own kind.
TWynik<wykres::TUstawieniaObliczen> UstawieniaZOpcji(TKontekst& k, const TOpcje& opcje,
                                                     TZestawOrbow zestaw,
                                                     std::vector<std::string>& ostrzezenia);

// The settings `wyjsciowe` changed by the options other than --dane.
TWynik<wykres::TUstawieniaObliczen> ZmienUstawieniaOpcjami(wykres::TUstawieniaObliczen wyjsciowe,
                                                           const TOpcje& opcje,
                                                           TZestawOrbow zestaw);

// The same for a subcommand: the warnings go to its error stream.
struct TKontekst;
TWynik<wykres::TUstawieniaObliczen> UstawieniaDlaPolecenia(TKontekst& k, const TOpcje& opcje,
                                                           TZestawOrbow zestaw);

// The help lines of the three options (and of --dane when withDane).
std::string PomocOpcjiUstawien(TZestawOrbow zestaw, bool zDane);

// Closes a chart's JSON object (cel ends with its '}') with the settings it
// was computed under and ΔT in seconds, one per chart (0 with the time setting off):
// ,"Ustawienia":{"SystemDomow":"P","NazwaSystemuDomow":"Placidus","CzasDynamiczny":true,
// "Orby":[by kind 0..15, natal charts also 16 the parallels],"DodatekPunktu":[points
// 1..16],"Wlaczony":[kinds 0..15]},"DeltaT":69.2 (porown: [person 1, person 2])};
// with the true node ,"Wezel":"prawdziwy" follows "CzasDynamiczny" (absent: the
// mean node, so that a chart of the mean node reads as it always did).
void DopiszUstawieniaJson(std::string& cel, const wykres::TUstawieniaObliczen& u,
                          TZestawOrbow zestaw, std::initializer_list<double> deltaT);

// ΔT in seconds that the chart's series took (0 with the time setting off).
double DeltaTSekund(const wykres::TDaneKosmotypuUrodz& dane, const wykres::TUstawieniaObliczen& u);

} // namespace wiersz_polecen
