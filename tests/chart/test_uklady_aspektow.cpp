// Aspect patterns: each figure from a constructed chart and its near misses
// just outside the orb, and the finder against a search by definition over
// every subset of points of random charts.
#include "uklady_aspektow.h"
#include "wykres_z_dlugosci.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>

using namespace wykres;
using testy_calosci::WykresZDlugosci;

namespace {

using TZbior = std::vector<int>; // point numbers, ascending

// The sets of one kind found among the points `punkty` only (planets placed
// elsewhere cannot make or break a figure of these points).
std::set<TZbior> ZbioryRodzaju(const std::vector<TUklad>& uklady, TRodzajUkladu rodzaj,
                               const TZbior& punkty) {
  std::set<TZbior> z;
  for (const TUklad& u : uklady) {
    if (u.Rodzaj != rodzaj)
      continue;
    TZbior s;
    for (const TPunktUkladu& p : u.Punkty)
      s.push_back(p.Punkt);
    std::sort(s.begin(), s.end());
    if (std::includes(punkty.begin(), punkty.end(), s.begin(), s.end()))
      z.insert(s);
  }
  return z;
}

// The planets not in a figure: far from each other and from 0°–200°, where
// the figures are built (sextiles and trines among them do not matter).
std::array<double, 10> Tlo() {
  return {201, 214, 227, 240, 253, 266, 279, 292, 305, 318};
}

struct TPrzypadekUkladu {
  const char* Nazwa;
  TRodzajUkladu Rodzaj;
  std::vector<std::pair<int, double>> Pozycje; // planet, longitude
  std::vector<int> Role;                       // the points in the order the pattern lists them
  // The planet moved for the near miss and by how much past the edge of the
  // orb of the aspect it loosens (standard orbs).
  int Przesuwana;
  double DoKrawedzi; // degrees that bring it exactly onto the edge
};

// Standard orbs: conjunction 9, sextile 5, square 7, trine 7, quincunx 2, opposition 9.
const TPrzypadekUkladu PrzypadkiUkladow[] = {
    {"stellium", TRodzajUkladu::Stellium, {{1, 10}, {3, 14}, {4, 17}}, {1, 3, 4}, 4, 2.0},
    {"wielki trygon",
     TRodzajUkladu::WielkiTrygon,
     {{1, 10}, {2, 130}, {5, 250}},
     {1, 2, 5},
     5,
     7.0},
    {"T-kwadrat", TRodzajUkladu::TKwadrat, {{2, 100}, {1, 10}, {7, 190}}, {2, 1, 7}, 2, 7.0},
    {"wielki krzyż",
     TRodzajUkladu::WielkiKrzyz,
     {{1, 10}, {2, 100}, {3, 190}, {4, 280}},
     {1, 2, 3, 4},
     4,
     7.0},
    {"yod", TRodzajUkladu::Yod, {{6, 220}, {1, 10}, {2, 70}}, {6, 1, 2}, 6, 2.0},
    {"latawiec",
     TRodzajUkladu::Latawiec,
     {{4, 190}, {1, 10}, {2, 130}, {3, 250}},
     {4, 1, 2, 3},
     4,
     5.0},
    {"mistyczny prostokąt",
     TRodzajUkladu::MistycznyProstokat,
     {{1, 10}, {2, 130}, {3, 190}, {4, 310}},
     {1, 2, 3, 4},
     2,
     5.0},
    {"wielki sekstyl",
     TRodzajUkladu::WielkiSekstyl,
     {{1, 10}, {2, 70}, {3, 130}, {4, 190}, {5, 250}, {6, 310}},
     {1, 2, 3, 4, 5, 6},
     6,
     5.0},
};

TWykresUrodz WykresPrzypadku(const TPrzypadekUkladu& p, double przesuniecie) {
  std::array<double, 10> dl = Tlo();
  for (auto [planeta, x] : p.Pozycje)
    dl[static_cast<std::size_t>(planeta - 1)] =
        std::fmod(x + (planeta == p.Przesuwana ? przesuniecie : 0.0) + 360.0, 360.0);
  return WykresZDlugosci(dl);
}

} // namespace

