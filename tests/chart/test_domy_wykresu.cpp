// The house of a longitude in a finished chart: one rule for the readings,
// the same as the one the chart's own points are placed with.
#include "domy_wykresu.h"
#include "wykres_urodz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace wykres;

namespace {

// A chart record with only its cusps set, as the assembly writes them.
TWykresUrodz WykresZWierzcholkami(const double (&domy)[12]) {
  TWykresUrodz w;
  for (int h = 1; h <= 12; ++h) {
    const int znak = ZnakDlugosci(domy[h - 1]);
    w.PozycjaDomu[h] = {znak, domy[h - 1] - 30.0 * (znak - 1)};
  }
  for (int h = 1; h <= 6; ++h)
    w.Wierzcholek[h] = domy[h - 1];
  return w;
}

// The house the analysis gives a point at `dlug` among the same cusps.
int DomZAnalizy(const double (&domy)[12], double dlug) {
  TPozycjeCial poz;
  for (int h = 1; h <= 12; ++h)
    poz.Domy[h] = domy[h - 1];
  poz.DlugEkl[1] = dlug;
  TMomentUrodz moment;
  moment.CzasNieznany = false;
  return ZnakiIDomy(moment, poz).DomPunktu[1];
}

const double Przed = -std::numeric_limits<double>::infinity();

// Cusps as far north: house 2 runs 75° over all of Taurus and Gemini
// (intercepted), house 8 as far over Scorpio and Sagittarius, house 1 across
// 0° Aries.
constexpr double Szerokie[12] = {340, 20, 95, 120, 130, 150, 160, 200, 275, 300, 310, 330};

} // namespace

TEST(DomDlugosci, RegulaWierzcholkow) {
  struct {
    double dlug;
    int dom;
    const char* co;
  } przypadki[] = {
      {20.0, 2, "on cusp 2: the house it opens"},
      {std::nextafter(20.0, Przed), 1, "the last double before cusp 2"},
      {20.000001, 2, "just after cusp 2"},
      {340.0, 1, "on cusp 1"},
      {std::nextafter(340.0, Przed), 12, "just before cusp 1"},
      {160.0, 7, "on cusp 7, opposite cusp 1"},
      {std::nextafter(160.0, Przed), 6, "just before cusp 7"},
      {0.0, 1, "0° Aries inside house 1"},
      {std::nextafter(360.0, Przed), 1, "a hair below 360°"},
      {360.0, 1, "360° folds to 0°"},
      {-10.0, 1, "a negative angle folds to 350°"},
      {725.0, 1, "two turns and 5°"},
      {45.0, 2, "intercepted Taurus"},
      {75.0, 2, "intercepted Gemini"},
      {std::nextafter(95.0, Przed), 2, "the end of the wide house 2"},
      {95.0, 3, "on cusp 3"},
      {230.0, 8, "the wide house 8"},
      {329.999, 11, "just before cusp 12"},
      {330.0, 12, "on cusp 12"},
  };
  const TWykresUrodz w = WykresZWierzcholkami(Szerokie);
  for (const auto& p : przypadki) {
    EXPECT_EQ(DomDlugosci(w, p.dlug), p.dom) << p.co;
    // Folded only when off the circle: adding 360 to a hair below a cusp
    // would round it onto the cusp.
    const double naKole = p.dlug >= 0.0 && p.dlug < 360.0
                              ? p.dlug
                              : std::fmod(std::fmod(p.dlug, 360.0) + 360.0, 360.0);
    EXPECT_EQ(DomZAnalizy(Szerokie, naKole), p.dom) << p.co << " (the analysis)";
  }
}

TEST(DomDlugosci, BezCzasuUrodzeniaBrakDomow) {
  TWykresUrodz w = WykresZWierzcholkami(Szerokie);
  EXPECT_TRUE(CzasZnany(w));
  for (int h = 1; h <= 12; ++h)
    w.PozycjaDomu[h] = {};
  EXPECT_FALSE(CzasZnany(w));
  for (double dlug : {0.0, 20.0, 45.0, 359.0})
    EXPECT_EQ(DomDlugosci(w, dlug), 0) << dlug;

  TDaneKosmotypuUrodz dane;
  dane.DataCzas = obliczenia::ZakodujDateCzas({1980, 5, 17}, {});
  dane.CzasNieznany = true;
  dane.PrzesGMT = 120;
  dane.Dlug = -1197;
  dane.Szer = 3004;
  const auto bezCzasu = ObliczWykresUrodz(dane);
  ASSERT_TRUE(bezCzasu) << bezCzasu.Blad().Komunikat;
  EXPECT_FALSE(CzasZnany(*bezCzasu));
  EXPECT_EQ(DomDlugosci(*bezCzasu, bezCzasu->DlugEkl[1]), 0);
}

// In computed charts of every house system a point's house in a reading is
// its house on the wheel, and each cusp opens its own house.
TEST(DomDlugosci, ZgodnyZDomamiPunktowWykresu) {
  std::mt19937 gen(23);
  std::uniform_int_distribution<int> rok(1900, 2050), minuta(0, 1439), dlug(-10800, 10800),
      szer(-3600, 3600);
  for (const char system : {'P', 'K', 'R', 'C', 'O', 'E', 'W'}) {
    TUstawieniaObliczen u = UstawieniaDomyslne();
    u.SystemDomow = system;
    for (int i = 0; i < 40; ++i) {
      TDaneKosmotypuUrodz d;
      const int m = minuta(gen);
      d.DataCzas =
          obliczenia::ZakodujDateCzas({rok(gen), 1 + i % 12, 1 + i % 28}, {m / 60, m % 60});
      d.Dlug = dlug(gen);
      d.Szer = szer(gen);
      const auto w = ObliczWykresUrodz(d, u);
      ASSERT_TRUE(w) << w.Blad().Komunikat;
      for (int p = 1; p <= 12; ++p)
        ASSERT_EQ(DomDlugosci(*w, w->DlugEkl[p]), w->DomPunktu[p])
            << system << " " << i << " " << p;
      for (int h = 1; h <= 12; ++h) {
        const double wierzcholek = 30.0 * (w->PozycjaDomu[h].Znak - 1) + w->PozycjaDomu[h].Stopien;
        ASSERT_EQ(DomDlugosci(*w, wierzcholek), h) << system << " " << i << " cusp " << h;
      }
    }
  }
}
