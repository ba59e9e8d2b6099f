#include "opisy_prognoz.h"

#include "domy_wykresu.h"
#include "opisy.h"
#include "teksty_opisow.h"

namespace interpretacja {

namespace {

const char* const ZnakiMiejscownik[] = {"",           "Baranie", "Byku",  "Bliźniętach", "Raku",
                                        "Lwie",       "Pannie",  "Wadze", "Skorpionie",  "Strzelcu",
                                        "Koziorożcu", "Wodniku", "Rybach"};
const char* const Porzadkowe[] = {"",           "pierwszym",  "drugim",   "trzecim", "czwartym",
                                  "piątym",     "szóstym",    "siódmym",  "ósmym",   "dziewiątym",
                                  "dziesiątym", "jedenastym", "dwunastym"};

bool Znak(int z) {
  return z >= 1 && z <= 12;
}

QString Miejscownik(int znak) {
  return Znak(znak) ? QString::fromUtf8(ZnakiMiejscownik[znak]) : QString();
}

QString Porzadkowy(int dom) {
  return Znak(dom) ? QString::fromUtf8(Porzadkowe[dom]) : QString();
}

// One placement of a chart and where its text goes.
struct TPolozenie {
  QString* Cel;     // "heading LF CR text", left empty when the table has no row
  int Numer;        // the sign or the house 1..12; anything else: nothing to look up
  QString Naglowek; //
  kartoteka::TOpis (*Czytaj)(const kartoteka::TMagazyn&, int rodzaj, int numer);
  int Rodzaj;
};

kosmotyp::TStatus Dolacz(const kartoteka::TMagazyn& mag, std::initializer_list<TPolozenie> lista) {
  for (const TPolozenie& p : lista) {
    if (!Znak(p.Numer))
      continue;
    const kartoteka::TOpis opis = p.Czytaj(mag, p.Rodzaj, p.Numer);
    if (!opis)
      return opis.Blad();
    if (*opis && !(*opis)->trimmed().isEmpty())
      *p.Cel = p.Naglowek.toUpper() + LFCR + **opis; // a heading as the natal texts have them
  }
  return {};
}

} // namespace

kosmotyp::TWynik<TOpisyPunktow> OpisySolariusza(const kartoteka::TMagazyn& mag,
                                                const wykres::TWykresUrodz& s, bool czasZnany) {
  TOpisyPunktow o;
  if (!czasZnany)
    return o;
  const int asc = s.PozycjaDomu[1].Znak, slonce = s.DomPunktu[1], ksiezyc = s.DomPunktu[2];
  using namespace kartoteka;
  if (auto st =
          Dolacz(mag, {{&o.Ascendent, asc, "Ascendent solariusza w " + Miejscownik(asc),
                        OpisSolariusza, SolariuszAscendentWZnaku},
                       {&o.Slonce, slonce, "Słońce solariusza w domu " + Porzadkowy(slonce),
                        OpisSolariusza, SolariuszSlonceWDomu},
                       {&o.Ksiezyc, ksiezyc, "Księżyc solariusza w domu " + Porzadkowy(ksiezyc),
                        OpisSolariusza, SolariuszKsiezycWDomu}});
      !st)
    return st.Blad();
  return o;
}

kosmotyp::TWynik<TOpisyPunktow> OpisyLunariusza(const kartoteka::TMagazyn& mag,
                                                const wykres::TWykresUrodz& l, bool czasZnany) {
  TOpisyPunktow o;
  if (!czasZnany)
    return o;
  const int asc = l.PozycjaDomu[1].Znak, ksiezyc = l.DomPunktu[2];
  using namespace kartoteka;
  if (auto st =
          Dolacz(mag, {{&o.Ascendent, asc, "Ascendent lunariusza w " + Miejscownik(asc),
                        OpisLunariusza, LunariuszAscendentWZnaku},
                       {&o.Ksiezyc, ksiezyc, "Księżyc lunariusza w domu " + Porzadkowy(ksiezyc),
                        OpisLunariusza, LunariuszKsiezycWDomu}});
      !st)
    return st.Blad();
  return o;
}

kosmotyp::TWynik<TOpisyPunktow> OpisyProgresji(const kartoteka::TMagazyn& mag,
                                               const wykres::TWykresPorown& porown,
                                               bool czasZnany) {
  const int znak = porown.Wykres2.PozycjaPunktu[2].Znak;
  const int dom = czasZnany ? wykres::DomDlugosci(porown.Wykres1, porown.Wykres2.DlugEkl[2]) : 0;
  QString wZnaku, wDomu;
  using namespace kartoteka;
  if (auto st = Dolacz(
          mag, {{&wZnaku, znak, "Progresywny Księżyc w " + Miejscownik(znak), OpisProgresji,
                 ProgresjaKsiezycWZnaku},
                {&wDomu, dom, "Progresywny Księżyc w " + Porzadkowy(dom) + " domu urodzeniowym",
                 OpisProgresji, ProgresjaKsiezycWDomu}});
      !st)
    return st.Blad();
  TOpisyPunktow o;
  o.Ksiezyc = wZnaku;
  if (!wDomu.isEmpty())
    o.Ksiezyc += (o.Ksiezyc.isEmpty() ? QString() : LFCR + LFCR) + wDomu;
  return o;
}

wydruki::TDaneWydrukInterpret CzytanieZNaglowkiem(const TNaglowekOsoby& n) {
  wydruki::TDaneWydrukInterpret d;
  d.Nazwa = n.Nazwa;
  d.DataCzas = n.DataCzas;
  d.Miejsce = n.Miejsce;
  return d;
}

} // namespace interpretacja