// Each figure exactly, on the edge of its orb (bounds included) and a
// hundredth of a degree past it.
TEST(UkladyAspektow, KazdyUkladIJegoBliskiePudla) {
  const TUstawieniaObliczen u = UstawieniaDomyslne();
  for (const TPrzypadekUkladu& p : PrzypadkiUkladow) {
    SCOPED_TRACE(p.Nazwa);
    TZbior zbior = p.Role;
    std::sort(zbior.begin(), zbior.end());
    const auto dokladny = UkladyWykresu(WykresPrzypadku(p, 0.0), u, {});
    EXPECT_EQ(ZbioryRodzaju(dokladny, p.Rodzaj, zbior), std::set<TZbior>{zbior});
    // The roles in the order the pattern names them.
    for (const TUklad& x : dokladny)
      if (x.Rodzaj == p.Rodzaj && x.Punkty.size() == p.Role.size()) {
        TZbior s;
        for (const TPunktUkladu& q : x.Punkty)
          s.push_back(q.Punkt);
        TZbior posortowany = s;
        std::sort(posortowany.begin(), posortowany.end());
        if (posortowany == zbior) {
          EXPECT_EQ(s, p.Role);
        }
      }
    EXPECT_EQ(
        ZbioryRodzaju(UkladyWykresu(WykresPrzypadku(p, p.DoKrawedzi), u, {}), p.Rodzaj, zbior),
        std::set<TZbior>{zbior});
    EXPECT_TRUE(ZbioryRodzaju(UkladyWykresu(WykresPrzypadku(p, p.DoKrawedzi + 0.01), u, {}),
                              p.Rodzaj, zbior)
                    .empty());
  }
}

// A vertex held by two planets in conjunction gives two figures; the angles
// and the node join only by the setting; a switched-off kind makes none.
TEST(UkladyAspektow, DwiePlanetyWWierzcholkuUstawieniaIWylaczoneRodzaje) {
  std::array<double, 10> dl = Tlo();
  dl[0] = 10;  // Sun
  dl[1] = 130; // Moon
  dl[2] = 250; // Mercury
  dl[3] = 252; // Venus beside Mercury
  const TUstawieniaObliczen u = UstawieniaDomyslne();
  const TWykresUrodz w = WykresZDlugosci(dl, 70.0, 340.0);
  EXPECT_EQ(ZbioryRodzaju(UkladyWykresu(w, u, {}), TRodzajUkladu::WielkiTrygon, {1, 2, 3, 4}),
            (std::set<TZbior>{{1, 2, 3}, {1, 2, 4}}));

  // Ascendant at 70°: in sextile to the Sun at 10° and Moon at 130°, opposite
  // Mercury at 250°: a kite with the setting only.
  TUstawieniaCalosci zOsiami;
  zOsiami.OsieIWezelWUkladach = true;
  const TZbior zAsc = {1, 2, 3, 13};
  EXPECT_TRUE(ZbioryRodzaju(UkladyWykresu(w, u, {}), TRodzajUkladu::Latawiec, zAsc).empty());
  EXPECT_EQ(ZbioryRodzaju(UkladyWykresu(w, u, zOsiami), TRodzajUkladu::Latawiec, zAsc),
            std::set<TZbior>{zAsc});
  // Without a birth time the angles take no part even with the setting.
  EXPECT_TRUE(
      ZbioryRodzaju(UkladyWykresu(WykresZDlugosci(dl), u, zOsiami), TRodzajUkladu::Latawiec, zAsc)
          .empty());

  TUstawieniaObliczen bezTrygonu = u;
  bezTrygonu.Wlaczony[UkladTrygon] = false;
  EXPECT_TRUE(
      ZbioryRodzaju(UkladyWykresu(w, bezTrygonu, {}), TRodzajUkladu::WielkiTrygon, {1, 2, 3, 4})
          .empty());
  // An orb added to the Moon widens its pairs.
  dl[1] = 138.5; // trine to the Sun 8.5° from exact: out of the 7° orb
  TUstawieniaObliczen zDodatkiem = u;
  EXPECT_TRUE(ZbioryRodzaju(UkladyWykresu(WykresZDlugosci(dl), zDodatkiem, {}),
                            TRodzajUkladu::WielkiTrygon, {1, 2, 3})
                  .empty());
  zDodatkiem.DodatekPunktu[2] = 2.0;
  EXPECT_EQ(ZbioryRodzaju(UkladyWykresu(WykresZDlugosci(dl), zDodatkiem, {}),
                          TRodzajUkladu::WielkiTrygon, {1, 2, 3}),
            (std::set<TZbior>{{1, 2, 3}}));
}

