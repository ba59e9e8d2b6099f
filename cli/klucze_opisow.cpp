#include "klucze_opisow.h"

#include "aspekty.h"
#include "rekordy_silnika.h"
#include "wykres_porown.h"
#include "znaki.h"

#include <algorithm>
#include <iterator>

namespace wiersz_polecen {

namespace {

using kartoteka::TKluczOpisu;

constexpr int LiczbaZnakow = grafika::ZnakiZodiaku.Rozmiar();
constexpr int LiczbaPunktowPorown = static_cast<int>(std::size(wykres::PunktyPorown));

// Points of the natal aspect table: the planets, the North Node, the
// Ascendant and the Midheaven (the South Node is never looked up).
std::vector<int> PunktyAspektow() {
  std::vector<int> p;
  for (int i = obliczenia::Slonce; i <= obliczenia::LiczbaPlanet; ++i)
    p.push_back(i);
  p.push_back(obliczenia::WezelPolnocny);
  p.push_back(obliczenia::Ascendent);
  p.push_back(McWTabeliAspektow);
  return p;
}

// Aspect kinds + 1 of the cross grid: the angular kinds that have a glyph.
std::vector<int> AspektyPorown() {
  std::vector<int> k;
  for (int i = 1; i <= grafika::ZnakiAspektow.Rozmiar(); ++i)
    if (grafika::ZnakiAspektow[i].Rodzaj >= 0 &&
        grafika::ZnakiAspektow[i].Rodzaj < wykres::LiczbaRodzajowKatowych)
      k.push_back(grafika::ZnakiAspektow[i].Rodzaj + 1);
  return k;
}

} // namespace

std::vector<TKluczOpisu> KluczeTabeli(std::string_view tabela) {
  std::vector<TKluczOpisu> k;
  if (tabela == "Stopnie") {
    // The degree number of a longitude rounds up into 360 in the last degree.
    for (int s = 0; s <= LiczbaZnakow * 30; ++s)
      k.push_back({s});
  } else if (tabela == "pwz") {
    for (int p = obliczenia::Slonce; p <= obliczenia::LiczbaPlanet; ++p)
      for (int z = 1; z <= LiczbaZnakow; ++z)
        k.push_back({p, z});
  } else if (tabela == "pwd") {
    for (int p = obliczenia::Slonce; p <= obliczenia::LiczbaPlanet; ++p)
      for (int d = 1; d <= obliczenia::LiczbaDomow; ++d)
        k.push_back({p, d});
  } else if (tabela == "Aspekty") {
    const auto p = PunktyAspektow();
    for (std::size_t i = 0; i < p.size(); ++i)
      for (std::size_t j = i + 1; j < p.size(); ++j)
        k.push_back({p[i], p[j]});
  } else if (tabela == "DomyPorown") {
    for (int p = 1; p <= LiczbaPunktowPorown; ++p)
      for (int d = 1; d <= obliczenia::LiczbaDomow; ++d)
        k.push_back({p, d});
  } else if (tabela == "APorown") {
    const auto rodzaje = AspektyPorown();
    for (int a = 1; a <= LiczbaPunktowPorown; ++a)
      for (int b = 1; b <= LiczbaPunktowPorown; ++b)
        for (int r : rodzaje)
          k.push_back({a, b, r});
  }
  std::sort(k.begin(), k.end());
  return k;
}

} // namespace wiersz_polecen
