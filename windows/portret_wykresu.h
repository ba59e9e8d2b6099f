#pragma once
// The portrait that opens a natal reading ("PORTRET WYKRESU") and the patterns
// across two charts that open a comparison: the texts the plan of the chart
// library picks (plan_portretu.h), their placeholders filled with the planets'
// names, kept within the portrait's words. Lines are separated by LF CR.
#include "plan_portretu.h"
#include "zrodlo_opisow.h"

#include <QString>

namespace interpretacja {

inline constexpr int SlowaPortretuNajwyzej = 600;

struct TPortret {
  QString Tekst; // the heading, then one paragraph per part; empty without texts
  int Slowa = 0; // the words under the heading
  wykres::TNazwaneWPortrecie Nazwane;
};

// Empty (no heading either) when the source has no portrait tables.
kosmotyp::TWynik<TPortret> PortretWykresu(const wykres::TCaloscWykresu& c,
                                          const TZrodloOpisow& opisy,
                                          int limit = SlowaPortretuNajwyzej);

// The comparison's opening: the patterns both persons' planets form, or one
// sentence that they form none. Empty when the source has no portrait tables.
kosmotyp::TWynik<QString> UkladyPorownWCzytaniu(const std::vector<wykres::TUklad>& uklady,
                                                const TZrodloOpisow& opisy);

// The words of a text: runs of characters separated by blanks that hold a letter.
int LiczbaSlow(const QString& tekst);

// "Słońce", "Mars i Saturn", "Słońce, Mars i Saturn": names in the nominative;
// with persons, each run of one person's points closed by "osoby A" or "osoby B".
QString ListaPlanet(const std::vector<wykres::TPunktUkladu>& punkty, bool zOsobami);

// What the placement texts below the portrait say under a heading the
// portrait named: the first pointer in full, the later ones briefly.
QString WskazanieNaPortret(bool pierwsze);

} // namespace interpretacja
