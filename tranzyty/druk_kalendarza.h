#pragma once
// The calendar on paper or in a PDF: report "KalendarzTranzytow" of
// "wydruki.rav", reading connection "RCCWydrukKalendarz": the person, the
// period, the list of events (one line each, flowing across pages) and the
// timeline drawing (one row per stay, running over as many pages as it needs).
#include "os_czasu.h"
#include "silnik_wydrukow.h"
#include "wiersze_kalendarza.h"

#include <QString>

#include <vector>

namespace tranzyty {

inline const QString RaportKalendarza = QStringLiteral("KalendarzTranzytow");
inline const QString PolaczenieKalendarza = QStringLiteral("RCCWydrukKalendarz");

// Nazwa, Okres, Uwagi (texts), Lista, Opisy (memos), Os (drawing).
const std::vector<wydruki::TKolumna>& KolumnyKalendarza();

struct TWydrukKalendarza {
  QString Nazwa; // the person
  QString Okres; // "Okres: 01.01.2027 – 31.12.2027, czas lokalny miejsca urodzenia"
  QString Uwagi; // what was left out (no birth time), the filter in force
  std::vector<const TWierszKalendarza*> Wiersze;
  // The period the timeline spans and "today"; its width is the print's own.
  TWidokOsi Os;
  // The descriptions of the transits listed: a heading line (no lower-case
  // letter) and the text of each stay in an orb, once.
  QString Opisy;
};

// One line per event: "01.03.2027 23:00  Saturn koniunkcja Słońce (1 z 3;
// w orbie 01.02.2027 – 01.02.2028)".
QString TekstListy(const std::vector<const TWierszKalendarza*>& wiersze);

// The descriptions part: each stay's first pass and each ingress or station
// with a text in the transit tables, in list order (a text already printed
// for an earlier event is pointed to, not repeated); then the transiting
// Moon's texts, each once under a heading with the dates of its events (the
// Moon meets every sign, house and aspect about once a month).
kosmotyp::TWynik<QString> OpisyListy(const kartoteka::TMagazyn& mag,
                                     const std::vector<const TWierszKalendarza*>& wiersze);

// The timeline's width on paper: with its names' column it is 180 mm at
// natural size (96 canvas units an inch), so the names print at 8 pt as in
// the window and a row is as high as a line of the list.
inline constexpr int SzerokoscOsiNaWydruku = 680 - SzerokoscEtykietOsi;

// Runs the report; the engine's output decides where it goes (printer,
// preview, PDF file). Failures as every report's.
kosmotyp::TStatus DrukujKalendarz(wydruki::TSilnikWydrukow& silnik, const TWydrukKalendarza& dane);

} // namespace tranzyty
