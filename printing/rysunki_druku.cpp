#include "rysunki_druku.h"

#include "ustaw_druk.h"

namespace wydruki {

namespace {

template <std::size_t N>
std::array<QPicture, N> ZListy(const std::vector<grafika::TRysunek>& rysunki) {
  std::array<QPicture, N> wynik;
  for (std::size_t i = 0; i < N && i < rysunki.size(); ++i)
    wynik[i] = rysunki[i].Obraz;
  return wynik;
}

} // namespace

TRysunkiUrodz RysunkiDrukuUrodz(const wykres::TWykresUrodz& wykres, int rodzajDruk) {
  grafika::TStanGrafiki stan;
  grafika::UstawPalete(stan.Paleta, true, RodzajDrukuPalety(rodzajDruk));
  const auto r = grafika::RysunkiUrodz(stan, wykres);
  // wheel, aspects, houses, planets, in houses, in signs -> the columns' order
  return {r[0].Obraz, r[3].Obraz, r[2].Obraz, r[1].Obraz, r[4].Obraz, r[5].Obraz};
}

TRysunkiPorown RysunkiDrukuPorown(const wykres::TWykresPorown& porown, int rodzajDruk) {
  grafika::TStanGrafikiPorown stan;
  grafika::UstawPalete(stan.Paleta, true, RodzajDrukuPalety(rodzajDruk));
  return ZListy<12>(
      grafika::RysunkiPorown(stan, porown.Wykres1, porown.Wykres2, porown.AspektyPorown));
}

} // namespace wydruki
