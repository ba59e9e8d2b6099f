// Charts whose positions come from the Chebyshev ephemeris read exactly as
// charts from the series: no sign, house, retrograde flag, aspect, parallel or
// applying flag differs, over random births of the ephemeris's years.
#include "analiza_wykresu.h"
#include "aspekty.h"
#include "czas.h"
#include "domy.h"
#include "pozycje.h"

#include <gtest/gtest.h>

#include <random>

using namespace obliczenia;
using namespace wykres;

namespace {

struct TWykres {
  TPozycjeCial Pozycje;
  TAnalizaWykresu Analiza;
};

TWykres Wykres(const TMomentUrodz& m, TZrodloPozycji zrodlo, const TStanOrbow& orby) {
  TWykres w;
  EXPECT_TRUE(ObliczDomy(m, w.Pozycje, 'P').Ok());
  ObliczPozycje(m, w.Pozycje, zrodlo);
  w.Analiza = AnalizujWykres(orby, m, w.Pozycje);
  return w;
}

} // namespace

TEST(WykresyZEfemerydy, CzytajaSieJakZSzeregow) {
  std::mt19937 los(2026);
  std::uniform_int_distribution<int> rok(1900, 2050), miesiac(1, 12), dzien(1, 28), minuty(0, 1439),
      korekta(-12 * 60, 12 * 60), dlug(-180 * 60, 180 * 60), szer(-66 * 60, 66 * 60),
      nieznany(0, 19);
  const TStanOrbow orby = OrbyDomyslne();
  int rozneLiczby = 0;
  for (int n = 0; n < LICZBA_WYKRESOW; ++n) {
    TMomentUrodz m;
    m.Rok = rok(los);
    m.Miesiac = static_cast<std::uint8_t>(miesiac(los));
    m.Dzien = static_cast<std::uint8_t>(dzien(los));
    m.Minuty = static_cast<std::uint16_t>(minuty(los));
    m.KorektaUT = korekta(los);
    m.Dlug = dlug(los);
    m.Szer = szer(los);
    m.CzasNieznany = nieznany(los) == 0;
    const TWykres e = Wykres(m, TZrodloPozycji::Efemeryda, orby);
    const TWykres s = Wykres(m, TZrodloPozycji::Szeregi, orby);
    if (!(e.Pozycje == s.Pozycje))
      ++rozneLiczby;
    for (int p = 1; p <= 16; ++p) {
      ASSERT_EQ(e.Analiza.ZnakPunktu[p], s.Analiza.ZnakPunktu[p]) << "wykres " << n << " p " << p;
      ASSERT_NEAR(e.Pozycje.DlugEkl[p], s.Pozycje.DlugEkl[p], 1e-6) << n << " " << p;
      ASSERT_NEAR(e.Pozycje.Deklinacja[p], s.Pozycje.Deklinacja[p], 1e-6) << n << " " << p;
    }
    for (int p = 1; p <= 12; ++p) {
      ASSERT_EQ(e.Analiza.DomPunktu[p], s.Analiza.DomPunktu[p]) << "wykres " << n << " p " << p;
      ASSERT_EQ(e.Pozycje.Retro[p], s.Pozycje.Retro[p]) << "wykres " << n << " p " << p;
    }
    for (int k = 0; k < LiczbaSlotowAnalizy; ++k) {
      ASSERT_EQ(e.Analiza.AspektyPar[k].Rodzaj, s.Analiza.AspektyPar[k].Rodzaj) << n << " " << k;
      ASSERT_EQ(e.Analiza.AspektyPar[k].Zbliza, s.Analiza.AspektyPar[k].Zbliza) << n << " " << k;
      ASSERT_EQ(e.Analiza.ParalelePar[k].Rodzaj, s.Analiza.ParalelePar[k].Rodzaj) << n << " " << k;
      ASSERT_EQ(e.Analiza.ParalelePar[k].Zbliza, s.Analiza.ParalelePar[k].Zbliza) << n << " " << k;
    }
  }
  // the two paths are different computations: most charts differ in the last digits
  EXPECT_GT(rozneLiczby, LICZBA_WYKRESOW / 2);
}
