#include "uklady_aspektow.h"

#include "aspekty.h"
#include "domy_wykresu.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>

namespace wykres {

namespace {

constexpr int RodzajeUkladow[] = {UkladKoniunkcja, UkladSekstyl,   UkladKwadratura,
                                  UkladTrygon,     UkladKwinkunks, UkladOpozycja};

// Bit k: the pair makes kind k within `orby` widened by `dodatek`.
std::uint32_t MaskaPary(double a, double b, const double* orby,
                        const std::array<bool, LiczbaRodzajowKatowych>& wlaczony, double dodatek) {
  const double c = OdlegloscKatowa(a, b);
  std::uint32_t m = 0;
  for (int k : RodzajeUkladow) {
    const auto i = static_cast<std::size_t>(k);
    if (wlaczony[i] && std::fabs(c - TablicaKatow[i].Kat) <= orby[i] + dodatek)
      m |= 1u << k;
  }
  return m;
}

double Dodatek(const TUstawieniaObliczen& u, int a, int b) {
  return std::max(u.DodatekPunktu[static_cast<std::size_t>(a)],
                  u.DodatekPunktu[static_cast<std::size_t>(b)]);
}

void DodajPunkty(TSiecAspektow& s, const TWykresUrodz& w, int osoba, const TUstawieniaCalosci& c) {
  for (int p : PunktyUkladow(w, c)) {
    s.Punkty.push_back({osoba, p});
    s.Dlugosci.push_back(DlugoscPunktu(w, p));
  }
}

TSiecAspektow Siec(std::vector<const TWykresUrodz*> wykresy, const TUstawieniaObliczen& u,
                   const TUstawieniaCalosci& c) {
  TSiecAspektow s;
  for (std::size_t i = 0; i < wykresy.size(); ++i)
    DodajPunkty(s, *wykresy[i], static_cast<int>(i) + 1, c);
  const std::size_t n = s.Punkty.size();
  s.Maski.assign(n * n, 0);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      const TPunktUkladu a = s.Punkty[i], b = s.Punkty[j];
      const double* orby = a.Osoba == b.Osoba ? u.OrbyUrodz.data() : u.OrbyPorown.data();
      const std::uint32_t m =
          MaskaPary(s.Dlugosci[i], s.Dlugosci[j], orby, u.Wlaczony, Dodatek(u, a.Punkt, b.Punkt));
      s.Maski[i * n + j] = s.Maski[j * n + i] = m;
    }
  return s;
}

// The search on point indices; each set is kept once, with the roles of the
// first assignment found.
class TSzukanie {
public:
  explicit TSzukanie(const TSiecAspektow& s) : S_(s), N_(static_cast<int>(s.Punkty.size())) {}

  std::vector<TUklad> Wszystkie() {
    Stellia();
    WielkieTrygony();
    TKwadraty();
    WielkieKrzyze();
    Yody();
    Latawce(); // after the grand trines
    MistyczneProstokaty();
    WielkieSekstyle();
    std::vector<TUklad> wynik;
    for (const auto& [klucz, role] : Znalezione_) {
      TUklad u{static_cast<TRodzajUkladu>(klucz.first), {}};
      for (int i : role)
        u.Punkty.push_back(S_.Punkty[static_cast<std::size_t>(i)]);
      wynik.push_back(std::move(u));
    }
    std::sort(wynik.begin(), wynik.end(), [](const TUklad& a, const TUklad& b) {
      if (a.Rodzaj != b.Rodzaj)
        return a.Rodzaj < b.Rodzaj;
      return a.Punkty < b.Punkty;
    });
    return wynik;
  }

private:
  const TSiecAspektow& S_;
  int N_;
  // (kind, set of indices as bits) -> roles.
  std::map<std::pair<int, std::uint64_t>, std::vector<int>> Znalezione_;
  std::vector<std::array<int, 3>> Trygony_;

  bool A(int i, int j, int k) const { return S_.Aspekt(i, j, k); }
  void Dodaj(TRodzajUkladu r, std::vector<int> role) {
    std::uint64_t zbior = 0;
    for (int i : role)
      zbior |= std::uint64_t{1} << i;
    Znalezione_.try_emplace({static_cast<int>(r), zbior}, std::move(role));
  }

