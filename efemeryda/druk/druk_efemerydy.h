#pragma once
// The ephemeris on paper or in a PDF: report "Efemeryda" of "wydruki.rav",
// reading connection "RCCWydrukEfemeryda", one row and one landscape A4 page
// per month: the title, the note on how it is computed, the table and the
// month's events.
#include "efemeryda_miesiecy.h"
#include "silnik_wydrukow.h"
#include "teksty_efemerydy.h"

#include <QString>

namespace efemeryda {

inline const QString RaportEfemerydy = QStringLiteral("Efemeryda");
inline const QString PolaczenieEfemerydy = QStringLiteral("RCCWydrukEfemeryda");

// Tytul, Uwagi (texts), Tabela, Zdarzenia (drawings).
const std::vector<wydruki::TKolumna>& KolumnyEfemerydy();

// "Efemeryda: styczeń 2027"
QString TytulMiesiaca(TMiesiac m);
// How the positions were computed and in what time the events stand:
// "Położenia o 0h UT … Chwile zdarzeń w UT." (or "… w czasie lokalnym: Warszawa").
QString UwagiEfemerydy(const TUstawieniaEfemerydy& u, const TMiejsceCzasu* miejsce = nullptr);

// Runs the report; the engine's output decides where it goes.
// The events' moments in UT, or in the local time of miejsce.
kosmotyp::TStatus DrukujEfemeryde(wydruki::TSilnikWydrukow& silnik,
                                  const TEfemerydaMiesiecy& efemeryda,
                                  const TMiejsceCzasu* miejsce = nullptr);

} // namespace efemeryda
