#pragma once
// What a reader meets across whole natal readings rather than in one table:
// the readings of random births are built from the texts checked, as the
// program prints them, and measured for what a table-by-table check cannot
// see (a planet's sign, degree and house texts saying the same thing, texts
// ending in advice one after another, a word worn out across the reading).
#include "sprawdzenie_opisow.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <vector>

namespace wiersz_polecen {

// One measure: its name, the mean per reading (or the share, for the advice)
// and the limit above which the check fails.
struct TMiaraCzytan {
  QString Nazwa;
  double Wartosc = 0.0;
  double Limit = 0.0;
  bool Udzial = false; // a share 0..1 printed in percent, else a count per reading
  bool Przekroczona() const { return Wartosc > Limit; }
};

struct TMiaryCzytan {
  int Czytan = 0;
  std::uint32_t Ziarno = 0;
  std::vector<TMiaraCzytan> Miary;
  // The words of the portrait that opens each reading (at most
  // SlowaPortretuNajwyzej by construction).
  int SlowaPortretuOd = 0, SlowaPortretuDo = 0;
  double SlowaPortretuSrednio = 0.0;
  QStringList Bledy; // a birth that could not be computed or a table that failed
  bool BezUwag() const;
};

inline constexpr int CzytanMiar = 50;
inline constexpr std::uint32_t ZiarnoMiar = 2026;

// Limits, set between the second edition of the texts and the third (50
// births, seed 2026: shared words 34.3 then 31.9, advice 14 % then 7 %, "tu"
// 19.2 then 0.2, "Warto" 5.2 then 1.8, "zdarza się" 0.8 then 1.1): a reading
// meets each figure at most this often on average.
inline constexpr double NajwiecejSlowPlanety = 36.0;
inline constexpr double NajwiekszyUdzialRad = 0.10;
inline constexpr double NajwiecejTu = 8.0;
inline constexpr double NajwiecejWartoNaPoczatku = 3.0;
inline constexpr double NajwiecejZdarzaSie = 3.0;
// Set with the portrait's first texts (0.4 on 50 births): the portrait names
// what the placements below say in words of their own.
inline constexpr double NajwiecejEchPortretu = 1.0;

// Content words (five letters or more, lower case, a few function words and
// every name of a point or sign aside) found in two or more of the given
// texts, each counted once.
int SlowaWspolneTekstom(const QStringList& teksty);

// True when the last sentence of a paragraph gives advice or draws a moral
// ("Warto…", "Pomaga…", "Lekcją jest…", "Dobrze, gdy…").
bool KonczySieRada(const QString& akapit);

// The readings of `czytan` births drawn with `ziarno` (dates 1930–2010, any
// hour, places between 35° and 60° north), from the pwz, pwd, Stopnie and
// Aspekty rows given.
TMiaryCzytan ZmierzCzytania(const std::map<QString, const TWierszeOpisow*>& tabele,
                            int czytan = CzytanMiar, std::uint32_t ziarno = ZiarnoMiar);

// The report lines (Polish, for the terminal).
QString TekstMiarCzytan(const TMiaryCzytan& m);

} // namespace wiersz_polecen
