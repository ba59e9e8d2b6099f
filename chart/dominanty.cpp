/*
 * Computes the planet findings that the dominant score adds up: planets on the angles and
 * major-aspect counts. It also computes the score itself, which reads only results already found
 * and passed in through TSkladnikiDominant. Najwieksze picks the top planets for both the
 * most-aspected and the dominant lists.
 */
#include "dominanty.h"

#include "aspekty.h"
#include "domy_wykresu.h"

#include <algorithm>
#include <cmath>

namespace wykres {

namespace {

template <typename T> bool Zawiera(const std::vector<T>& v, const T& x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

// Returns every planet tied at the maximum, or none when that maximum is below odWartosci. Because
// PlanetyDominujace passes 0, a chart whose scores are all zero lists every planet.
std::vector<int> Najwieksze(const TTablicaOd1<int, LiczbaPlanetCalosci>& t, int odWartosci) {
  std::vector<int> planety;
  const int maks = *std::max_element(t.begin(), t.end());
  if (maks < odWartosci)
    return planety;
  for (int p = 1; p <= LiczbaPlanetCalosci; ++p)
    if (t[p] == maks)
      planety.push_back(p);
  return planety;
}

} // namespace

std::vector<TPlanetaKatowa> PlanetyKatowe(const TWykresUrodz& w, double orb) {
  std::vector<TPlanetaKatowa> k;
  if (!CzasZnany(w))
    return k;
  // The Descendant and IC are the Ascendant and MC plus 180, folded by fmod before measuring. With
  // strict less-than, ties keep the earlier axis in the order Ascendant, Descendant, MC, IC.
  const double osie[4] = {w.Ascendent, w.Ascendent + 180.0, w.MC, w.MC + 180.0};
  const int punkty[4] = {obliczenia::Ascendent, obliczenia::Descendent, obliczenia::MC,
                         obliczenia::IC};
  for (int p = 1; p <= LiczbaPlanetCalosci; ++p) {
    TPlanetaKatowa najblizsza{p, 0, 0.0};
    for (int i = 0; i < 4; ++i) {
      const double d = OdlegloscKatowa(w.DlugEkl[p], std::fmod(osie[i], 360.0));
      if (d <= orb && (najblizsza.Os == 0 || d < najblizsza.Odleglosc))
        najblizsza = {p, punkty[i], d};
    }
    if (najblizsza.Os != 0)
      k.push_back(najblizsza);
  }
  return k;
}

TTablicaOd1<int, LiczbaPlanetCalosci> LiczbaAspektowPlanet(const TWykresUrodz& w) {
  TTablicaOd1<int, LiczbaPlanetCalosci> n;
  for (int a = 1; a <= LiczbaPlanetCalosci; ++a)
    for (int b = a + 1; b <= LiczbaPlanetCalosci; ++b)
      if (AspektGlowny(w.Aspekty[SlotWykresu(a, b)].Rodzaj)) {
        ++n[a];
        ++n[b];
      }
  return n;
}

std::vector<int> NajbardziejAspektowane(const TTablicaOd1<int, LiczbaPlanetCalosci>& liczby) {
  return Najwieksze(liczby, 1);
}

std::vector<int> BezAspektow(const TTablicaOd1<int, LiczbaPlanetCalosci>& liczby) {
  std::vector<int> b;
  for (int p = 1; p <= LiczbaPlanetCalosci; ++p)
    if (liczby[p] == 0)
      b.push_back(p);
  return b;
}

TTablicaOd1<int, LiczbaPlanetCalosci> WynikiDominant(const TSkladnikiDominant& s) {
  TTablicaOd1<int, LiczbaPlanetCalosci> w;
  for (int p = 1; p <= LiczbaPlanetCalosci; ++p) {
    int x = 0;
    if (std::any_of(s.Katowe.begin(), s.Katowe.end(),
                    [p](const TPlanetaKatowa& k) { return k.Planeta == p; }))
      x += 3;
    if (s.Wladca && s.Wladca->Planeta == p)
      x += 3;
    if (s.Dyspozytorzy.Ostateczny == p)
      x += 3;
    // A planet in both domicile and exaltation still gets 2 only once.
    if (Zawiera(s.Godnosci[p], TGodnosc::Wladztwo) || Zawiera(s.Godnosci[p], TGodnosc::Wywyzszenie))
      x += 2;
    // Each other planet whose dispositor is p adds 1; a planet in its own sign does not count
    // itself.
    for (int q = 1; q <= LiczbaPlanetCalosci; ++q)
      if (q != p && s.Dyspozytorzy.Dyspozytor[q] == p)
        x += 1;
    x += s.LiczbaAspektow[p];
    // any_of counts a singleton once even when it is found by both hemisphere and element.
    if (std::any_of(s.Samotne.begin(), s.Samotne.end(),
                    [p](const TSamotna& t) { return t.Planeta == p; }))
      x += 2;
    if (std::any_of(s.Stellia.begin(), s.Stellia.end(),
                    [p](const TStelliumZnaku& t) { return Zawiera(t.Planety, p); }))
      x += 1;
    w[p] = x;
  }
  return w;
}

std::vector<int> PlanetyDominujace(const TTablicaOd1<int, LiczbaPlanetCalosci>& wyniki) {
  return Najwieksze(wyniki, 0);
}

} // namespace wykres
