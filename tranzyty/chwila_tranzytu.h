#pragma once
// The moment of the transit window: held in universal time, shown and
// stepped in the local time of the chosen place by its zone rules, so a step
// of a day keeps the clock time across a change to or from summer time.
#include "czas_lokalny.h"
#include "rekordy_wykresu.h"
#include "ustawienia_obliczen.h"
#include "wykres_tranzytowy.h"

#include <QStringList>

#include <string>

namespace tranzyty {

// The person, where the transits are cast, and under which settings.
struct TDaneTranzytu {
  wykres::TDaneKosmotypuUrodz Urodzenie;
  TStrefaMiejsca StrefaUrodzenia;
  // The place of the transit chart (the birth place unless another is chosen).
  std::string Miejsce;
  std::int32_t Dlug = 0, Szer = 0;
  TStrefaMiejsca Strefa;
  wykres::TUstawieniaObliczen Ustawienia = wykres::UstawieniaDomyslne();
};
// The birth place as the place of the transits.
TDaneTranzytu TranzytyNadMiejscemUrodzenia(const wykres::TDaneKosmotypuUrodz& urodzenie,
                                           const TStrefaMiejsca& strefa,
                                           const wykres::TUstawieniaObliczen& ustawienia);
// The transits cast over the birth place again.
void NadMiejscemUrodzenia(TDaneTranzytu& dane);
// The transits cast over a stored place, named `nazwa` in the chart; its zone
// as StrefaMiejsca gives it.
void NadMiejscem(TDaneTranzytu& dane, const kartoteka::TMiejsce& miejsce, std::string nazwa);

// The place list's entry a typed name means: the one whose name it is (case,
// composed or decomposed letters aside), else the only one that holds it;
// -1 when none does or several do. An empty text means none.
int PozycjaMiejscaZTekstu(const QStringList& pozycje, const QString& tekst);
// What the window says when the typed name fits no entry or several.
QString TekstNieznanegoMiejsca(const QStringList& pozycje, const QString& tekst);

// The moment (MJD UT) a step of days, months or years of the local calendar
// away, the local clock time kept to the minute.
double PrzesunMoment(const TStrefaMiejsca& strefa, double mjdUT, prognozy::TKrokTranzytu krok,
                     int ile);

// This computer's clock, MJD UT to the minute ("Teraz").
double MjdTeraz();

// The moment's chart data over a place: its local time and offset by the rules.
wykres::TDaneKosmotypuUrodz DaneChwiliMiejsca(const TStrefaMiejsca& strefa, double mjdUT,
                                              std::int32_t dlug, std::int32_t szer,
                                              const std::string& miejsce);

} // namespace tranzyty
