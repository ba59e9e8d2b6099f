#pragma once
// The transit calendar as rows of text: each event with its local date and
// time, the planet, what happens, the natal point, the pass and the stay in
// the orb; the filters of the list; the description of an event from the
// store's transit tables.
#include "aspekty.h"
#include "czas_lokalny.h"
#include "magazyn.h"
#include "zdarzenia_tranzytow.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace tranzyty {

struct TWierszKalendarza {
  prognozy::TZdarzenie Zdarzenie;
  TCzasLokalny Lokalnie;
  QString Data;      // "17.05.2027"
  QString Godzina;   // "14:25"; "14:25*" when the zone rules could not settle it
  QString Planeta;   // "Saturn"
  QString Co;        // "kwadratura", "wejście w znak", "wejście w dom", "postój"
  QString Punkt;     // "Słońce", "Byka" (after "wejście w znak"), "dom 4", "ruch wsteczny"
  QString Przejscie; // "2 z 3"; empty outside aspects
  QString Orb;       // "12.03.2027 – 05.06.2027"; empty outside aspects
  int LiczbaPrzejsc = 0;
};

// Beside a local time the zone rules could not settle alone (several areas to
// choose from, no rule, an unknown zone), which therefore keeps the birth's
// offset; and the note that explains it under a list or a print that shows it.
inline const QString ZnakCzasuZUrodzenia = QStringLiteral("*");
QString ObjasnienieCzasuZUrodzenia();
// Whether any of the rows carries the mark.
bool JestCzasZUrodzenia(const std::vector<const TWierszKalendarza*>& wiersze);

// The rows in the order of the events (by moment); an aspect's pass as "2 z 3"
// of its retrograde loop.
std::vector<TWierszKalendarza> WierszeKalendarza(const std::vector<prognozy::TZdarzenie>& zdarzenia,
                                                 const TStrefaMiejsca& strefa);

struct TFiltrKalendarza {
  int Planeta = 0;          // 0: every transiting planet
  int Punkt = 0;            // 0: every event; else only aspects to that natal point
  bool TylkoGlowne = false; // only conjunction, sextile, square, trine, opposition
};
bool Pasuje(const TWierszKalendarza& w, const TFiltrKalendarza& filtr);

// Names as the list prints them: points 1..11, 13 Ascendent, 15 MC (the
// chart's numbering); signs 1..12; aspect kinds 0..15.
QString NazwaPunktu(int punkt);
QString NazwaPunktuDopelniacz(int punkt); // "Słońca", "Ascendentu"
QString NazwaZnaku(int znak);
QString NazwaZnakuDopelniacz(int znak); // "Koziorożca"
QString NazwaAspektu(int rodzaj);
using wykres::AspektGlowny;

// The heading of an event, "Saturn: kwadratura do Słońca, przejście 2 z 3".
QString TytulZdarzenia(const TWierszKalendarza& w);
// The major aspect whose text a kind 0..15 borrows: the major kinds their
// own; the semi-square, sesquiquadrate and quincunx the square's; the other
// minor kinds the sextile's. -1 outside 0..15.
int RodzinaAspektu(int rodzaj);
// The description of an event from the transit tables: a major aspect by
// the pair and the kind, a minor one by its kind's own short text, a major
// aspect to the natal node from the node's table, a sign or house ingress,
// a station, and the transiting Moon's events from the Moon's table; empty
// when the tables hold none.
kosmotyp::TWynik<QString> OpisZdarzenia(const kartoteka::TMagazyn& mag,
                                        const prognozy::TZdarzenie& e);
// The key of the transiting Moon's table an event of the Moon reads: in a
// sign, in a house, or its conjunction, easy or hard aspects to a natal
// point (the table's kind and number); none for a station.
std::optional<std::pair<int, int>> KluczOpisuKsiezyca(const prognozy::TZdarzenie& e);

// The hover text of an event, in the list and on the timeline alike: the
// heading, the stay in the orb, and the description of the transit tables
// where they hold one (mag may be null: no store, no description). A store
// that cannot be read says so in place of the description.
QString PodpowiedzZdarzenia(const kartoteka::TMagazyn* mag, const TWierszKalendarza& w);

} // namespace tranzyty
