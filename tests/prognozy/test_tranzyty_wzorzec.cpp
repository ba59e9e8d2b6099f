// The transit events against an independent ephemeris (Swiss Ephemeris in its
// analytical Moshier mode, called with the same ΔT): every exact aspect, sign
// and house ingress is found again as a root of the reference's longitude,
// every station as a root of its speed, one for one, and the two moments agree
// within the time the body needs to move by the series' position error.
//
// The bound. Our longitude is the reference's plus an error e(t), |e| <= eps
// (the series' error against this reference over 1900–2050, held by the
// position tests). At our moment the reference stands at target - e, so it is
// at most eps from the exact aspect: |t_ours - t_ref| <= eps / |v| to first
// order, v the body's speed. Near a station v tends to 0 and the quadratic
// term rules; there the direct form (the reference within eps of the target at
// our moment) is checked. A station is a root of the speed: the error's rate
// de/dt shifts it by (de/dt) / |a|, a the body's acceleration. e(t) is a sum
// of the series' left-out periodic terms, the fastest of which run with the
// body's own period (Mercury 88 days, Venus 225) or the Earth's year, so
// |de/dt| <= 2 pi eps / P.
#include "data_czas.h"
#include "delta_t.h"
#include "efemeryda_silnika.h"
#include "szukanie_tranzytow.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <stdexcept>

using namespace prognozy;

