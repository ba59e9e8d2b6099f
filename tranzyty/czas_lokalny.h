#pragma once
// The local civil time of a place at any moment, by the zone rules in force
// then rather than by the offset of a birth: Polish places by the historical
// Polish rules, foreign ones by their IANA zone, a place of neither (or a
// moment the rules cannot settle alone) by the birth's offset.
#include "data_czas.h"
#include "rekordy_kartoteki.h"

#include <QString>

#include <cstdint>

namespace tranzyty {

struct TStrefaMiejsca {
  enum TRodzaj { RegulyPolskie, Iana, Stala };
  TRodzaj Rodzaj = Stala;
  QString StrefaIana;     // Iana: "Europe/Berlin"
  std::int32_t Przes = 0; // minutes east of UT: Stala, and the fall-back of the others
};

// The zone of a stored place; nullptr (no place) or a foreign place without a
// known zone keeps the birth's offset.
TStrefaMiejsca StrefaMiejsca(const kartoteka::TMiejsce* miejsce, std::int32_t przesUrodzenia);

struct TCzasLokalny {
  obliczenia::TDataCzas Czas; // local civil date and time, to the second
  std::int32_t Przes = 0;     // minutes east of UT in force at that moment
  // False when the rules could not settle the offset alone (several areas
  // before 1918 and in 1939–1945, or no rule) and the fall-back was taken.
  bool ZReguly = true;
};

// The local time at a moment in MJD UT.
TCzasLokalny CzasLokalny(const TStrefaMiejsca& strefa, double mjdUT);

// "17.05.2027", "14:25:03", "17.05.2027 14:25" of a local time.
QString TekstDaty(obliczenia::TDataCzas czas);
QString TekstGodziny(obliczenia::TDataCzas czas, bool sekundy = false);

} // namespace tranzyty
