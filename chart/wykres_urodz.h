#pragma once
// The natal chart of one person from the birth data.
#include "analiza_wykresu.h"
#include "rekordy_wykresu.h"
#include "ustawienia_obliczen.h"
#include "wynik.h"

namespace wykres {

using kosmotyp::TBlad;
using kosmotyp::TRodzajBledu;
using kosmotyp::TWynik;

// The engine's working record of one birth moment: cusps, angles and all
// bodies at the moment and at the later one. Fails with BrakDomow where the
// Placidus cusps do not exist (beyond the polar circles).
// DlaWykresu: only what the natal chart record reads (no later cusp and not
// every declination of the angles, see ObliczDomy and ObliczPozycje); the
// same values and failures otherwise.
enum class TZakresPozycji { Wszystko, DlaWykresu };
TWynik<TPozycjeCial> ObliczPozycjeCial(const TMomentUrodz& moment, char systemDomow = 'P',
                                       TZakresPozycji zakres = TZakresPozycji::Wszystko);

// Copies positions, analysis and sidereal time into the chart record: the 114
// analysis slots become the 90 chart slots (pairs with points 14 and 16 dropped).
TWykresUrodz ZlozWykresUrodz(const TPozycjeCial& pozycje, const TAnalizaWykresu& analiza,
                             const obliczenia::TCzasZegarowy& czasGwiazdowy,
                             char systemDomow = 'P');
// The same record analysed straight into its tables (the same values), for a
// chart that needs no analysis record of its own.
TWykresUrodz ZlozWykresUrodz(const TPozycjeCial& pozycje, const TStanOrbow& orby,
                             const TOknaAspektow& okna, const TMomentUrodz& moment,
                             const obliczenia::TCzasZegarowy& czasGwiazdowy, char systemDomow);

// Everything one natal assembly produced, for callers that go on from it.
struct TObliczonyWykresUrodz {
  TWykresUrodz Wykres;
  TMomentUrodz Moment;
  TPozycjeCial Pozycje;
};

// The orb table is reset at the start of every assembly, so a chart never
// depends on an earlier one.
TWynik<TObliczonyWykresUrodz> ObliczWykresUrodzZPozycjami(const TDaneKosmotypuUrodz& dane,
                                                          TStanOrbow& orby);
TWynik<TWykresUrodz> ObliczWykresUrodz(const TDaneKosmotypuUrodz& dane, TStanOrbow& orby);
TWynik<TWykresUrodz> ObliczWykresUrodz(const TDaneKosmotypuUrodz& dane);

// The same under the user's calculation settings (house system, orbs, kinds
// shown, ΔT); the functions above keep the standard orbs, Placidus and
// universal time as the series' time.
TWynik<TObliczonyWykresUrodz> ObliczWykresUrodzZPozycjami(const TDaneKosmotypuUrodz& dane,
                                                          const TUstawieniaObliczen& ustawienia);
TWynik<TWykresUrodz> ObliczWykresUrodz(const TDaneKosmotypuUrodz& dane,
                                       const TUstawieniaObliczen& ustawienia);

// Settings checked and their orb windows made once, for many charts under
// them (the batch): the charts are the same as ObliczWykresUrodz(dane, ustawienia).
struct TPrzygotowaneUstawienia {
  TUstawieniaObliczen Ustawienia;
  TStanOrbow Orby;
  TOknaAspektow Okna;
};
TWynik<TPrzygotowaneUstawienia> PrzygotujUstawienia(const TUstawieniaObliczen& ustawienia);
TWynik<TWykresUrodz> ObliczWykresUrodz(const TDaneKosmotypuUrodz& dane,
                                       const TPrzygotowaneUstawienia& przygotowane);

} // namespace wykres
