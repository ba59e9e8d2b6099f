#pragma once
// The sky calendar's texts as the printed page and the window show them:
// a longitude to the arc minute, the events in words.
#include "czas_lokalny.h"
#include "zdarzenia_nieba.h"

#include <QString>

namespace efemeryda {

// A longitude rounded to the arc minute, split as the table prints it:
// 12° [sign] 34′ (30° rounds up into the next sign).
struct TStopienZnaku {
  int Znak = 1; // 1..12
  int Stopnie = 0;
  int Minuty = 0;
};
TStopienZnaku StopienZnaku(double dlug);

// The names of the planets 1..10 ("Słońce" … "Pluton") and the signs 1..12
// ("Baran" … "Ryby").
QString NazwaPlanety(int planeta);
QString NazwaZnaku(int znak);

// Where the events' moments are shown: in UT, or in the local civil time of
// a place by its zone rules, as the transit calendar shows its moments.
struct TMiejsceCzasu {
  QString Nazwa; // "Warszawa"
  tranzyty::TStrefaMiejsca Strefa;
};
// Warsaw by the Polish zone rules (Central European Time where they cannot
// settle the offset alone).
TMiejsceCzasu Warszawa();

// "03.01 14:22" in UT, or in the local time of miejsce.
QString DataGodzina(double mjd, const TMiejsceCzasu* miejsce = nullptr);

// What happened, without the moment: "Merkury → Wodnik", "Mars stacjonarny,
// odtąd wsteczny", "Nów 18°22′ Koziorożec, zaćmienie Słońca obrączkowe",
// "Księżyc bez kursu do 05.01 14:22, po trygonie z Saturnem".
QString OpisZdarzenia(const TZdarzenieNieba& z, const TMiejsceCzasu* miejsce = nullptr);

// A void-of-course period's end and its last aspect: "do 05.01 14:22, po
// trygonie z Saturnem".
QString OpisPustegoBiegu(const TZdarzenieNieba& z, const TMiejsceCzasu* miejsce = nullptr);

// "zaćmienie Słońca całkowite", "zaćmienie Księżyca półcieniowe (0,45)".
QString OpisZacmienia(const TZacmienie& z);

} // namespace efemeryda
