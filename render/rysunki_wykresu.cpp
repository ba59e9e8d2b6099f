/*
 * Lists, per chart kind, the drawings it shows, and renders them. Each TOpisRysunku table gives,
 * slot by slot, a name, a title, the control's pixel size, the canvas size and a 1-based display
 * column. The Rysuj functions push one TRysunek per slot in table order and return the wheel's hit
 * rectangles and grid fractions with them. WKolejnosciKolumn then reorders a finished vector by
 * column. The transit, return and progression tables reuse the comparison and natal entries.
 */
#include "rysunki_wykresu.h"

#include "kolo.h"
#include "rozklady.h"
#include "tabele.h"

#include <QStringList>

#include <iterator>

namespace grafika {

namespace {

constexpr QSize Kolo(500, 500);
// The wheel control is 500 pixels square, while its canvas is RozmiarKola square.
constexpr QSize PlotnoKola(RozmiarKola, RozmiarKola);
// A table is recorded at twice the pixel size of its image control.
constexpr TOpisRysunku Tabela(const char* nazwa, const char* tytul, QSize piksele, int kolumna) {
  // E.g. {193, 85} gives a canvas of 386 × 170.
  return {nazwa, tytul, piksele, piksele * 2, kolumna};
}

constexpr TOpisRysunku Urodz[] = {
    {"kolo", "Wykres kołowy", Kolo, PlotnoKola, 1},
    Tabela("aspekty", "Tabela aspektów", {521, 231}, 4),
    Tabela("domy", "Tabela domów", {89, 195}, 3),
    Tabela("planety", "Tabela planet", {116, 223}, 2),
    Tabela("planety_w_domach", "Tabela planet w domach", {193, 85}, 5),
    Tabela("planety_w_znakach", "Tabela planet w znakach", {193, 85}, 6),
};

constexpr TOpisRysunku Porown[] = {
    {"kolo", "Wykres kołowy", Kolo, PlotnoKola, 1},
    Tabela("aspekty_porown", "Tabela aspektów porównawczych", {353, 231}, 2),
    Tabela("aspekty_urodz", "Tabela aspektów urodzeniowych", {353, 257}, 3),
    Tabela("suma_aspektow", "Liczba aspektów", {73, 125}, 4),
    Tabela("planety1", "Tabela planet, osoba A", {116, 223}, 5),
    Tabela("planety2", "Tabela planet, osoba B", {116, 223}, 6),
    Tabela("domy1", "Tabela domów, osoba A", {89, 105}, 7),
    Tabela("domy2", "Tabela domów, osoba B", {89, 105}, 8),
    Tabela("pwz1", "Tabela planet w znakach, osoba A", {193, 85}, 9),
    Tabela("pwz2", "Tabela planet w znakach, osoba B", {193, 85}, 10),
    Tabela("pwd1", "Tabela planet w domach, osoba A", {193, 85}, 11),
    Tabela("pwd2", "Tabela planet w domach, osoba B", {193, 85}, 12),
};

// Each slot equals the comparison one except for slot 1's name.
constexpr TOpisRysunku Tranzyt[] = {
    Porown[0],
    {"aspekty_tranzytow", Porown[1].Tytul, Porown[1].Piksele, Porown[1].Plotno, Porown[1].Kolumna},
    Porown[2],
    Porown[3],
    Porown[4],
    Porown[5],
    Porown[6],
    Porown[7],
    Porown[8],
    Porown[9],
    Porown[10],
    Porown[11],
};
static_assert(std::size(Tranzyt) == std::size(Porown));

// The natal slots, with a narrower aspect table of 376 pixels.
constexpr TOpisRysunku Powrot[] = {
    Urodz[0], Tabela("aspekty", "Tabela aspektów", {376, 231}, 4), Urodz[2], Urodz[3], Urodz[4],
    Urodz[5],
};

// A 440-pixel wheel control over the same canvas, plus the aspect grid only.
constexpr TOpisRysunku Progresja[] = {
    {"kolo", "Wykres kołowy", {440, 440}, PlotnoKola, 1},
    Tabela("aspekty", "Aspekty do punktów urodzeniowych", {353, 231}, 2),
};

TRysunek Rysunek(const TOpisRysunku& opis, QPicture obraz) {
  // The shown names are ASCII, while titles hold Polish letters and are therefore read as UTF-8.
  return {QString::fromLatin1(opis.Nazwa), std::move(obraz), opis.Plotno, opis.Piksele,
          QString::fromUtf8(opis.Tytul)};
}

// The canvas width and height a table is drawn at.
int W(const TOpisRysunku& o) {
  // Tables are drawn at the canvas size, not at the control's pixel size.
  return o.Plotno.width();
}
int H(const TOpisRysunku& o) {
  return o.Plotno.height();
}

} // namespace

std::span<const TOpisRysunku> TablicaRysunkowUrodz() {
  return Urodz;
}

std::span<const TOpisRysunku> TablicaRysunkowPorown() {
  return Porown;
}

std::span<const TOpisRysunku> TablicaRysunkowTranzytu() {
  return Tranzyt;
}

std::span<const TOpisRysunku> TablicaRysunkowPowrotu() {
  return Powrot;
}

std::span<const TOpisRysunku> TablicaRysunkowProgresji() {
  return Progresja;
}

QStringList TytulyRysunkow(std::span<const TOpisRysunku> tablica, int ile) {
  QStringList tytuly;
  // Returns at most ile titles, fewer if the table is shorter; a negative ile gives none.
  for (int i = 0; i < ile && i < int(tablica.size()); ++i)
    tytuly << QString::fromUtf8(tablica[std::size_t(i)].Tytul);
  return tytuly;
}

namespace {

// A chart's wheel and its natal tables into the slots of table `t` (as the
// natal one's); with `bezKola` slots 1 and 2 are left to the caller.
void RysujUrodzWgTablicy(TStanGrafiki& stan, const wykres::TWykresUrodz& wykres,
                         std::span<const TOpisRysunku> t, bool bezKola, TTrafieniaKolaUrodz& h,
                         std::vector<TRysunek>& r) {
  const TPaletaWykresu& p = stan.Paleta;
  // With bezKola, the wheel and its aspect table are skipped and h is left untouched; the four
  // tables below then follow whatever the caller has already pushed.
  if (!bezKola) {
    r.push_back(Rysunek(t[0], RysujKolo(stan, wykres, h.Symbole, h.Kropki)));
    r.push_back(Rysunek(t[1], RysujTabeleAspektow(p, wykres, W(t[1]), H(t[1]), h.Pokazane,
                                                  h.UlamekKolumny, h.UlamekWiersza)));
  }
  // Slots 2 to 5 are always read, so t needs at least six entries, as the natal and return tables
  // have.
  r.push_back(Rysunek(t[2], RysujTabeleDomow(p, wykres, W(t[2]), H(t[2]))));
  r.push_back(Rysunek(t[3], RysujTabelePlanet(p, wykres, W(t[3]), H(t[3]))));
  r.push_back(Rysunek(t[4], RysujPlanetyWDomach(p, wykres, W(t[4]), H(t[4]))));
  r.push_back(Rysunek(t[5], RysujPlanetyWZnakach(p, wykres, W(t[5]), H(t[5]))));
}

// A bi-wheel (chart 1 inside) and its cross grid into slots 1 and 2 of table `t`.
TTrafieniaKolaPorown RysujKoloISiatke(TStanGrafikiPorown& stan, const wykres::TWykresUrodz& wykres1,
                                      const wykres::TWykresUrodz& wykres2,
                                      const TAspektyPorown& aspekty,
                                      std::span<const TOpisRysunku> t,
                                      std::vector<TRysunek>& rysunki) {
  TTrafieniaKolaPorown h;
  // The wheel fills h's symbol and dot rectangles, and the grid fills its column and row
  // fractions.
  rysunki.push_back(
      Rysunek(t[0], RysujKoloPorown(stan, wykres1, wykres2, aspekty, h.Symbole, h.Kropki)));
  rysunki.push_back(Rysunek(t[1], RysujTabeleAspektowPorown(stan, aspekty, W(t[1]), H(t[1]),
                                                            h.UlamekKolumny, h.UlamekWiersza)));
  return h;
}

} // namespace

TRysunkiWykresuUrodz RysujWykresUrodz(TStanGrafiki& stan, const wykres::TWykresUrodz& wykres) {
  TRysunkiWykresuUrodz w;
  RysujUrodzWgTablicy(stan, wykres, Urodz, false, w, w.Rysunki);
  return w;
}

TRysunkiWykresuPowrotu RysujWykresPowrotu(TStanGrafiki& stan, TStanGrafikiPorown& stanPorown,
                                          const wykres::TWykresUrodz& powrot,
                                          const wykres::TWykresPorown* zUrodzeniowym) {
  TRysunkiWykresuPowrotu w;
  // Pushed first, so the bi-wheel and grid take slots 0 and 1 of the return table, ahead of its
  // four own tables.
  if (const wykres::TWykresPorown* z = zUrodzeniowym)
    w.Porown =
        RysujKoloISiatke(stanPorown, z->Wykres1, z->Wykres2, z->AspektyPorown, Powrot, w.Rysunki);
  // Without a natal chart, the return gets its own wheel and aspect table, with their hit data in
  // w.Sam; with one, w.Sam stays default.
  RysujUrodzWgTablicy(stan, powrot, Powrot, zUrodzeniowym != nullptr, w.Sam, w.Rysunki);
  return w;
}

TRysunkiWykresuProgresji RysujWykresProgresji(TStanGrafikiPorown& stan,
                                              const wykres::TWykresPorown& porown) {
  TRysunkiWykresuProgresji w;
  // A progression has only the two slots of its table: the bi-wheel and its grid.
  w.Porown = RysujKoloISiatke(stan, porown.Wykres1, porown.Wykres2, porown.AspektyPorown, Progresja,
                              w.Rysunki);
  return w;
}

TRysunkiWykresuPorown RysujWykresPorown(TStanGrafikiPorown& stan,
                                        const wykres::TWykresUrodz& wykres1,
                                        const wykres::TWykresUrodz& wykres2,
                                        const TAspektyPorown& aspekty) {
  const TPaletaWykresu& p = stan.Paleta;
  const auto& t = Porown;
  TRysunkiWykresuPorown w;
  auto& r = w.Rysunki;
  const TTrafieniaKolaPorown h = RysujKoloISiatke(stan, wykres1, wykres2, aspekty, t, r);
  w.Symbole = h.Symbole;
  w.Kropki = h.Kropki;
  w.UlamekKolumnyPorown = h.UlamekKolumny;
  w.UlamekWierszaPorown = h.UlamekWiersza;
  r.push_back(Rysunek(t[2], RysujTabeleAspektowUrodz(stan, wykres1, wykres2, W(t[2]), H(t[2]),
                                                     w.UlamekKolumnyUrodz, w.UlamekWierszaUrodz)));
  r.push_back(Rysunek(t[3], RysujSumeAspektow(p, aspekty, W(t[3]), H(t[3]))));
  // One table per person, A's in slot `pierwszy`, B's after it.
  const auto kazdejOsoby = [&](std::size_t pierwszy, auto rysuj) {
    // rysuj can be any table function called as (palette, chart, width, height); osoba 0 draws
    // wykres1.
    for (std::size_t osoba = 0; osoba < 2; ++osoba) {
      const auto& opis = t[pierwszy + osoba];
      r.push_back(Rysunek(opis, rysuj(p, osoba == 0 ? wykres1 : wykres2, W(opis), H(opis))));
    }
  };
  // Slots 4..11 in pairs: planets, houses, planets in signs, planets in houses.
  kazdejOsoby(4, RysujTabelePlanet);
  kazdejOsoby(6, RysujTabeleDomowPorown);
  kazdejOsoby(8, RysujPlanetyWZnakach);
  kazdejOsoby(10, RysujPlanetyWDomach);
  return w;
}

std::vector<TRysunek> WKolejnosciKolumn(const std::vector<TRysunek>& rysunki,
                                        std::span<const TOpisRysunku> tablica) {
  std::vector<TRysunek> wynik(rysunki.size());
  // Drawing i goes to index Kolumna − 1 of its slot: in the natal table, the aspect table (slot 1,
  // column 4) lands at index 3. In every shown table the columns are a permutation of 1..N, so
  // each index is filled once.
  for (std::size_t i = 0; i < rysunki.size() && i < tablica.size(); ++i)
    wynik[std::size_t(tablica[i].Kolumna - 1)] = rysunki[i];
  return wynik;
}

} // namespace grafika
