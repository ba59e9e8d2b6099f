#include "interpretacja_porown.h"

#include "akapity_aspektow.h"
#include "aspekty.h"
#include "domy_wykresu.h"
#include "nazwy_opisow.h"
#include "portret_wykresu.h"
#include "tekst_aspektu_urodz.h"
#include "teksty_opisow.h"

#include <map>
#include <set>

namespace interpretacja {

namespace {

double Dlugosc(const wykres::TPozycjaWZnaku& p) {
  return 30.0 * (p.Znak - 1) + p.Stopien;
}

// Grid points 11..13 of the natal grid in the numbering of the Aspekty table.
int PunktTabeliAspektow(int punktSiatki) {
  return punktSiatki <= 11 ? punktSiatki : punktSiatki + 1;
}

QString NazwaPunktuSiatki(int punktSiatki) {
  return NazwaPunktu(PunktTabeliAspektow(punktSiatki));
}

// "<B's point> osoby B - <aspect> - <A's point> osoby A".
QString NaglowekAspektuPorown(int a, int b, int rodzajPlus1) {
  return NazwaPunktuPorown(b) + QStringLiteral(" osoby B - ") + NazwaAspektu(rodzajPlus1 - 1) +
         QStringLiteral(" - ") + NazwaPunktuPorown(a) + QStringLiteral(" osoby A");
}

// The pair's text for an aspect kind; a minor kind without texts per pair
// (the quintile, the septile…) reads its family's major kind.
TOpis OpisParyPorown(const TZrodloOpisow& opisy, int a, int b, int rodzajPlus1) {
  const int rodzaj = rodzajPlus1 - 1;
  return opisy.AspektPorown(
      a, b,
      kartoteka::RodzajZOpisemWlasnym(rodzaj) ? wykres::RodzinaAspektu(rodzaj) + 1 : rodzajPlus1);
}

// A grid cell's hint: the heading, and the description when the table has
// one, trimmed and then shaped by `tekst`.
template <class Tekst>
kosmotyp::TWynik<TTekstKomorki> KomorkaZOpisem(QString naglowek, const TOpis& opis, Tekst tekst) {
  if (!opis)
    return opis.Blad();
  if (opis->has_value())
    naglowek += LFCR + LFCR + tekst(ObetnijOpis(**opis));
  return TTekstKomorki{true, naglowek};
}

} // namespace

TTekst OpisDomuPorown(const TZrodloOpisow& opisy, int planeta,
                      const wykres::TWykresUrodz& wlasciciel, const wykres::TWykresUrodz& partner,
                      QChar literaWlasciciela, QChar literaPartnera) {
  const int p = planeta > 12 ? planeta - 12 : planeta;
  wykres::TPozycjaWZnaku pozycja;
  if (p >= 1 && p <= 10)
    pozycja = wlasciciel.PozycjaPunktu[p];
  else if ((p == 11 || p == 12) && wykres::CzasZnany(wlasciciel))
    pozycja = p == 11 ? wlasciciel.PozycjaAsc : wlasciciel.PozycjaMC;
  else
    return QString();
  const int dom = wykres::DomDlugosci(partner, Dlugosc(pozycja));
  if (dom == 0)
    return QString();
  const TOpis opis = opisy.DomPorown(p, dom);
  if (!opis)
    return opis.Blad();
  if (!opis->has_value())
    return QString();
  // Shaped like the natal house block: heading, LF CR, the trimmed text.
  return NazwaPunktuPorown(p) + QStringLiteral(" osoby ") + literaWlasciciela +
         QStringLiteral(" W ") + QString::number(dom) + QStringLiteral(". DOMU osoby ") +
         literaPartnera + LFCR + ObetnijOpis(**opis);
}

TTekst OpisAspektowPorown(const TInterpretacjaPorown& i) {
  QString tekst;
  // The same two planets in the same aspect both ways (B's Pluto sextile A's
  // Moon, B's Moon sextile A's Pluto) are one text: printed once, then
  // pointed to, as the houses are.
  std::map<QString, QString> wypisane; // text -> the heading it stands under
  std::set<int> rodzajeZOpisem;        // minor kinds whose own text is printed
  for (const TWpisAspektuPorown& w : i.ListaPorown) {
    if (w.PunktB == 0)
      continue;
    const TOpis opis = OpisParyPorown(i.Opisy, w.PunktA, w.PunktB, w.RodzajPlus1);
    if (!opis)
      return opis.Blad();
    if (!opis->has_value())
      continue;
    const QString naglowek = NaglowekAspektuPorown(w.PunktA, w.PunktB, w.RodzajPlus1);
    const auto [pierwszy, nowy] = wypisane.emplace(ObetnijOpis(**opis), naglowek);
    tekst += LFCR + LFCR + naglowek + LFCR + LFCR +
             (nowy ? pierwszy->first
                   : QString::fromUtf8("Ten sam układ opisano wyżej (%1).").arg(pierwszy->second));
    // A minor kind's own text once in a reading, under its first aspect.
    const auto opisRodzaju = OpisRodzajuDrobnego(i.Opisy, w.RodzajPlus1 - 1);
    if (!opisRodzaju)
      return opisRodzaju.Blad();
    if (!opisRodzaju->isEmpty() && rodzajeZOpisem.insert(w.RodzajPlus1).second)
      tekst += LFCR + *opisRodzaju;
  }
  return tekst;
}

kosmotyp::TWynik<TTekstKomorki> OpisAspektuPorown(const TInterpretacjaPorown& i, int a, int b) {
  for (const TWpisAspektuPorown& w : i.ListaPorown) {
    if (w.PunktB == 0 || w.PunktB != b || w.PunktA != a)
      continue;
    TOpis opis = OpisParyPorown(i.Opisy, a, b, w.RodzajPlus1);
    if (opis && !opis->has_value())
      opis = OpisParyPorown(i.Opisy, b, a, w.RodzajPlus1);
    const auto opisRodzaju = OpisRodzajuDrobnego(i.Opisy, w.RodzajPlus1 - 1);
    if (!opisRodzaju)
      return opisRodzaju.Blad();
    return KomorkaZOpisem(NaglowekAspektuPorown(a, b, w.RodzajPlus1), opis, [&](const QString& t) {
      return opisRodzaju->isEmpty() ? t : t + LFCR + *opisRodzaju;
    });
  }
  return TTekstKomorki{};
}

kosmotyp::TWynik<TTekstKomorki> OpisAspektuUrodzPorown(const TInterpretacjaPorown& i, int osoba,
                                                       int nizszy, int wyzszy) {
  const TListaAspektowUrodz& lista = osoba == 1 ? i.ListaUrodzA : i.ListaUrodzB;
  for (const TWpisAspektuUrodz& w : lista) {
    if (w.PunktNizszy == 0 || w.PunktNizszy != nizszy || w.PunktWyzszy != wyzszy)
      continue;
    // The grid holds both natal charts, one per triangle: the heading says whose.
    return KomorkaZOpisem(
        NazwaPunktuSiatki(nizszy) + QStringLiteral(" - ") + NazwaAspektu(w.RodzajPlus1 - 1) +
            QStringLiteral(" - ") + NazwaPunktuSiatki(wyzszy) +
            (osoba == 1 ? QStringLiteral(" (osoba A)") : QStringLiteral(" (osoba B)")),
        i.Opisy.Aspekt(PunktTabeliAspektow(nizszy), PunktTabeliAspektow(wyzszy)),
        [&](const QString& t) {
          const auto opisRodzaju = OpisRodzajuDrobnego(i.Opisy, w.RodzajPlus1 - 1);
          return TekstAspektuUrodz(t, w.RodzajPlus1 - 1, true,
                                   opisRodzaju ? *opisRodzaju : QString());
        });
  }
  return TTekstKomorki{};
}

QString LiniaOsoby(const TNaglowekOsoby& n) {
  return n.Nazwa + QStringLiteral("  ") + n.Miejsce + QStringLiteral("  ") + n.DataCzas;
}

kosmotyp::TWynik<wydruki::TDaneWydrukPorownInterpret>
ZbudujInterpretacjePorown(const TInterpretacjaPorown& i, const TNaglowekOsoby& a,
                          const TNaglowekOsoby& b) {
  wydruki::TDaneWydrukPorownInterpret d;
  d.LiniaA = LiniaOsoby(a);
  d.Separator1 = QStringLiteral(" ");
  d.LiniaB = LiniaOsoby(b);
  d.Separator2 = d.Separator3 = d.Separator4 = QStringLiteral(" ");
  if (i.Uklady) {
    const auto uklady = UkladyPorownWCzytaniu(*i.Uklady, i.Opisy);
    if (!uklady)
      return uklady.Blad();
    d.Wstep = *uklady;
  }
  // The same planet in the same house both ways (the slow planets of people
  // of one age) is one text: printed once, then pointed to.
  std::map<QString, QString> wypisane; // text -> the heading it stands under
  for (int strona = 0; strona < 2; ++strona) {
    const wykres::TWykresUrodz& wlasciciel = strona == 0 ? i.WykresA : i.WykresB;
    const wykres::TWykresUrodz& partner = strona == 0 ? i.WykresB : i.WykresA;
    for (int p = 1; p <= 10; ++p) {
      const TTekst blok =
          OpisDomuPorown(i.Opisy, p, wlasciciel, partner, QChar(strona == 0 ? 'A' : 'B'),
                         QChar(strona == 0 ? 'B' : 'A'));
      if (!blok)
        return blok.Blad();
      if (blok->isEmpty())
        continue;
      const qsizetype koniecNaglowka = blok->indexOf(LFCR);
      const QString naglowek = blok->left(koniecNaglowka);
      const auto [pierwszy, nowy] =
          wypisane.emplace(blok->mid(koniecNaglowka + LFCR.size()), naglowek);
      d.OpisPlanet +=
          nowy ? *blok + LFCR
               : naglowek + LFCR +
                     QString::fromUtf8("Ten sam układ opisano wyżej (%1).").arg(pierwszy->second) +
                     LFCR;
    }
  }
  const TTekst aspekty = OpisAspektowPorown(i);
  if (!aspekty)
    return aspekty.Blad();
  d.OpisAspektow = *aspekty;
  return d;
}

} // namespace interpretacja
