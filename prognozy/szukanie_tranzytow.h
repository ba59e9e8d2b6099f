#pragma once
// The transit search of one natal chart: its points and cusps, the
// transiting bodies and aspect kinds with the transit orbs of the settings.
// The command line and the calendar window build their searches here, so both
// report the same events.
#include "rekordy_wykresu.h"
#include "ustawienia_obliczen.h"
#include "wynik.h"
#include "zdarzenia_tranzytow.h"

#include <optional>
#include <string>
#include <vector>

namespace prognozy {

// The transiting Sun and Mercury … Pluto: the Moon only on request.
inline const std::vector<int> PlanetyTranzytowDomyslne = {1, 3, 4, 5, 6, 7, 8, 9, 10};

// The chart's Midheaven is point 15; the texts, the tables and the command
// line's output number it 14.
inline constexpr int PunktMCWykresu = 15;
inline constexpr int PunktMCOpisow = 14;
inline int PunktDoOpisu(int punktWykresu) {
  return punktWykresu == PunktMCWykresu ? PunktMCOpisow : punktWykresu;
}

struct TWyszukiwanieWykresu {
  TZapytanieTranzytow Zapytanie;
  // Set when the birth time is unknown: which events are left out (Polish).
  std::string Pominiete;
};

// The kinds the settings show, each with its transit orb (a kind whose orb
// and additions are all zero finds nothing).
std::vector<TAspektTranzytu> AspektyWlaczone(const wykres::TUstawieniaObliczen& ustawienia);

// The search of od..do (MJD UT). Without aspekty the kinds the settings show;
// every kind takes the transit orb of the settings, and every pair of a
// transiting planet and a natal point the larger of the two points' added
// orbs, as the transit chart's cross grid does. Fails as the natal chart does.
kosmotyp::TWynik<TWyszukiwanieWykresu>
WyszukiwanieWykresu(const wykres::TDaneKosmotypuUrodz& dane,
                    const wykres::TUstawieniaObliczen& ustawienia, double od, double doMomentu,
                    const std::vector<int>& planety = PlanetyTranzytowDomyslne,
                    std::optional<std::vector<TAspektTranzytu>> aspekty = std::nullopt);

inline constexpr const char* KomunikatBezGodziny =
    "Bez godziny urodzenia nie ma domów ani osi: pominięto wejścia w domy oraz aspekty do "
    "Ascendentu i MC.";

// The period's limits of the search: whole days in 1900..2050, at most 100
// years, the end not before the start. Kind BledneDane with the Polish text;
// pole names the limit at fault ("Od" or "Do").
inline constexpr int NajdluzszyOkresTranzytow = 100; // years
kosmotyp::TStatus SprawdzOkresTranzytow(const obliczenia::TDataKalendarzowa& od,
                                        const obliczenia::TDataKalendarzowa& doDnia);
// The period's MJD UT: from midnight UT of od to midnight UT after doDnia.
double MjdPoczatkuDnia(const obliczenia::TDataKalendarzowa& dzien);

} // namespace prognozy