namespace {

// Arc seconds, by point number 1..10 (the position tests' bounds for 1900–2050).
constexpr double BladPolozenia[11] = {0, 5, 15, 10, 10, 10, 15, 15, 15, 30, 30};
constexpr int CialaSwe[11] = {-1,         SE_SUN,    SE_MOON,   SE_MERCURY, SE_VENUS, SE_MARS,
                              SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO};
constexpr double Sekunda = prognozy::Sekunda;

double Eps(int planeta) {
  return BladPolozenia[planeta] / 3600.0;
}

// The shortest period (days) of the series' error of a body.
double OkresBledu(int planeta) {
  return planeta == 3 ? 88.0 : planeta == 4 ? 224.7 : 365.25;
}

struct TStan {
  double Dlug = 0.0;     // degrees
  double Predkosc = 0.0; // degrees per day
};

// The reference at a moment in UT: its dynamical time is UT + ΔT as the
// program's settings take it (the default "true sky").
TStan Wzorzec(int planeta, double mjdUT) {
  const double jd = mjdUT + obliczenia::DeltaTDni(mjdUT) + 2400000.5;
  double x[6] = {};
  char blad[AS_MAXCH] = {};
  if (swe_calc(jd, CialaSwe[planeta], SEFLG_MOSEPH | SEFLG_SPEED, x, blad) < 0)
    throw std::runtime_error(blad);
  return {x[0], x[3]};
}

double Przyspieszenie(int planeta, double t) {
  constexpr double h = 0.05;
  return (Wzorzec(planeta, t + h).Predkosc - Wzorzec(planeta, t - h).Predkosc) / (2 * h);
}

// f changes sign in [a, b]: its root, halving to well under a millisecond.
template <class F> double Polowienie(F f, double a, double b) {
  const bool ujemnaA = f(a) < 0.0;
  while (b - a > 1e-9) {
    const double s = 0.5 * (a + b);
    ((f(s) < 0.0) == ujemnaA ? a : b) = s;
  }
  return 0.5 * (a + b);
}

// The reference's longitude and speed sampled over a period.
struct TSiatka {
  int Planeta = 0;
  std::vector<double> T;
  std::vector<TStan> S;
};

TSiatka Siatka(int planeta, double od, double doM) {
  // Shorter than any stretch of one direction and than a quarter turn of the Moon.
  const double krok = planeta == 2 ? 0.1 : planeta <= 5 ? 0.5 : 1.0;
  TSiatka s{planeta, {}, {}};
  const int n = static_cast<int>(std::ceil((doM - od) / krok));
  for (int i = 0; i <= n; ++i) {
    const double t = std::min(doM, od + i * krok);
    s.T.push_back(t);
    s.S.push_back(Wzorzec(planeta, t));
  }
  return s;
}

// The moments in [od, do] at which the reference passes a longitude.
std::vector<double> PrzejsciaWzorca(const TSiatka& s, double cel) {
  std::vector<double> wynik;
  const auto f = [&](double t) { return RoznicaKatow(Wzorzec(s.Planeta, t).Dlug, cel); };
  for (std::size_t i = 0; i + 1 < s.T.size(); ++i) {
    const double a = RoznicaKatow(s.S[i].Dlug, cel), b = RoznicaKatow(s.S[i + 1].Dlug, cel);
    if ((a < 0.0) != (b < 0.0) && std::fabs(a - b) < 90.0)
      wynik.push_back(Polowienie(f, s.T[i], s.T[i + 1]));
  }
  return wynik;
}

std::vector<double> PostojeWzorca(const TSiatka& s) {
  std::vector<double> wynik;
  const auto v = [&](double t) { return Wzorzec(s.Planeta, t).Predkosc; };
  for (std::size_t i = 0; i + 1 < s.T.size(); ++i)
    if ((s.S[i].Predkosc < 0.0) != (s.S[i + 1].Predkosc < 0.0))
      wynik.push_back(Polowienie(v, s.T[i], s.T[i + 1]));
  return wynik;
}

double Zakres360(double x) {
  x = std::fmod(x, 360.0);
  return x < 0.0 ? x + 360.0 : x;
}

// What the comparison found, per transiting body.
struct TZgodnosc {
  int Zdarzen = 0;
  double MaksRoznica = 0.0; // seconds
  double MaksUdzial = 0.0;  // of the bound
  double MaksGranica = 0.0; // the bound (seconds) where the share was largest
};

struct TPorownanie {
  std::map<int, TZgodnosc> Planety;
  int Postojow = 0;
  double MaksRoznicaPostoju = 0.0, GranicaPostoju = 0.0; // seconds
};

// One crossing event of ours against the reference's root of the same target.
void PorownajPrzejscie(const TSiatka& s, double cel, double nasz, double wzor, const char* co,
                       TPorownanie& wynik) {
  const int planeta = s.Planeta;
  const double eps = Eps(planeta);
  const TStan w = Wzorzec(planeta, wzor);
  const double a = Przyspieszenie(planeta, wzor);
  const double roznica = std::fabs(nasz - wzor);
  const double granica = eps / std::fabs(w.Predkosc) + Sekunda;
  SCOPED_TRACE(testing::Message() << co << ", planeta " << planeta << ", cel " << cel << ", MJD "
                                  << wzor << ", v " << w.Predkosc << "°/d");
  if (std::fabs(a) * std::pow(granica, 2) / 2 < 0.1 * eps) {
    // Far from a station: the first-order bound.
    EXPECT_LE(roznica, granica) << roznica * 86400 << " s, granica " << granica * 86400 << " s";
    auto& z = wynik.Planety[planeta];
    if (roznica / granica > z.MaksUdzial) {
      z.MaksUdzial = roznica / granica;
      z.MaksGranica = granica * 86400;
    }
  } else {
    // Close to a station: the reference within eps of the target at our moment.
    const TStan u = Wzorzec(planeta, nasz);
    EXPECT_LE(std::fabs(RoznicaKatow(u.Dlug, cel)), eps + std::fabs(u.Predkosc) * Sekunda);
  }
  auto& z = wynik.Planety[planeta];
  ++z.Zdarzen;
  z.MaksRoznica = std::max(z.MaksRoznica, roznica * 86400);
}

// Our moments and the reference's roots, both in time order, one for one.
void Sparuj(const TSiatka& s, const std::vector<std::pair<double, double>>& nasze, // moment, cel
            std::vector<std::pair<double, double>> wzorcowe, const char* co, TPorownanie& wynik) {
  std::sort(wzorcowe.begin(), wzorcowe.end());
  ASSERT_EQ(nasze.size(), wzorcowe.size()) << co << ", planeta " << s.Planeta;
  for (std::size_t i = 0; i < nasze.size(); ++i) {
    EXPECT_NEAR(RoznicaKatow(nasze[i].second, wzorcowe[i].second), 0.0, 1e-9) << co;
    PorownajPrzejscie(s, nasze[i].second, nasze[i].first, wzorcowe[i].first, co, wynik);
  }
}

struct TUrodzenie {
  obliczenia::TDataKalendarzowa Data;
  obliczenia::TCzasZegarowy Godzina;
  bool CzasNieznany;
  std::int32_t Przes, Dlug, Szer;
};
const TUrodzenie Krakow1980{{1980, 5, 17}, {14, 25}, false, 120, -1197, 3004};
const TUrodzenie Gdansk1957{{1957, 11, 3}, {6, 10}, false, 60, -1139, 3241};
const TUrodzenie BezGodziny1993{{1993, 8, 30}, {12, 0}, true, 120, -1260, 3124};
// Natal Sun at 24° Aries.
const TUrodzenie Warszawa1962{{1962, 4, 14}, {8, 40}, false, 60, -1260, 3134};

struct TPrzypadek {
  const char* Opis;
  TUrodzenie Urodzenie;
  obliczenia::TDataKalendarzowa Od, Do;
  std::vector<int> Planety;
};

wykres::TDaneKosmotypuUrodz Osoba(const TUrodzenie& u) {
  wykres::TDaneKosmotypuUrodz d;
  d.DataCzas = obliczenia::ZakodujDateCzas(u.Data, u.Godzina);
  d.CzasNieznany = u.CzasNieznany;
  d.PrzesGMT = u.Przes;
  d.Dlug = u.Dlug;
  d.Szer = u.Szer;
  return d;
}

// The whole search of one person and period against the reference.
TPorownanie Porownaj(const TPrzypadek& p, std::vector<TZdarzenie>* zdarzeniaWy = nullptr) {
  TPorownanie wynik;
  const double od = MjdPoczatkuDnia(p.Od), doM = MjdPoczatkuDnia(p.Do) + 1.0;
  const auto w =
      WyszukiwanieWykresu(Osoba(p.Urodzenie), wykres::UstawieniaDomyslne(), od, doM, p.Planety);
  EXPECT_TRUE(w) << w.Blad().Komunikat;
  if (!w)
    return wynik;
  const TZapytanieTranzytow& z = w->Zapytanie;
  const auto zdarzenia = SzukajZdarzen(z, EfemerydaSilnika(true));
  if (zdarzeniaWy)
    *zdarzeniaWy = zdarzenia;
  for (int planeta : z.Planety) {
    const TSiatka s = Siatka(planeta, od, doM);
    const auto ile = [&](TRodzajZdarzenia r) {
      std::vector<const TZdarzenie*> v;
      for (const TZdarzenie& e : zdarzenia)
        if (e.Planeta == planeta && e.Rodzaj == r)
          v.push_back(&e);
      return v;
    };
    // Aspects: per natal point and kind, both sides of the point together.
    for (const TPunktNatalny& punkt : z.Punkty)
      for (const TAspektTranzytu& a : z.Aspekty) {
        std::vector<std::pair<double, double>> nasze, wzorcowe;
        for (const TZdarzenie* e : ile(TRodzajZdarzenia::Aspekt))
          if (e->Punkt == punkt.Punkt && e->RodzajAspektu == a.Rodzaj) {
            // The side of the point the body stands on at our moment.
            const double dlug = EfemerydaSilnika(true)(planeta, e->Moment).Dlug;
            const double plus = Zakres360(punkt.Dlug + a.Kat),
                         minus = Zakres360(punkt.Dlug - a.Kat);
            const double cel =
                std::fabs(RoznicaKatow(dlug, plus)) <= std::fabs(RoznicaKatow(dlug, minus)) ? plus
                                                                                            : minus;
            nasze.push_back({e->Moment, cel});
            // The stay in the orb: entered and left where the reference is
            // the orb away from the exact aspect (within eps), around it.
            const double orb =
                a.Orb + std::max(z.DodatekOrbu[std::size_t(planeta - 1)], punkt.Dodatek);
            EXPECT_LE(e->Wejscie, e->Moment);
            EXPECT_GE(e->Wyjscie, e->Moment);
            for (double t : {e->Wejscie, e->Wyjscie}) {
              const TStan u = Wzorzec(planeta, t);
              EXPECT_NEAR(std::fabs(RoznicaKatow(u.Dlug, cel)), orb,
                          Eps(planeta) + std::fabs(u.Predkosc) * Sekunda)
                  << "orb, planeta " << planeta << " punkt " << punkt.Punkt;
            }
          }
        for (double znak : {1.0, -1.0}) {
          if (znak < 0 && (a.Kat == 0.0 || a.Kat == 180.0))
            break;
          const double cel = Zakres360(punkt.Dlug + znak * a.Kat);
          for (double t : PrzejsciaWzorca(s, cel))
            wzorcowe.push_back({t, cel});
        }
        Sparuj(s, nasze, wzorcowe, "aspekt", wynik);
      }
    // Sign and house ingresses: the boundary crossed and the area entered.
    const auto wejscia = [&](TRodzajZdarzenia r, const std::vector<double>& granice) {
      std::vector<std::pair<double, double>> nasze, wzorcowe;
      const int n = static_cast<int>(granice.size());
      for (const TZdarzenie* e : ile(r)) {
        // The boundary that starts the area entered, or ends it going back.
        const int i = e->Wsteczny ? e->Punkt % n : e->Punkt - 1;
        nasze.push_back({e->Moment, granice[std::size_t(i)]});
        EXPECT_EQ(e->Wsteczny, Wzorzec(planeta, e->Moment).Predkosc < 0.0);
      }
      for (int i = 0; i < n; ++i)
        for (double t : PrzejsciaWzorca(s, granice[std::size_t(i)]))
          wzorcowe.push_back({t, granice[std::size_t(i)]});
      Sparuj(s, nasze, wzorcowe, r == TRodzajZdarzenia::Znak ? "znak" : "dom", wynik);
    };
    std::vector<double> znaki;
    for (int i = 0; i < 12; ++i)
      znaki.push_back(30.0 * i);
    wejscia(TRodzajZdarzenia::Znak, znaki);
    if (!z.Domy.empty())
      wejscia(TRodzajZdarzenia::Dom, z.Domy);
    // Stations.
    const auto postoje = ile(TRodzajZdarzenia::Postoj);
    const auto wzorcowe = PostojeWzorca(s);
    EXPECT_EQ(postoje.size(), wzorcowe.size()) << "postoje, planeta " << planeta;
    for (std::size_t i = 0; i < std::min(postoje.size(), wzorcowe.size()); ++i) {
      const double a = Przyspieszenie(planeta, wzorcowe[i]);
      const double dv = 2 * std::numbers::pi * Eps(planeta) / OkresBledu(planeta);
      const double granica = dv / std::fabs(a) + Sekunda;
      const double roznica = std::fabs(postoje[i]->Moment - wzorcowe[i]);
      EXPECT_LE(roznica, granica) << "postój, planeta " << planeta << ", MJD " << wzorcowe[i];
      EXPECT_EQ(postoje[i]->Wsteczny, a < 0.0) << "postój, planeta " << planeta;
      ++wynik.Postojow;
      if (roznica * 86400 > wynik.MaksRoznicaPostoju) {
        wynik.MaksRoznicaPostoju = roznica * 86400;
        wynik.GranicaPostoju = granica * 86400;
      }
    }
  }
  return wynik;
}

void Wypisz(const char* opis, const TPorownanie& w) {
  std::printf("%s:\n", opis);
  for (const auto& [planeta, z] : w.Planety)
    std::printf("  planeta %2d: %3d zdarzeń, najwyżej %7.1f s od wzorca, %4.0f%% granicy "
                "(tam %.0f s)\n",
                planeta, z.Zdarzen, z.MaksRoznica, 100 * z.MaksUdzial, z.MaksGranica);
  if (w.Postojow)
    std::printf("  postoje: %d, najwyżej %.0f s od wzorca (granica tam %.0f s)\n", w.Postojow,
                w.MaksRoznicaPostoju, w.GranicaPostoju);
}

} // namespace