// Across two charts: the comparison orbs between the persons, the natal
// ones within each, and only figures to which both persons bring a point.
TEST(UkladyAspektow, PorownanieTylkoZPunktamiObuOsob) {
  std::array<double, 10> dl1 = Tlo();
  dl1[0] = 10;  // person 1's Sun
  dl1[1] = 130; // person 1's Moon: a trine within the natal chart
  // Person 2's Sun 3° from the trine's third corner (comparison orb 4), the
  // rest of person 2 away from it.
  std::array<double, 10> dl2 = {253, 200, 205, 210, 215, 220, 225, 230, 235, 240};
  const TWykresUrodz w1 = WykresZDlugosci(dl1), w2 = WykresZDlugosci(dl2);
  const TUstawieniaObliczen u = UstawieniaDomyslne();
  const auto uklady = UkladyPorown(w1, w2, u, {});
  const auto trygony = [&](const std::vector<TUklad>& x) {
    std::set<std::vector<TPunktUkladu>> z;
    for (const TUklad& t : x)
      if (t.Rodzaj == TRodzajUkladu::WielkiTrygon) {
        auto p = t.Punkty;
        std::sort(p.begin(), p.end());
        z.insert(p);
      }
    return z;
  };
  EXPECT_EQ(trygony(uklady), (std::set<std::vector<TPunktUkladu>>{{{1, 1}, {1, 2}, {2, 1}}}));
  // 4.5° is within the natal trine orb but outside the comparison one.
  dl2[0] = 254.5;
  EXPECT_TRUE(trygony(UkladyPorown(w1, WykresZDlugosci(dl2), u, {})).empty());
  TUstawieniaObliczen szersze = u;
  szersze.OrbyPorown[UkladTrygon] = 5.0;
  EXPECT_EQ(trygony(UkladyPorown(w1, WykresZDlugosci(dl2), szersze, {})).size(), 1u);
  // A figure of one person alone is not a figure of the comparison.
  dl1[2] = 250; // person 1's Mercury completes person 1's own trine
  for (const TUklad& x : UkladyPorown(WykresZDlugosci(dl1), WykresZDlugosci(dl2), szersze, {}))
    EXPECT_FALSE(std::all_of(x.Punkty.begin(), x.Punkty.end(),
                             [&](const TPunktUkladu& p) { return p.Osoba == x.Punkty[0].Osoba; }));
}

// ---------------------------------------------------------------------------
// The search by definition: every subset of the points, every order of its
// points, the pair aspects computed here from the longitudes and the orbs.

namespace {

struct TPunktProby {
  int Osoba;
  int Punkt;
  double Dlug;
};

class TPrzegladZupelny {
public:
  TPrzegladZupelny(std::vector<TPunktProby> punkty, const TUstawieniaObliczen& u)
      : P_(std::move(punkty)), N_(static_cast<int>(P_.size())) {
    R_.assign(static_cast<std::size_t>(N_ * N_), 0);
    Koniunkcje_.assign(static_cast<std::size_t>(N_), 0);
    for (int i = 0; i < N_; ++i)
      for (int j = 0; j < N_; ++j)
        if (i != j)
          for (int k : {0, 7, 9, 11, 14, 15}) {
            double d = std::fabs(P_[i].Dlug - P_[j].Dlug);
            if (d > 180.0)
              d = 360.0 - d;
            const bool wspolna = P_[i].Osoba == P_[j].Osoba;
            const double orb = (wspolna ? u.OrbyUrodz[k] : u.OrbyPorown[k]) +
                               std::max(u.DodatekPunktu[P_[i].Punkt], u.DodatekPunktu[P_[j].Punkt]);
            static const double Kat[16] = {0,  18, 30,  36,  40,  45,  360.0 / 7, 60,
                                           72, 90, 108, 120, 135, 144, 150,       180};
            if (u.Wlaczony[k] && std::fabs(d - Kat[k]) <= orb)
              R_[i * N_ + j] |= 1u << k;
          }
    for (int i = 0; i < N_; ++i)
      for (int j = 0; j < N_; ++j)
        if (A(i, j, 0))
          Koniunkcje_[i] |= 1u << j;
  }

