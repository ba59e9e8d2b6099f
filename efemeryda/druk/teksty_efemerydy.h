#pragma once
// The sky calendar's texts as the printed page and the window show them:
// a longitude to the arc minute, the events in words.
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

// "03.01 14:22" in UT.
QString DataGodzina(double mjd);

// What happened, without the moment: "Merkury → Wodnik", "Mars stacjonarny,
// odtąd wsteczny", "Nów 18°22′ Koziorożec, zaćmienie Słońca obrączkowe".
QString OpisZdarzenia(const TZdarzenieNieba& z);

// "zaćmienie Słońca całkowite", "zaćmienie Księżyca półcieniowe (0,45)".
QString OpisZacmienia(const TZacmienie& z);

} // namespace efemeryda
