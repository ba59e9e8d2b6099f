// One drawing function per chart kind: every drawing in the slot its table
// gives it, and the forecast charts drawn as the natal and comparison ones.
#include "rysunki_wykresu.h"
#include "wykres_testowy.h"

#include <gtest/gtest.h>

using namespace grafika;

namespace {

wykres::TWykresPorown PorownPrzykladowe() {
  wykres::TWykresPorown w{WykresPrzykladowy(), WykresPrzykladowy(), {}};
  w.Wykres2.DlugEkl[1] += 40; // the outer Sun elsewhere
  w.AspektyPorown[5] = {15, 3.0, true};
  w.AspektyPorown[13] = {0, 1.0, false};
  return w;
}

QByteArray Dane(const TRysunek& r) {
  return {r.Obraz.data(), int(r.Obraz.size())};
}

// Name, title and both sizes of each drawing from its slot of the table.
void JakWTablicy(const std::vector<TRysunek>& rysunki, std::span<const TOpisRysunku> tablica,
                 const char* rodzaj) {
  ASSERT_EQ(rysunki.size(), tablica.size()) << rodzaj;
  for (std::size_t i = 0; i < rysunki.size(); ++i) {
    const TOpisRysunku& o = tablica[i];
    EXPECT_EQ(rysunki[i].Nazwa, QLatin1String(o.Nazwa)) << rodzaj << " slot " << i + 1;
    EXPECT_EQ(rysunki[i].Tytul, QString::fromUtf8(o.Tytul)) << rodzaj << " slot " << i + 1;
    EXPECT_EQ(rysunki[i].Plotno, o.Plotno) << rodzaj << " slot " << i + 1;
    EXPECT_EQ(rysunki[i].Piksele, o.Piksele) << rodzaj << " slot " << i + 1;
    EXPECT_FALSE(rysunki[i].Obraz.isNull()) << rodzaj << " slot " << i + 1;
  }
}

} // namespace

TEST(RysunkiWykresu, KazdyRysunekWSwoimSlocie) {
  const wykres::TWykresUrodz w = WykresPrzykladowy();
  const wykres::TWykresPorown p = PorownPrzykladowe();
  TStanGrafiki stan;
  TStanGrafikiPorown stanPorown;
  JakWTablicy(RysujWykresUrodz(stan, w).Rysunki, TablicaRysunkowUrodz(), "urodzeniowy");
  JakWTablicy(RysujWykresPorown(stanPorown, p.Wykres1, p.Wykres2, p.AspektyPorown).Rysunki,
              TablicaRysunkowPorown(), "porównawczy");
  JakWTablicy(RysujWykresPowrotu(stan, stanPorown, w, nullptr).Rysunki, TablicaRysunkowPowrotu(),
              "powrót");
  JakWTablicy(RysujWykresPowrotu(stan, stanPorown, w, &p).Rysunki, TablicaRysunkowPowrotu(),
              "powrót w urodzeniowym");
  JakWTablicy(RysujWykresProgresji(stanPorown, p).Rysunki, TablicaRysunkowProgresji(), "progresje");
}

// The return alone is the natal chart's wheel and tables (its grid
// narrower); with the natal chart, and the progressions, the comparison's
// bi-wheel and cross grid, hit boxes included.
TEST(RysunkiWykresu, PrognozyRysowaneJakUrodzeniowyIPorownanie) {
  const wykres::TWykresUrodz w = WykresPrzykladowy();
  const wykres::TWykresPorown p = PorownPrzykladowe();
  TStanGrafiki stan;
  TStanGrafikiPorown stanPorown;
  const TRysunkiWykresuUrodz urodz = RysujWykresUrodz(stan, w);
  const TRysunkiWykresuPorown porown =
      RysujWykresPorown(stanPorown, p.Wykres1, p.Wykres2, p.AspektyPorown);

  const TRysunkiWykresuPowrotu sam = RysujWykresPowrotu(stan, stanPorown, w, nullptr);
  for (std::size_t i : {0u, 2u, 3u, 4u, 5u})
    EXPECT_EQ(Dane(sam.Rysunki[i]), Dane(urodz.Rysunki[i])) << "slot " << i + 1;
  EXPECT_TRUE(sam.Sam.Symbole == urodz.Symbole);
  EXPECT_TRUE(sam.Sam.Kropki == urodz.Kropki);
  EXPECT_TRUE(sam.Sam.Pokazane == urodz.Pokazane);
  // The same cells as fractions of a narrower grid, up to its rounding.
  EXPECT_NEAR(double(sam.Sam.UlamekKolumny), double(urodz.UlamekKolumny), 1e-3);
  EXPECT_EQ(sam.Sam.UlamekWiersza, urodz.UlamekWiersza);

  const TRysunkiWykresuPowrotu zUrodz = RysujWykresPowrotu(stan, stanPorown, w, &p);
  EXPECT_EQ(Dane(zUrodz.Rysunki[0]), Dane(porown.Rysunki[0]));
  for (std::size_t i : {2u, 3u, 4u, 5u})
    EXPECT_EQ(Dane(zUrodz.Rysunki[i]), Dane(urodz.Rysunki[i])) << "slot " << i + 1;
  EXPECT_TRUE(zUrodz.Porown.Symbole == porown.Symbole);
  EXPECT_TRUE(zUrodz.Porown.Kropki == porown.Kropki);
  EXPECT_EQ(zUrodz.Porown.UlamekWiersza, porown.UlamekWierszaPorown);

  const TRysunkiWykresuProgresji progresje = RysujWykresProgresji(stanPorown, p);
  for (std::size_t i : {0u, 1u})
    EXPECT_EQ(Dane(progresje.Rysunki[i]), Dane(porown.Rysunki[i])) << "slot " << i + 1;
  EXPECT_TRUE(progresje.Porown.Symbole == porown.Symbole);
  EXPECT_EQ(progresje.Porown.UlamekKolumny, porown.UlamekKolumnyPorown);
  EXPECT_EQ(progresje.Porown.UlamekWiersza, porown.UlamekWierszaPorown);
}