  // (kind, the set as (person, point) ascending) of every figure.
  std::set<std::pair<int, std::vector<std::pair<int, int>>>> Figury(bool obieOsoby) const {
    std::set<std::pair<int, std::vector<std::pair<int, int>>>> f;
    const auto dodaj = [&](TRodzajUkladu r, const std::vector<int>& idx) {
      std::vector<std::pair<int, int>> z;
      bool o1 = false, o2 = false;
      for (int i : idx) {
        z.push_back({P_[i].Osoba, P_[i].Punkt});
        (P_[i].Osoba == 1 ? o1 : o2) = true;
      }
      if (obieOsoby && !(o1 && o2))
        return;
      std::sort(z.begin(), z.end());
      f.insert({static_cast<int>(r), z});
    };
    // Cliques and the points joined to all of a set, subset by subset from
    // the set without its highest point.
    const std::uint32_t liczba = 1u << N_;
    std::vector<char> klika(liczba, 0);
    std::vector<std::uint32_t> wspolni(liczba, 0);
    klika[0] = 1;
    wspolni[0] = liczba - 1;
    for (std::uint32_t s = 1; s < liczba; ++s) {
      const int h = 31 - __builtin_clz(s);
      const std::uint32_t reszta = s & ~(1u << h);
      const std::uint32_t sasiedzi = Koniunkcje_[h];
      klika[s] = klika[reszta] && ((reszta & ~sasiedzi) == 0);
      wspolni[s] = wspolni[reszta] & sasiedzi & ~(1u << h);
      if (klika[s] && __builtin_popcount(s) >= 3 && (wspolni[s] & ~s) == 0)
        dodaj(TRodzajUkladu::Stellium, Indeksy(s));
    }
    for (const auto& idx : Podzbiory(3)) {
      if (A(idx[0], idx[1], 11) && A(idx[0], idx[2], 11) && A(idx[1], idx[2], 11))
        dodaj(TRodzajUkladu::WielkiTrygon, idx);
      if (JakiesUstawienie(idx, [&](const std::vector<int>& v) {
            return A(v[1], v[2], 15) && A(v[0], v[1], 9) && A(v[0], v[2], 9);
          }))
        dodaj(TRodzajUkladu::TKwadrat, idx);
      if (JakiesUstawienie(idx, [&](const std::vector<int>& v) {
            return A(v[1], v[2], 7) && A(v[0], v[1], 14) && A(v[0], v[2], 14);
          }))
        dodaj(TRodzajUkladu::Yod, idx);
    }
    for (const auto& idx : Podzbiory(4)) {
      if (!KazdaParaMa(idx, (1u << 7) | (1u << 9) | (1u << 11) | (1u << 15)))
        continue;
      if (JakiesUstawienie(idx, [&](const std::vector<int>& v) {
            return A(v[0], v[2], 15) && A(v[1], v[3], 15) && A(v[0], v[1], 9) && A(v[1], v[2], 9) &&
                   A(v[2], v[3], 9) && A(v[3], v[0], 9);
          }))
        dodaj(TRodzajUkladu::WielkiKrzyz, idx);
      if (JakiesUstawienie(idx, [&](const std::vector<int>& v) {
            return A(v[1], v[2], 11) && A(v[1], v[3], 11) && A(v[2], v[3], 11) &&
                   A(v[0], v[1], 15) && A(v[0], v[2], 7) && A(v[0], v[3], 7);
          }))
        dodaj(TRodzajUkladu::Latawiec, idx);
      if (JakiesUstawienie(idx, [&](const std::vector<int>& v) {
            return A(v[0], v[2], 15) && A(v[1], v[3], 15) && A(v[0], v[1], 11) &&
                   A(v[2], v[3], 11) && A(v[1], v[2], 7) && A(v[3], v[0], 7);
          }))
        dodaj(TRodzajUkladu::MistycznyProstokat, idx);
    }
    for (const auto& idx : Podzbiory(6)) {
      if (!KazdaParaMa(idx, (1u << 7) | (1u << 11) | (1u << 15)))
        continue;
      // Turning the circle gives the same figure: the first point stays first.
      std::vector<int> reszta(idx.begin() + 1, idx.end());
      bool jest = false;
      do {
        std::vector<int> v = {idx[0]};
        v.insert(v.end(), reszta.begin(), reszta.end());
        jest = true;
        for (int i = 0; i < 6 && jest; ++i)
          for (int j = i + 1; j < 6 && jest; ++j) {
            const int krokow = std::min(j - i, 6 - (j - i));
            jest = A(v[i], v[j], krokow == 1 ? 7 : krokow == 2 ? 11 : 15);
          }
      } while (!jest && std::next_permutation(reszta.begin(), reszta.end()));
      if (jest)
        dodaj(TRodzajUkladu::WielkiSekstyl, idx);
    }
    return f;
  }

private:
  std::vector<TPunktProby> P_;
  int N_;
  std::vector<std::uint32_t> R_;
  std::vector<std::uint32_t> Koniunkcje_; // bit j of [i]: i and j in conjunction