TEST(TranzytyWzorzec, ZdarzeniaZgodneZNiezaleznaEfemeryda) {
  const TPrzypadek przypadki[] = {
      // A full year: every body but the Moon, stations of all of them
      // (Mercury's three loops, the outer planets' turns), sign and house
      // ingresses.
      {"Kraków 1980, rok 2027", Krakow1980, {2027, 1, 1}, {2027, 12, 31}, PlanetyTranzytowDomyslne},
      // The Moon: two months of its aspects, signs and houses.
      {"Kraków 1980, Księżyc I–II 2027", Krakow1980, {2027, 1, 1}, {2027, 2, 28}, {2}},
      // The retrograde loops of 1999–2000 (Saturn and Jupiter in Taurus,
      // Pluto at the end of Scorpio).
      {"Gdańsk 1957, 1999–2000", Gdansk1957, {1999, 3, 1}, {2000, 8, 31}, {5, 6, 7, 8, 9, 10}},
      // No birth time: no houses, no angles.
      {"bez godziny 1993, 2041", BezGodziny1993, {2041, 1, 1}, {2041, 12, 31}, {1, 3, 4, 7, 8}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    const TPorownanie w = Porownaj(p);
    Wypisz(p.Opis, w);
    EXPECT_EQ(w.Postojow > 0, p.Planety != std::vector<int>{2}); // the Moon never stands still
  }
}

// A year ahead of a person whose natal Sun (24° Aries) lies in Saturn's
// retrograde loop of 2027–28 (21°–28° Aries): the calendar lists the three
// passes of the loop, direct, retrograde and direct again, each where the
// reference has it; the loop is wider than the orb, so each pass has its own
// stay in it.
TEST(TranzytyWzorzec, TrzyPrzejsciaSaturnaWPetli) {
  const TPrzypadek p{
      "Warszawa 1962, IV 2027 – III 2028", Warszawa1962, {2027, 4, 1}, {2028, 3, 31}, {7}};
  std::vector<TZdarzenie> zdarzenia;
  const TPorownanie w = Porownaj(p, &zdarzenia);
  Wypisz(p.Opis, w);
  std::vector<const TZdarzenie*> slonce;
  for (const TZdarzenie& e : zdarzenia)
    if (e.Rodzaj == TRodzajZdarzenia::Aspekt && e.Punkt == 1 && e.Kat == 0.0)
      slonce.push_back(&e);
  ASSERT_EQ(slonce.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const TZdarzenie& e = *slonce[std::size_t(i)];
    EXPECT_EQ(e.Przejscie, i + 1);
    EXPECT_EQ(e.LiczbaPrzejsc, 3);
    EXPECT_EQ(e.Wsteczny, i == 1);
    if (i > 0) {
      EXPECT_GT(e.Wejscie, slonce[std::size_t(i - 1)]->Wyjscie);
    }
  }
}
