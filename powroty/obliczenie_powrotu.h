#pragma once
// What the "Solariusz" and "Lunariusz" windows compute: the return asked for
// (a year, or the first one from a moment), at the place chosen, its chart
// alone or with the natal chart as a comparison, and the neighbouring return.
#include "miejsca_powrotu.h"
#include "teksty_powrotow.h"
#include "ustawienia_obliczen.h"
#include "wykres_porown.h"

#include <optional>

namespace powroty {

using interpretacja::TRodzajPowrotu;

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

// Fails with BledneDane for a year or month outside the ephemeris (1900–2050),
// as the chart does for a place without house cusps, Anulowano when a dialog
// about the offset was cancelled.
kosmotyp::TWynik<TPowrot> ObliczPowrot(const TZadaniePowrotu& z, const kartoteka::TMagazyn& mag,
                                       const wykres::TUstawieniaObliczen& ustawienia,
                                       const strefy::TDialogiStref& dialogi);

// "Poprzedni" (kierunek -1) and "Następny" (+1): the year before or after, or
// the lunar return before or after the one shown.
TZadaniePowrotu ZadanieSasiednie(const TZadaniePowrotu& z, const TPowrot& biezacy, int kierunek);

} // namespace powroty