  bool A(int i, int j, int k) const { return (R_[i * N_ + j] >> k) & 1u; }
  std::vector<int> Indeksy(std::uint32_t s) const {
    std::vector<int> v;
    for (int i = 0; i < N_; ++i)
      if ((s >> i) & 1u)
        v.push_back(i);
    return v;
  }
  std::vector<std::vector<int>> Podzbiory(int k) const {
    std::vector<std::vector<int>> w;
    std::vector<int> v(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i)
      v[i] = i;
    while (k <= N_) {
      w.push_back(v);
      int i = k - 1;
      while (i >= 0 && v[i] == N_ - k + i)
        --i;
      if (i < 0)
        break;
      ++v[i];
      for (int j = i + 1; j < k; ++j)
        v[j] = v[j - 1] + 1;
    }
    return w;
  }
  bool KazdaParaMa(const std::vector<int>& idx, std::uint32_t rodzaje) const {
    for (std::size_t i = 0; i < idx.size(); ++i)
      for (std::size_t j = i + 1; j < idx.size(); ++j)
        if ((R_[idx[i] * N_ + idx[j]] & rodzaje) == 0)
          return false;
    return true;
  }
  template <typename F> static bool JakiesUstawienie(std::vector<int> v, F warunek) {
    std::sort(v.begin(), v.end());
    do
      if (warunek(v))
        return true;
    while (std::next_permutation(v.begin(), v.end()));
    return false;
  }
};

std::set<std::pair<int, std::vector<std::pair<int, int>>>>
FiguryFindera(const std::vector<TUklad>& uklady) {
  std::set<std::pair<int, std::vector<std::pair<int, int>>>> f;
  for (const TUklad& u : uklady) {
    std::vector<std::pair<int, int>> z;
    for (const TPunktUkladu& p : u.Punkty)
      z.push_back({p.Osoba, p.Punkt});
    std::sort(z.begin(), z.end());
    const bool nowy = f.insert({static_cast<int>(u.Rodzaj), z}).second;
    EXPECT_TRUE(nowy) << "a set listed twice";
  }
  return f;
}

// Random charts that make figures often: half of them with the points near
// whole multiples of 30° (within ±10°, so inside and just outside the orbs),
// a fifth with random orbs (windows of neighbouring kinds then meet), some
// with kinds switched off and orbs added to points.
struct TLosowanie {
  std::mt19937_64 Gen;
  explicit TLosowanie(std::uint64_t ziarno) : Gen(ziarno) {}
  double Jednostajna(double od, double doo) {
    return std::uniform_real_distribution<double>(od, doo)(Gen);
  }
  int Calkowita(int od, int doo) { return std::uniform_int_distribution<int>(od, doo)(Gen); }

