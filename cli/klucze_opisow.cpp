#include "klucze_opisow.h"

#include "akapity_aspektow.h"
#include "aspekty.h"
#include "godnosci.h"
#include "opisy.h"
#include "rekordy_silnika.h"
#include "uklady_aspektow.h"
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

// Aspect kinds + 1 of the cross grid with texts per pair (the other minor
// kinds read their family's text and one text of their own).
std::vector<int> AspektyPorown() {
  std::vector<int> k;
  for (int i = 0; i < wykres::LiczbaRodzajowKatowych; ++i)
    if (kartoteka::RodzajZOpisemPary(i))
      k.push_back(i + 1);
  return k;
}

// Transiting planets: every planet but the Moon, too quick for a forecast.
std::vector<int> PlanetyTranzytow() {
  std::vector<int> p;
  for (int i = obliczenia::Slonce; i <= obliczenia::LiczbaPlanet; ++i)
    if (i != obliczenia::Ksiezyc)
      p.push_back(i);
  return p;
}

// Aspect kinds + 1 of the transits: the five major aspects.
std::vector<int> AspektyTranzytow() {
  std::vector<int> k;
  for (int i = 0; i < wykres::LiczbaRodzajowKatowych; ++i) {
    const double kat = wykres::TablicaKatow[static_cast<std::size_t>(i)].Kat;
    if (kat == 0.0 || kat == 60.0 || kat == 90.0 || kat == 120.0 || kat == 180.0)
      k.push_back(i + 1);
  }
  return k;
}

// Natal points a transit may touch: the planets, the Ascendant and the Midheaven.
std::vector<int> PunktyTranzytow() {
  std::vector<int> p;
  for (int i = obliczenia::Slonce; i <= obliczenia::LiczbaPlanet; ++i)
    p.push_back(i);
  p.push_back(obliczenia::Ascendent);
  p.push_back(McWTabeliAspektow);
  return p;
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
  } else if (tabela == "Tranzyty") {
    const auto rodzaje = AspektyTranzytow();
    for (int t : PlanetyTranzytow())
      for (int n : PunktyTranzytow())
        for (int r : rodzaje)
          k.push_back({t, n, r});
  } else if (tabela == "TranzytyDomy") {
    for (int t : PlanetyTranzytow())
      for (int d = 1; d <= obliczenia::LiczbaDomow; ++d)
        k.push_back({t, d});
  } else if (tabela == "TranzytyZnaki") {
    for (int t : PlanetyTranzytow())
      for (int z = 1; z <= LiczbaZnakow; ++z)
        k.push_back({t, z});
  } else if (tabela == "TranzytyPostoje") {
    // The Sun never stands still; 1 turning retrograde, 2 turning direct.
    for (int t : PlanetyTranzytow())
      if (t != obliczenia::Slonce)
        for (int r : {kartoteka::PostojWsteczny, kartoteka::PostojProsty})
          k.push_back({t, r});
  } else if (tabela == "TranzytyWezla") {
    for (int t : PlanetyTranzytow())
      k.push_back({t});
  } else if (tabela == "TranzytyKsiezyca") {
    // The transiting Moon: in a sign, in a natal house, and its conjunction,
    // easy and hard aspects to the natal points (the node among them).
    for (int r : {kartoteka::KsiezycWZnaku, kartoteka::KsiezycWDomu})
      for (int x = 1; x <= 12; ++x)
        k.push_back({r, x});
    auto punkty = PunktyTranzytow();
    punkty.push_back(obliczenia::WezelPolnocny);
    for (int r :
         {kartoteka::KsiezycKoniunkcja, kartoteka::KsiezycHarmonijny, kartoteka::KsiezycNapiety})
      for (int n : punkty)
        k.push_back({r, n});
  } else if (tabela == "AspektyDrobne") {
    for (int i = 0; i < wykres::LiczbaRodzajowKatowych; ++i)
      if (kartoteka::RodzajZOpisemWlasnym(i))
        k.push_back({i + 1});
  } else if (tabela == "Rownowaga") {
    // An element (fire, earth, air, water) or a mode (cardinal, fixed,
    // mutable) in excess or lacking.
    for (int r : {kartoteka::RownowagaNadmiarZywiolu, kartoteka::RownowagaBrakZywiolu})
      for (int x = 1; x <= 4; ++x)
        k.push_back({r, x});
    for (int r : {kartoteka::RownowagaNadmiarTrybu, kartoteka::RownowagaBrakTrybu})
      for (int x = 1; x <= 3; ++x)
        k.push_back({r, x});
  } else if (tabela == "WladcaWykresu") {
    for (int d = 1; d <= obliczenia::LiczbaDomow; ++d)
      k.push_back({d});
  } else if (tabela == "Dyspozytor") {
    for (int p = obliczenia::Slonce; p <= obliczenia::LiczbaPlanet; ++p)
      k.push_back({p});
    k.push_back({kartoteka::DyspozytorPetla});
  } else if (tabela == "Godnosci") {
    // The states in the order of TGodnosc, + 1; a planet without an
    // exaltation (Uranus, Neptune, Pluto) has no fall either.
    for (int p = obliczenia::Slonce; p <= obliczenia::LiczbaPlanet; ++p)
      for (int g = 1; g <= 4; ++g)
        if (wykres::ZnakWywyzszenia(p) != 0 || g == 1 || g == 3)
          k.push_back({p, g});
  } else if (tabela == "Recepcja") {
    k = {{kartoteka::RecepcjaWladztwo}, {kartoteka::RecepcjaWywyzszenie}};
  } else if (tabela == "Uklady" || tabela == "UkladyPorown") {
    for (int u = 1; u <= wykres::LiczbaRodzajowUkladow; ++u)
      k.push_back({u});
  } else if (tabela == "Dominanta" || tabela == "BezAspektow") {
    for (int p = obliczenia::Slonce; p <= obliczenia::LiczbaPlanet; ++p)
      k.push_back({p});
  } else if (tabela == "Stellium") {
    for (int r : {kartoteka::StelliumWZnaku, kartoteka::StelliumWDomu})
      for (int x = 1; x <= 12; ++x)
        k.push_back({r, x});
  } else if (tabela == "TranzytyDrobne") {
    for (int i = 0; i < wykres::LiczbaRodzajowKatowych; ++i)
      if (!wykres::AspektGlowny(i))
        k.push_back({i + 1});
  } else if (tabela == "Solariusz" || tabela == "Progresje" || tabela == "Lunariusz") {
    // Solar return: 1 its Ascendant in a sign, 2 its Sun and 3 its Moon in a
    // house; progressions: 1 the Moon in a sign, 2 in a house; lunar return:
    // 1 its Ascendant in a sign, 2 its Moon in a house.
    const int rodzajow = tabela == "Solariusz" ? 3 : 2;
    for (int r = 1; r <= rodzajow; ++r)
      for (int x = 1; x <= 12; ++x)
        k.push_back({r, x});
  }
  std::sort(k.begin(), k.end());
  return k;
}

} // namespace wiersz_polecen
