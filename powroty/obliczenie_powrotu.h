#pragma once
// What the "Solariusz" and "Lunariusz" windows compute: the return asked for
// (a year, or the first one from a moment), at the place chosen, its chart
// alone or with the natal chart as a comparison, and the neighbouring return.
#include "miejsca_powrotu.h"
#include "teksty_powrotu.h"
#include "ustawienia_obliczen.h"
#include "wykres_porown.h"

#include <functional>
#include <optional>

namespace powroty {

// How the return chart is drawn: alone, inside the natal chart (the natal one
// around it), or around the natal chart.
enum class TUkladPowrotu { Sam, WUrodzeniowym, WokolUrodzeniowego };

struct TZadaniePowrotu {
  TRodzajPowrotu Rodzaj = TRodzajPowrotu::Solariusz;
  wykres::TDaneKosmotypuUrodz Osoba;
  int Rok = 2000;             // Solariusz: the year
  double Od = 0.0;            // Lunariusz: the first return at or after this MJD UT
  std::int32_t IdMiejsca = 0; // 0: the birth place
  TUkladPowrotu Uklad = TUkladPowrotu::Sam;
};

struct TPowrot {
  double Moment = 0.0; // MJD UT, to the second
  TMiejsceWChwili Miejsce;
  wykres::TDaneKosmotypuUrodz Dane; // the return chart's data
  wykres::TWykresUrodz Wykres;
  // Uklad other than Sam: person 1 the inner chart, person 2 the outer one.
  std::optional<wykres::TWykresPorown> Porown;
  interpretacja::TNaglowekOsoby Naglowek;
  QString Uwaga; // set when the birth time is unknown
};

inline const QString UwagaBezGodziny = QStringLiteral(
    "Godzina urodzenia nieznana: powrót liczony z położeń o północy dnia urodzenia może się "
    "różnić nawet o dobę; domy i osie pominięto.");

// The request of the window's first view: the solar return of the year of
// dzis (MJD UT), or the first lunar return from the first day of its month.
TZadaniePowrotu ZadanieNaDzien(TRodzajPowrotu rodzaj, const wykres::TDaneKosmotypuUrodz& osoba,
                               double dzis);
// Midnight of the 1st of the month in the offset przesGMT, as MJD UT.
double PoczatekMiesiaca(int rok, int miesiac, std::int32_t przesGMT);

// Where the return is cast: the place at the return instant (MJD UT) and its
// offset then. The windows choose it from the gazetteer (MiejsceZKartoteki),
// the command line from its options.
using TMiejsceDlaChwili = std::function<kosmotyp::TWynik<TMiejsceWChwili>(double mjdUT)>;

// The window's choice: the birth place (idMiejsca 0) or a place of the
// gazetteer, its offset settled as MiejsceWChwili does.
TMiejsceDlaChwili MiejsceZKartoteki(const kartoteka::TMagazyn& mag,
                                    const wykres::TDaneKosmotypuUrodz& osoba,
                                    std::int32_t idMiejsca, const strefy::TDialogiStref& dialogi);

// Fails with BledneDane for a year or month outside the ephemeris (1900–2050),
// as the chart does for a place without house cusps, with the place's own
// failure (Anulowano when a dialog about the offset was cancelled).
// z.IdMiejsca is not read: `miejsce` says where.
kosmotyp::TWynik<TPowrot> ObliczPowrot(const TZadaniePowrotu& z, const TMiejsceDlaChwili& miejsce,
                                       const wykres::TUstawieniaObliczen& ustawienia);
// At the place z.IdMiejsca of the store.
kosmotyp::TWynik<TPowrot> ObliczPowrot(const TZadaniePowrotu& z, const kartoteka::TMagazyn& mag,
                                       const wykres::TUstawieniaObliczen& ustawienia,
                                       const strefy::TDialogiStref& dialogi);

// "Poprzedni" (kierunek -1) and "Następny" (+1): the year before or after, or
// the lunar return before or after the one shown.
TZadaniePowrotu ZadanieSasiednie(const TZadaniePowrotu& z, const TPowrot& biezacy, int kierunek);

} // namespace powroty
