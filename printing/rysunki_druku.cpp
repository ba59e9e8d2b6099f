#include "rysunki_druku.h"

#include "rysunki_wykresu.h"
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
  return ZListy<6>(grafika::WKolejnosciKolumn(grafika::RysunkiUrodz(stan, wykres),
                                              grafika::TablicaRysunkowUrodz()));
}

TRysunkiPorown RysunkiDrukuPorown(const wykres::TWykresPorown& porown, int rodzajDruk) {
  grafika::TStanGrafikiPorown stan;
  grafika::UstawPalete(stan.Paleta, true, RodzajDrukuPalety(rodzajDruk));
  return ZListy<12>(grafika::WKolejnosciKolumn(
      grafika::RysunkiPorown(stan, porown.Wykres1, porown.Wykres2, porown.AspektyPorown),
      grafika::TablicaRysunkowPorown()));
}

TRysunkiUrodz RysunkiDrukuPowrotu(const wykres::TWykresUrodz& powrot, int rodzajDruk) {
  grafika::TStanGrafiki stan;
  grafika::TStanGrafikiPorown stanPorown; // unused alone
  grafika::UstawPalete(stan.Paleta, true, RodzajDrukuPalety(rodzajDruk));
  return ZListy<6>(grafika::WKolejnosciKolumn(
      grafika::RysujWykresPowrotu(stan, stanPorown, powrot, nullptr).Rysunki,
      grafika::TablicaRysunkowPowrotu()));
}

} // namespace wydruki
