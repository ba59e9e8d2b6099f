/*
 * Builds the hover texts of a return chart's points, or of the progressed Moon, from the store's
 * tables. Each text is a Polish heading naming the placement, a line break and the table's text,
 * put together by Dolacz. A failed lookup ends the whole build with its error. DomDlugosci places
 * a longitude among a chart's house cusps, so the progressed Moon can be set in the natal houses.
 */
#include "opisy_powrotow.h"

#include "opisy.h"

#include <cmath>

namespace powroty {
namespace {

// Indexed by sign number 1..12. Every use is guarded by Znak or by the range of DomDlugosci, so
// index 0 is never read.
const char* const ZnakiMiejscownik[] = {"",           "Baranie", "Byku",  "Bliźniętach", "Raku",
                                        "Lwie",       "Pannie",  "Wadze", "Skorpionie",  "Strzelcu",
                                        "Koziorożcu", "Wodniku", "Rybach"};
const char* const Porzadkowe[] = {"",           "pierwszym",  "drugim",   "trzecim", "czwartym",
                                  "piątym",     "szóstym",    "siódmym",  "ósmym",   "dziewiątym",
                                  "dziesiątym", "jedenastym", "dwunastym"};
const QString LFCR = QStringLiteral("\n\r");

// "heading LF CR text", or empty when the table has no row.
kosmotyp::TStatus Dolacz(QString& cel, const QString& naglowek, const kartoteka::TOpis& opis) {
  // A lookup error is passed on. A lookup with no row, or with only blank text, leaves cel as it
  // was, so an empty string means "no text".
  if (!opis)
    return opis.Blad();
  if (*opis && !(*opis)->trimmed().isEmpty())
    cel = naglowek + LFCR + **opis;
  return {};
}

bool Znak(int z) {
  return z >= 1 && z <= 12;
}

} // namespace

// The house (1..12) whose arc holds dlug. Cusps 7..12 are the opposites of 1..6, and each house
// runs from its cusp to the next one, wrapping at 360. Example: cusp 1 at 350 and cusp 2 at 20
// give a width of 30; dlug 5 gives fmod(5-350+360,360)=15 < 30, so house 1.
int DomDlugosci(const wykres::TWykresUrodz& wykres, double dlug) {
  double wierzcholki[13];
  for (int d = 1; d <= 6; ++d) {
    wierzcholki[d] = wykres.Wierzcholek[d];
    wierzcholki[d + 6] = std::fmod(wykres.Wierzcholek[d] + 180.0, 360.0);
  }
  for (int d = 1; d <= 12; ++d) {
    const double od = wierzcholki[d], doW = wierzcholki[d % 12 + 1];
    const double szer = std::fmod(doW - od + 360.0, 360.0);
    if (std::fmod(dlug - od + 360.0, 360.0) < szer)
      return d;
  }
  // Reached only when no arc holds dlug, as when all six cusps are equal and every width is 0.
  return 1;
}

kosmotyp::TWynik<TOpisyPunktow> OpisySolariusza(const kartoteka::TMagazyn& mag,
                                                const wykres::TWykresUrodz& s, bool czasZnany) {
  TOpisyPunktow o;
  // Without a birth time all three texts stay empty, the Sun's and Moon's houses as well as the
  // Ascendant.
  if (!czasZnany)
    return o;
  const int asc = s.PozycjaDomu[1].Znak, slonce = s.DomPunktu[1], ksiezyc = s.DomPunktu[2];
  if (Znak(asc))
    if (auto st = Dolacz(o.Ascendent,
                         QStringLiteral("Ascendent solariusza w %1")
                             .arg(QString::fromUtf8(ZnakiMiejscownik[asc])),
                         kartoteka::OpisSolariusza(mag, kartoteka::SolariuszAscendentWZnaku, asc));
        !st)
      return st.Blad();
  if (Znak(slonce))
    if (auto st = Dolacz(o.Slonce,
                         QStringLiteral("Słońce solariusza w domu %1")
                             .arg(QString::fromUtf8(Porzadkowe[slonce])),
                         kartoteka::OpisSolariusza(mag, kartoteka::SolariuszSlonceWDomu, slonce));
        !st)
      return st.Blad();
  if (Znak(ksiezyc))
    if (auto st = Dolacz(o.Ksiezyc,
                         QStringLiteral("Księżyc solariusza w domu %1")
                             .arg(QString::fromUtf8(Porzadkowe[ksiezyc])),
                         kartoteka::OpisSolariusza(mag, kartoteka::SolariuszKsiezycWDomu, ksiezyc));
        !st)
      return st.Blad();
  return o;
}

kosmotyp::TWynik<TOpisyPunktow> OpisyProgresji(const kartoteka::TMagazyn& mag,
                                               const wykres::TWykresPorown& porown,
                                               bool czasZnany) {
  TOpisyPunktow o;
  // The sign text is built even without a birth time; only the house text needs one.
  const int znak = porown.Wykres2.PozycjaPunktu[2].Znak;
  QString wZnaku, wDomu;
  if (Znak(znak))
    if (auto st = Dolacz(wZnaku,
                         QStringLiteral("Progresywny Księżyc w %1")
                             .arg(QString::fromUtf8(ZnakiMiejscownik[znak])),
                         kartoteka::OpisProgresji(mag, kartoteka::ProgresjaKsiezycWZnaku, znak));
        !st)
      return st.Blad();
  if (czasZnany) {
    // The progressed Moon's longitude is placed among the natal cusps (Wykres1). DomDlugosci
    // returns 1..12, so Porzadkowe needs no Znak check here.
    const int dom = DomDlugosci(porown.Wykres1, porown.Wykres2.DlugEkl[2]);
    if (auto st = Dolacz(wDomu,
                         QStringLiteral("Progresywny Księżyc w %1 domu urodzeniowym")
                             .arg(QString::fromUtf8(Porzadkowe[dom])),
                         kartoteka::OpisProgresji(mag, kartoteka::ProgresjaKsiezycWDomu, dom));
        !st)
      return st.Blad();
  }
  o.Ksiezyc = wZnaku;
  if (!wDomu.isEmpty())
    o.Ksiezyc += (o.Ksiezyc.isEmpty() ? QString() : LFCR + LFCR) + wDomu;
  return o;
}

} // namespace powroty
