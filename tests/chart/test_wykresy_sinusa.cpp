// The engine's own sine and cosine differ from the C library's in the last bit
// of a few values in a hundred: charts computed with them must read exactly as
// the charts computed with the library's. The file holds, per random birth
// (every house system, polar latitudes included), a hash of what a chart shows
// (sign, house, retrograde flag, aspect and parallel kinds, applying flags and
// which house systems fail), written by this test built with GENERUJ_WZORZEC
// against the engine as it was with the library's functions.
#include "analiza_wykresu.h"
#include "aspekty.h"
#include "czas.h"
#include "domy.h"
#include "pozycje.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace obliczenia;
using namespace wykres;

namespace {

constexpr int LiczbaWykresow = 3000;

struct THash {
  std::uint64_t h = 1469598103934665603ull;
  void operator()(long long v) {
    for (int i = 0; i < 8; ++i) {
      h ^= static_cast<std::uint64_t>(v >> (8 * i)) & 0xffu;
      h *= 1099511628211ull;
    }
  }
};

// Integers straight from the generator: the same births with every library.
int Losowa(std::mt19937& los, int od, int ile) {
  return od + static_cast<int>(los() % static_cast<std::uint32_t>(ile));
}

std::uint64_t HashWykresu(const TMomentUrodz& m, char system, const TStanOrbow& orby) {
  THash h;
  TPozycjeCial p;
  const bool domy = ObliczDomy(m, p, system).Ok();
  h(domy);
  if (!domy)
    return h.h;
  ObliczPozycje(m, p);
  const TAnalizaWykresu a = AnalizujWykres(orby, m, p);
  for (int i = 1; i <= 16; ++i)
    h(a.ZnakPunktu[i]);
  for (int i = 1; i <= 12; ++i) {
    h(a.DomPunktu[i]);
    h(p.Retro[i]);
  }
  for (int k = 0; k < LiczbaSlotowAnalizy; ++k) {
    h(a.AspektyPar[k].Rodzaj);
    h(a.AspektyPar[k].Zbliza);
    h(a.ParalelePar[k].Rodzaj);
    h(a.ParalelePar[k].Zbliza);
  }
  return h.h;
}

std::vector<std::uint64_t> HashePrzykladow() {
  std::mt19937 los(1905);
  const TStanOrbow orby = OrbyDomyslne();
  const char systemy[] = {'P', 'K', 'R', 'C', 'O', 'E', 'W'};
  std::vector<std::uint64_t> hashe;
  for (int n = 0; n < LiczbaWykresow; ++n) {
    TMomentUrodz m;
    m.Rok = Losowa(los, 1900, 151);
    m.Miesiac = static_cast<std::uint8_t>(Losowa(los, 1, 12));
    m.Dzien = static_cast<std::uint8_t>(Losowa(los, 1, 28));
    m.Minuty = static_cast<std::uint16_t>(Losowa(los, 0, 1440));
    m.KorektaUT = Losowa(los, -12 * 60, 24 * 60 + 1);
    m.Dlug = Losowa(los, -180 * 60, 360 * 60 + 1);
    // a third of the births beyond the polar circles, where systems fail
    m.Szer = n % 3 == 0 ? Losowa(los, -90 * 60, 180 * 60 + 1) : Losowa(los, -66 * 60, 132 * 60 + 1);
    m.CzasNieznany = Losowa(los, 0, 20) == 0;
    hashe.push_back(HashWykresu(m, systemy[n % 7], orby));
  }
  return hashe;
}

} // namespace

#ifdef GENERUJ_WZORZEC
int main() {
  for (const std::uint64_t h : HashePrzykladow())
    std::printf("%016llx\n", static_cast<unsigned long long>(h));
}
#else
TEST(WykresySinusa, CzytajaSieJakZFunkcjamiBiblioteki) {
  std::ifstream plik(WZORZEC_WYKRESOW_SINUSA);
  ASSERT_TRUE(plik) << WZORZEC_WYKRESOW_SINUSA;
  std::vector<std::uint64_t> wzorzec;
  for (std::string wiersz; std::getline(plik, wiersz);)
    wzorzec.push_back(std::stoull(wiersz, nullptr, 16));
  const std::vector<std::uint64_t> hashe = HashePrzykladow();
  ASSERT_EQ(hashe.size(), wzorzec.size());
  for (std::size_t n = 0; n < hashe.size(); ++n)
    EXPECT_EQ(hashe[n], wzorzec[n]) << "wykres " << n;
}
#endif