  std::array<double, 13> Dlugosci() { // Sun … Pluto, node, Ascendant, Midheaven
    std::array<double, 13> d{};
    const bool siatka = Calkowita(0, 1) == 0;
    const double baza = Jednostajna(0, 360);
    const double rozrzut = Calkowita(0, 2) == 0 ? 2.0 : 10.0;
    for (double& x : d)
      x = siatka
              ? std::fmod(baza + 30.0 * Calkowita(0, 11) + Jednostajna(-rozrzut, rozrzut) + 720.0,
                          360.0)
              : Jednostajna(0, 360);
    return d;
  }
  TUstawieniaObliczen Ustawienia() {
    TUstawieniaObliczen u = UstawieniaDomyslne();
    if (Calkowita(0, 4) == 0)
      for (int k = 0; k < 16; ++k) {
        u.OrbyUrodz[k] = Calkowita(0, 150) / 10.0;
        u.OrbyPorown[k] = Calkowita(0, 150) / 10.0;
      }
    if (Calkowita(0, 9) == 0)
      u.Wlaczony[static_cast<std::size_t>(Calkowita(0, 15))] = false;
    if (Calkowita(0, 9) == 0)
      u.DodatekPunktu[static_cast<std::size_t>(Calkowita(1, 15))] = Calkowita(1, 30) / 10.0;
    return u;
  }
};

TWykresUrodz WykresLosowy(const std::array<double, 13>& d) {
  std::array<double, 10> planety;
  std::copy(d.begin(), d.begin() + 10, planety.begin());
  return WykresZDlugosci(planety, d[11], d[12], d[10]);
}

std::vector<TPunktProby> PunktyProby(const std::array<double, 13>& d, int osoba, bool zOsiami) {
  std::vector<TPunktProby> p;
  for (int i = 1; i <= 10; ++i)
    p.push_back({osoba, i, d[static_cast<std::size_t>(i - 1)]});
  if (zOsiami) {
    p.push_back({osoba, 11, d[10]});
    p.push_back({osoba, 13, d[11]});
    p.push_back({osoba, 15, d[12]});
  }
  return p;
}

} // namespace

TEST(UkladyAspektow, TeSameZbioryCoPrzegladZupelny) {
  TLosowanie los(20261214);
  std::map<int, int> ileRodzaju;
  for (int n = 0; n < LICZBA_WYKRESOW; ++n) {
    const auto d = los.Dlugosci();
    const TUstawieniaObliczen u = los.Ustawienia();
    TUstawieniaCalosci c;
    c.OsieIWezelWUkladach = n % 5 == 0;
    const auto znalezione = FiguryFindera(UkladyWykresu(WykresLosowy(d), u, c));
    const auto wzor = TPrzegladZupelny(PunktyProby(d, 1, c.OsieIWezelWUkladach), u).Figury(false);
    ASSERT_EQ(znalezione, wzor) << "chart " << n;
    for (const auto& f : wzor)
      ++ileRodzaju[f.first];
  }

  // Every kind met often enough for the comparison to mean something.
  for (int r = 0; r < LiczbaRodzajowUkladow; ++r)
    EXPECT_GE(ileRodzaju[r], LICZBA_WYKRESOW / 500) << NazwaUkladu(static_cast<TRodzajUkladu>(r));
}

TEST(UkladyAspektow, PorownanieTeSameZbioryCoPrzegladZupelny) {
  TLosowanie los(1214);
  std::map<int, int> ileRodzaju;
  for (int n = 0; n < LICZBA_WYKRESOW / 30; ++n) {
    const auto d1 = los.Dlugosci(), d2 = los.Dlugosci();
    const TUstawieniaObliczen u = los.Ustawienia();
    const auto znalezione = FiguryFindera(UkladyPorown(WykresLosowy(d1), WykresLosowy(d2), u, {}));
    auto punkty = PunktyProby(d1, 1, false);
    const auto p2 = PunktyProby(d2, 2, false);
    punkty.insert(punkty.end(), p2.begin(), p2.end());
    const auto wzor = TPrzegladZupelny(punkty, u).Figury(true);
    ASSERT_EQ(znalezione, wzor) << "comparison " << n;
    for (const auto& f : wzor)
      ++ileRodzaju[f.first];
  }

  for (int r = 0; r < LiczbaRodzajowUkladow; ++r)
    EXPECT_GE(ileRodzaju[r], LICZBA_WYKRESOW / 2000) << NazwaUkladu(static_cast<TRodzajUkladu>(r));
}
