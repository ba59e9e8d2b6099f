#pragma once
// The ephemeris on paper or in a PDF: report "Efemeryda" of "wydruki.rav",
// reading connection "RCCWydrukEfemeryda", one row and one landscape A4 page
// per month: the title, the note on how it is computed, the table and the
// month's events.
#include "efemeryda_miesiecy.h"
#include "silnik_wydrukow.h"

#include <QString>

namespace efemeryda {

inline const QString RaportEfemerydy = QStringLiteral("Efemeryda");
inline const QString PolaczenieEfemerydy = QStringLiteral("RCCWydrukEfemeryda");

// Tytul, Uwagi (texts), Tabela, Zdarzenia (drawings).
const std::vector<wydruki::TKolumna>& KolumnyEfemerydy();

// "Efemeryda: styczeń 2027"
QString TytulMiesiaca(TMiesiac m);
// How the positions were computed: "Położenia o 0h UT …".
QString UwagiEfemerydy(const TUstawieniaEfemerydy& u);

// Runs the report; the engine's output decides where it goes.
kosmotyp::TStatus DrukujEfemeryde(wydruki::TSilnikWydrukow& silnik,
                                  const TEfemerydaMiesiecy& efemeryda);

} // namespace efemeryda