  // Maximal cliques of the conjunctions (Bron–Kerbosch).
  void Stellia() {
    std::vector<std::uint64_t> sasiedzi(static_cast<std::size_t>(N_), 0);
    for (int i = 0; i < N_; ++i)
      for (int j = 0; j < N_; ++j)
        if (i != j && A(i, j, UkladKoniunkcja))
          sasiedzi[static_cast<std::size_t>(i)] |= std::uint64_t{1} << j;
    const std::uint64_t wszystkie = N_ == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << N_) - 1;
    Klika(sasiedzi, 0, wszystkie, 0);
  }
  void Klika(const std::vector<std::uint64_t>& sasiedzi, std::uint64_t r, std::uint64_t p,
             std::uint64_t x) {
    if (p == 0 && x == 0) {
      if (std::popcount(r) >= 3) {
        std::vector<int> role;
        for (int i = 0; i < N_; ++i)
          if ((r >> i) & 1u)
            role.push_back(i);
        Dodaj(TRodzajUkladu::Stellium, std::move(role));
      }
      return;
    }
    // Pivoting on the point with the most neighbours left keeps a chart of
    // many conjunctions (a person compared with themselves) from branching.
    std::uint64_t piwot = 0;
    int najwiecej = -1;
    for (std::uint64_t px = p | x; px != 0; px &= px - 1) {
      const std::uint64_t s = sasiedzi[static_cast<std::size_t>(std::countr_zero(px))];
      if (std::popcount(p & s) > najwiecej) {
        najwiecej = std::popcount(p & s);
        piwot = s;
      }
    }
    for (std::uint64_t kandydaci = p & ~piwot; kandydaci != 0; kandydaci &= kandydaci - 1) {
      const int v = std::countr_zero(kandydaci);
      const std::uint64_t bit = std::uint64_t{1} << v;
      const std::uint64_t s = sasiedzi[static_cast<std::size_t>(v)];
      Klika(sasiedzi, r | bit, p & s, x & s);
      p &= ~bit;
      x |= bit;
    }
  }

  void WielkieTrygony() {
    for (int a = 0; a < N_; ++a)
      for (int b = a + 1; b < N_; ++b)
        if (A(a, b, UkladTrygon))
          for (int c = b + 1; c < N_; ++c)
            if (A(a, c, UkladTrygon) && A(b, c, UkladTrygon)) {
              Trygony_.push_back({a, b, c});
              Dodaj(TRodzajUkladu::WielkiTrygon, {a, b, c});
            }
  }

  // Two points making `podstawa`, a third making `ramie` with both: the
  // apex first.
  void Wierzcholki(int podstawa, int ramie, TRodzajUkladu rodzaj) {
    for (int a = 0; a < N_; ++a)
      for (int b = a + 1; b < N_; ++b)
        if (A(a, b, podstawa))
          for (int c = 0; c < N_; ++c)
            if (c != a && c != b && A(c, a, ramie) && A(c, b, ramie))
              Dodaj(rodzaj, {c, a, b});
  }
  void TKwadraty() { Wierzcholki(UkladOpozycja, UkladKwadratura, TRodzajUkladu::TKwadrat); }
  void Yody() { Wierzcholki(UkladSekstyl, UkladKwinkunks, TRodzajUkladu::Yod); }

  void WielkieKrzyze() {
    for (int a = 0; a < N_; ++a)
      for (int c = a + 1; c < N_; ++c)
        if (A(a, c, UkladOpozycja))
          for (int b = a + 1; b < N_; ++b)
            for (int d = b + 1; d < N_; ++d)
              if (b != c && d != c && A(b, d, UkladOpozycja) && A(a, b, UkladKwadratura) &&
                  A(b, c, UkladKwadratura) && A(c, d, UkladKwadratura) && A(d, a, UkladKwadratura))
                Dodaj(TRodzajUkladu::WielkiKrzyz, {a, b, c, d});
  }

  // On the grand trines already found.
  void Latawce() {
    for (const auto& trygon : Trygony_)
      for (int i = 0; i < 3; ++i) {
        const int v = trygon[i], o1 = trygon[(i + 1) % 3], o2 = trygon[(i + 2) % 3];
        for (int d = 0; d < N_; ++d)
          if (d != o1 && d != o2 && d != v && A(d, v, UkladOpozycja) && A(d, o1, UkladSekstyl) &&
              A(d, o2, UkladSekstyl))
            Dodaj(TRodzajUkladu::Latawiec, {d, v, std::min(o1, o2), std::max(o1, o2)});
      }
  }

