/*
 * Derives essential dignities from sign rulership. It covers each sign's ruler (traditional, or
 * with the outer planets for three signs), the planets' exaltations, each planet's dignities and
 * the mutual receptions between pairs. Signs run 1..12, and a sign outside that range gets no
 * ruler and no dignities.
 */
#include "godnosci.h"

namespace wykres {

namespace {

// Indexed by sign 1..12 (entry 0 unused) to give the ruling planet; the next table is indexed by
// planet 1..10 to give its exaltation sign, 0 for planets 8..10.
constexpr int WladcyTradycyjni[13] = {0, 5, 4, 3, 2, 1, 3, 4, 5, 6, 7, 7, 6};
constexpr int Wywyzszenia[11] = {0, 1, 2, 6, 12, 10, 4, 7, 0, 0, 0};

// The sign six places on, wrapping: 1 gives 7, 7 gives 1, and 12 gives 6.
int Przeciwny(int znak) {
  return (znak + 5) % 12 + 1;
}

} // namespace

TZnakiPlanet ZnakiPlanet(const TWykresUrodz& w) {
  TZnakiPlanet z;
  for (int p = 1; p <= LiczbaPlanetCalosci; ++p)
    z[p] = w.PozycjaPunktu[p].Znak;
  return z;
}

int WladcaZnaku(int znak, bool nowoczesni) {
  if (znak < 1 || znak > 12)
    return 0;
  // Only signs 8, 11 and 12 change ruler; the others keep the traditional one.
  if (nowoczesni) {
    if (znak == 8)
      return obliczenia::Pluton;
    if (znak == 11)
      return obliczenia::Uran;
    if (znak == 12)
      return obliczenia::Neptun;
  }
  return WladcyTradycyjni[znak];
}

int ZnakWywyzszenia(int planeta) {
  return planeta >= 1 && planeta <= 10 ? Wywyzszenia[planeta] : 0;
}

std::string_view NazwaGodnosci(TGodnosc g) {
  switch (g) {
  case TGodnosc::Wladztwo:
    return "wladztwo";
  case TGodnosc::Wywyzszenie:
    return "wywyzszenie";
  case TGodnosc::Wygnanie:
    return "wygnanie";
  case TGodnosc::Upadek:
    return "upadek";
  }
  return {};
}

std::vector<TGodnosc> GodnosciPlanety(int planeta, int znak, bool nowoczesni) {
  std::vector<TGodnosc> g;
  if (znak < 1 || znak > 12)
    return g;
  const int wywyzszenie = ZnakWywyzszenia(planeta);
  // A planet can collect several dignities. Detriment uses the opposite sign's ruler under the
  // same setting.
  if (WladcaZnaku(znak, nowoczesni) == planeta)
    g.push_back(TGodnosc::Wladztwo);
  if (wywyzszenie == znak)
    g.push_back(TGodnosc::Wywyzszenie);
  if (WladcaZnaku(Przeciwny(znak), nowoczesni) == planeta)
    g.push_back(TGodnosc::Wygnanie);
  if (wywyzszenie != 0 && Przeciwny(wywyzszenie) == znak)
    g.push_back(TGodnosc::Upadek);
  return g;
}

std::string_view NazwaRecepcji(TRodzajRecepcji r) {
  return r == TRodzajRecepcji::Wladztwo ? "wladztwo" : "wywyzszenie";
}

std::vector<TRecepcja> RecepcjeWzajemne(const TZnakiPlanet& znaki, bool nowoczesni) {
  std::vector<TRecepcja> r;
  // Rulership receptions are listed first, then exaltation receptions, each pair once with a below
  // b; a pair may appear in both.
  for (int a = 1; a <= LiczbaPlanetCalosci; ++a)
    for (int b = a + 1; b <= LiczbaPlanetCalosci; ++b)
      if (WladcaZnaku(znaki[a], nowoczesni) == b && WladcaZnaku(znaki[b], nowoczesni) == a)
        r.push_back({TRodzajRecepcji::Wladztwo, a, b});
  for (int a = 1; a <= LiczbaPlanetCalosci; ++a)
    for (int b = a + 1; b <= LiczbaPlanetCalosci; ++b)
      if (ZnakWywyzszenia(b) != 0 && znaki[a] == ZnakWywyzszenia(b) && ZnakWywyzszenia(a) != 0 &&
          znaki[b] == ZnakWywyzszenia(a))
        r.push_back({TRodzajRecepcji::Wywyzszenie, a, b});
  return r;
}

} // namespace wykres