  void MistyczneProstokaty() {
    // a the lowest; b its trine, c opposite a, d opposite b.
    for (int a = 0; a < N_; ++a)
      for (int b = a + 1; b < N_; ++b)
        if (A(a, b, UkladTrygon))
          for (int c = a + 1; c < N_; ++c)
            if (c != b && A(a, c, UkladOpozycja) && A(b, c, UkladSekstyl))
              for (int d = a + 1; d < N_; ++d)
                if (d != b && d != c && A(b, d, UkladOpozycja) && A(c, d, UkladTrygon) &&
                    A(d, a, UkladSekstyl))
                  Dodaj(TRodzajUkladu::MistycznyProstokat, {a, b, c, d});
  }

  void WielkieSekstyle() {
    // v[0] the lowest, v[1] < v[5]; each new point checked against all before it.
    std::array<int, 6> v{};
    for (v[0] = 0; v[0] < N_; ++v[0])
      Sekstyl(v, 1);
  }
  void Sekstyl(std::array<int, 6>& v, int i) {
    static constexpr int RodzajOdleglosci[4] = {-1, UkladSekstyl, UkladTrygon, UkladOpozycja};
    if (i == 6) {
      if (v[1] < v[5])
        Dodaj(TRodzajUkladu::WielkiSekstyl, {v.begin(), v.end()});
      return;
    }
    for (int x = v[0] + 1; x < N_; ++x) {
      bool pasuje = true;
      for (int j = 0; j < i && pasuje; ++j) {
        const int krokow = std::min(i - j, 6 - (i - j));
        pasuje = x != v[j] && A(x, v[j], RodzajOdleglosci[krokow]);
      }
      if (pasuje) {
        v[i] = x;
        Sekstyl(v, i + 1);
      }
    }
  }
};

} // namespace

std::string_view NazwaUkladu(TRodzajUkladu r) {
  static constexpr std::string_view Nazwy[LiczbaRodzajowUkladow] = {
      "Stellium", "WielkiTrygon", "TKwadrat",           "WielkiKrzyz",
      "Yod",      "Latawiec",     "MistycznyProstokat", "WielkiSekstyl"};
  return Nazwy[static_cast<int>(r)];
}

std::vector<int> PunktyUkladow(const TWykresUrodz& w, const TUstawieniaCalosci& c) {
  std::vector<int> p;
  for (int i = obliczenia::Slonce; i <= obliczenia::Pluton; ++i)
    p.push_back(i);
  if (c.OsieIWezelWUkladach) {
    p.push_back(obliczenia::WezelPolnocny);
    if (CzasZnany(w)) {
      p.push_back(obliczenia::Ascendent);
      p.push_back(obliczenia::MC);
    }
  }
  return p;
}

double DlugoscPunktu(const TWykresUrodz& w, int punkt) {
  switch (punkt) {
  case obliczenia::Ascendent:
    return w.Ascendent;
  case obliczenia::Descendent:
    return std::fmod(w.Ascendent + 180.0, 360.0);
  case obliczenia::MC:
    return w.MC;
  case obliczenia::IC:
    return std::fmod(w.MC + 180.0, 360.0);
  default:
    return w.DlugEkl[punkt];
  }
}

TSiecAspektow SiecWykresu(const TWykresUrodz& w, const TUstawieniaObliczen& u,
                          const TUstawieniaCalosci& c) {
  return Siec({&w}, u, c);
}

TSiecAspektow SiecPorown(const TWykresUrodz& w1, const TWykresUrodz& w2,
                         const TUstawieniaObliczen& u, const TUstawieniaCalosci& c) {
  return Siec({&w1, &w2}, u, c);
}

std::vector<TUklad> SzukajUkladow(const TSiecAspektow& s) {
  return TSzukanie(s).Wszystkie();
}

std::vector<TUklad> UkladyWykresu(const TWykresUrodz& w, const TUstawieniaObliczen& u,
                                  const TUstawieniaCalosci& c) {
  return SzukajUkladow(SiecWykresu(w, u, c));
}

std::vector<TUklad> UkladyPorown(const TWykresUrodz& w1, const TWykresUrodz& w2,
                                 const TUstawieniaObliczen& u, const TUstawieniaCalosci& c) {
  std::vector<TUklad> u12 = SzukajUkladow(SiecPorown(w1, w2, u, c));
  std::erase_if(u12, [](const TUklad& x) {
    return std::all_of(x.Punkty.begin(), x.Punkty.end(),
                       [&](const TPunktUkladu& p) { return p.Osoba == x.Punkty[0].Osoba; });
  });
  return u12;
}

} // namespace wykres
