#include "efemeryda_silnika.h"
#include "przebieg_ciala.h"
#include "zdarzenia_tranzytow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace prognozy;

namespace {

constexpr double Pi = 3.14159265358979323846;

// A body that moves on average w degrees a day and swings A degrees to and fro
// with angular frequency n (radians a day): retrograde whenever A n > w.
struct TPetla {
  double L0, W, A, N;
  TStanRuchu operator()(double t) const {
    double l = std::fmod(L0 + W * t + A * std::sin(N * t), 360.0);
    if (l < 0.0) {
      l += 360.0;
    }
    return {l, W + A * N * std::cos(N * t)};
  }
};

// Crossings of cel found by looking at every minute: the minutes between
// which the longitude passes cel.
std::vector<double> PrzejsciaCoMinute(const TPetla& ruch, double cel, double od, double doM) {
  std::vector<double> wynik;
  constexpr double minuta = 1.0 / 1440.0;
  double poprzednia = RoznicaKatow(ruch(od).Dlug, cel);
  for (double t = od + minuta; t <= doM; t += minuta) {
    const double d = RoznicaKatow(ruch(t).Dlug, cel);
    if ((d >= 0.0) != (poprzednia >= 0.0) && std::fabs(d - poprzednia) < 90.0) {
      wynik.push_back(t);
    }
    poprzednia = d;
  }
  return wynik;
}

} // namespace

TEST(PrzebiegCiala, NiczegoNieGubiINieDodajeWobecPrzegladuCoMinute) {
  const TPetla ruchy[] = {
      {10.0, 0.03, 3.0, 2.0 * Pi / 365.25}, // an outer planet's yearly loop
      {200.0, 1.2, 20.0, 2.0 * Pi / 116.0}, // Mercury-like: fast, with short loops
      {359.5, 13.2, 5.0, 2.0 * Pi / 27.5},  // the Moon: fast, never retrograde
      {0.25, 0.5, 0.0, 0.0},                // steady motion through 0°
  };
  const double cele[] = {0.0, 12.5, 201.0, 359.99};
  for (const TPetla& r : ruchy) {
    const TPrzebieg p = ZbudujPrzebieg(r, 0.0, 400.0, 1.0);
    for (double cel : cele) {
      const std::vector<double> wzor = PrzejsciaCoMinute(r, cel, 0.0, 400.0);
      const std::vector<double> znalezione = Przejscia(p, cel, 0.0, 400.0);
      ASSERT_EQ(znalezione.size(), wzor.size()) << "w=" << r.W << " cel=" << cel;
      for (std::size_t i = 0; i < wzor.size(); ++i) {
        // Inside the minute the scan saw the sign change in, and exact there.
        EXPECT_LE(znalezione[i], wzor[i]);
        EXPECT_GE(znalezione[i], wzor[i] - 1.0 / 1440.0);
        EXPECT_LT(std::fabs(RoznicaKatow(r(znalezione[i]).Dlug, cel)),
                  std::fabs(r(znalezione[i]).Predkosc) * Sekunda);
      }
    }
  }
}

TEST(PrzebiegCiala, PostojeTamGdzieRuchSieOdwraca) {
  const TPetla r{10.0, 0.03, 3.0, 2.0 * Pi / 365.25};
  const TPrzebieg p = ZbudujPrzebieg(r, 0.0, 800.0, 2.0);
  // w + A n cos(n t) = 0: cos(n t) = -w / (A n), twice a year.
  const double c = std::acos(-r.W / (r.A * r.N));
  std::vector<double> oczekiwane;
  for (int k = 0; k < 3; ++k) {
    for (double faza : {c, 2.0 * Pi - c}) {
      const double t = (faza + 2.0 * Pi * k) / r.N;
      if (t < 800.0) {
        oczekiwane.push_back(t);
      }
    }
  }
  ASSERT_EQ(p.Postoje.size(), oczekiwane.size());
  for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
    EXPECT_NEAR(p.Postoje[i].Moment, oczekiwane[i], Sekunda);
    EXPECT_EQ(p.Postoje[i].WTyl, i % 2 == 0);
  }
}

TEST(ZdarzeniaTranzytow, PetlaDajeTrzyPrzejsciaWJednymOrbie) {
  const TPetla r{0.0, 0.03, 3.0, 2.0 * Pi / 365.25};
  // The middle of the retrograde stretch: passed forwards, backwards, forwards.
  const double cel = r(Pi / r.N).Dlug;
  TZapytanieTranzytow z;
  z.Od = 0.0;
  z.Do = 400.0;
  z.Planety = {7};
  z.Punkty = {{1, cel}};
  z.Aspekty = {{0, 0.0, 2.0}};
  z.Znaki = false;
  z.Postoje = false;
  const auto zdarzenia = SzukajZdarzen(z, [&](int, double t) { return r(t); });
  ASSERT_EQ(zdarzenia.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const TZdarzenie& e = zdarzenia[i];
    EXPECT_EQ(e.Przejscie, i + 1);
    EXPECT_EQ(e.LiczbaPrzejsc, 3);
    EXPECT_EQ(e.Wsteczny, i == 1);
    EXPECT_EQ(e.Wejscie, zdarzenia[0].Wejscie);
    EXPECT_EQ(e.Wyjscie, zdarzenia[0].Wyjscie);
    EXPECT_LT(e.Wejscie, e.Moment);
    EXPECT_GT(e.Wyjscie, e.Moment);
  }
  // The orb is entered and left at 2° from exact.
  EXPECT_NEAR(std::fabs(RoznicaKatow(r(zdarzenia[0].Wejscie).Dlug, cel)), 2.0, 1e-6);
  EXPECT_NEAR(std::fabs(RoznicaKatow(r(zdarzenia[0].Wyjscie).Dlug, cel)), 2.0, 1e-6);

  // An orb narrower than the loop: each pass its own stay, still passes 1, 2
  // and 3 of one loop; with the period ending before the third, the second
  // still counts it.
  z.Aspekty = {{0, 0.0, 0.1}};
  const auto waskie = SzukajZdarzen(z, [&](int, double t) { return r(t); });
  ASSERT_EQ(waskie.size(), 3u);
  for (std::size_t i = 0; i < waskie.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(waskie[i].Przejscie, int(i) + 1);
    EXPECT_EQ(waskie[i].LiczbaPrzejsc, 3);
    EXPECT_EQ(waskie[i].Wsteczny, i == 1);
    if (i > 0) {
      EXPECT_GT(waskie[i].Wejscie, waskie[i - 1].Wyjscie);
    }
  }
  z.Do = 0.5 * (waskie[1].Moment + waskie[2].Moment);
  const auto przyciete = SzukajZdarzen(z, [&](int, double t) { return r(t); });
  ASSERT_EQ(przyciete.size(), 2u);
  EXPECT_EQ(przyciete[1].Przejscie, 2);
  EXPECT_EQ(przyciete[1].LiczbaPrzejsc, 3);
}

TEST(ZdarzeniaTranzytow, ZdarzenieNaKrancuOkresuRazINaZewnatrzNigdy) {
  // 1° a day from 0°: the sign boundary 30° is crossed at day 30.
  const TPetla r{0.0, 1.0, 0.0, 0.0};
  TZapytanieTranzytow z;
  z.Planety = {1};
  z.Postoje = false;
  const struct {
    double Od, Do;
    std::size_t Liczba;
  } przypadki[] = {{30.0, 40.0, 1}, {20.0, 30.0, 1}, {30.0, 30.0, 1}, {30.0001, 59.0, 0}};
  for (const auto& p : przypadki) {
    z.Od = p.Od;
    z.Do = p.Do;
    const auto zdarzenia = SzukajZdarzen(z, [&](int, double t) { return r(t); });
    ASSERT_EQ(zdarzenia.size(), p.Liczba) << p.Od << ".." << p.Do;
    if (p.Liczba == 1) {
      EXPECT_EQ(zdarzenia[0].Rodzaj, TRodzajZdarzenia::Znak);
      EXPECT_EQ(zdarzenia[0].Punkt, 2);
      EXPECT_NEAR(zdarzenia[0].Moment, 30.0, Sekunda);
    }
  }
}

TEST(ZdarzeniaTranzytow, WejsciaDoDomowWObieStrony) {
  const TPetla r{0.0, 0.03, 3.0, 2.0 * Pi / 365.25};
  TZapytanieTranzytow z;
  z.Od = 0.0;
  z.Do = 365.25;
  z.Planety = {7};
  z.Znaki = false;
  z.Postoje = false;
  // The 1st cusp in the middle of the retrograde stretch; the others out of reach.
  const double asc = r(Pi / r.N).Dlug;
  z.Domy = {asc, 35, 65, 95, 125, 155, 185, 215, 245, 275, 305, 335};
  const auto zdarzenia = SzukajZdarzen(z, [&](int, double t) { return r(t); });
  ASSERT_EQ(zdarzenia.size(), 3u);
  const int domy[] = {1, 12, 1};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(zdarzenia[i].Punkt, domy[i]);
    EXPECT_EQ(zdarzenia[i].Wsteczny, i == 1);
  }
}

TEST(ZdarzeniaTranzytow, DlugiPobytWOrbieSzukanyDalejNizOkres) {
  // A slow body with a wide orb: years in the orb around a one-day period.
  const TPetla r{0.0, 0.004, 1.0, 2.0 * Pi / 366.0};
  const double cel = r(3000.0).Dlug;
  TZapytanieTranzytow z;
  z.Od = 2999.5;
  z.Do = 3000.5;
  z.Planety = {10};
  z.Punkty = {{1, cel}};
  z.Aspekty = {{0, 0.0, 12.0}};
  z.Znaki = false;
  z.Postoje = false;
  const auto zdarzenia = SzukajZdarzen(z, [&](int, double t) { return r(t); });
  ASSERT_EQ(zdarzenia.size(), 1u);
  EXPECT_LT(zdarzenia[0].Wejscie, 3000.0 - 2000.0);
  EXPECT_GT(zdarzenia[0].Wyjscie, 3000.0 + 2000.0);
  EXPECT_NEAR(std::fabs(RoznicaKatow(r(zdarzenia[0].Wejscie).Dlug, cel)), 12.0, 1e-6);
  EXPECT_NEAR(std::fabs(RoznicaKatow(r(zdarzenia[0].Wyjscie).Dlug, cel)), 12.0, 1e-6);
}

// The progress of a long search: many small steps, never back, up to 1, the
// planets weighed by their work; a cancel stops it at the next step.
TEST(ZdarzeniaTranzytow, PostepDrobnymiKrokamiIPrzerwanie) {
  const TPetla r{0.0, 1.0, 0.0, 0.0};
  TZapytanieTranzytow z;
  z.Od = 0.0;
  z.Do = 3650.0;
  z.Planety = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  for (int i = 0; i < 13; ++i)
    z.Punkty.push_back({i + 1, 27.7 * i});
  z.Aspekty = AspektyTranzytowDomyslne();
  const auto efemeryda = [&](int, double t) { return r(t); };
  std::vector<double> udzialy;
  const auto zdarzenia = SzukajZdarzen(z, efemeryda, [&](double u) {
    udzialy.push_back(u);
    return true;
  });
  EXPECT_FALSE(zdarzenia.empty());
  ASSERT_GE(udzialy.size(), 10u * 13u * 5u);
  EXPECT_EQ(udzialy.back(), 1.0);
  double koszt = 0.0, najwiekszyKrok = 0.0;
  for (int p : z.Planety)
    koszt += KosztPlanety(p);
  for (int p : z.Planety)
    najwiekszyKrok = std::max(najwiekszyKrok, KosztPlanety(p) / koszt / (13.0 * 5.0));
  for (std::size_t i = 1; i < udzialy.size(); ++i) {
    EXPECT_GE(udzialy[i], udzialy[i - 1]);
    EXPECT_LE(udzialy[i] - udzialy[i - 1], najwiekszyKrok + 1e-12) << i;
  }

  int wywolan = 0;
  EXPECT_TRUE(SzukajZdarzen(z, efemeryda, [&](double) { return ++wywolan < 100; }).empty());
  EXPECT_EQ(wywolan, 100);
}

// Over years the crossings are searched a few hundred stretches at a time:
// nothing is lost or doubled at the seams of those searches, and a stream
// started midway gives the whole track's crossings from there on.
TEST(PrzebiegCiala, StrumienPrzejscPoKawalkachJakCalyTor) {
  const TPetla ruchy[] = {
      {200.0, 1.2, 20.0, 2.0 * Pi / 116.0}, // Mercury-like loops
      {359.5, 13.2, 5.0, 2.0 * Pi / 27.5},  // the Moon
  };
  for (const TPetla& r : ruchy) {
    const TPrzebieg p = ZbudujPrzebieg(r, 0.0, 2000.0, 1.0);
    for (double cel : {12.5, 201.0}) {
      SCOPED_TRACE(cel);
      const std::vector<double> wzor = PrzejsciaCoMinute(r, cel, 0.0, 2000.0);
      const std::vector<double> calosc = Przejscia(p, cel, 0.0, 2000.0);
      ASSERT_EQ(calosc.size(), wzor.size()) << "w=" << r.W;
      for (std::size_t i = 0; i < wzor.size(); ++i)
        ASSERT_NEAR(calosc[i], wzor[i], 1.0 / 1440.0);
      for (double odMomentu : {700.3, 1500.0}) {
        TStrumienPrzejsc s(p, cel, 0.0, 2000.0, OdcinekMomentu(p, odMomentu));
        std::vector<double> dalej;
        for (double m; s.Nastepne(m);)
          dalej.push_back(m);
        ASSERT_GE(dalej.size(), 2u);
        const auto od = std::find(calosc.begin(), calosc.end(), dalej[1]);
        ASSERT_NE(od, calosc.end());
        EXPECT_EQ(std::vector<double>(od, calosc.end()),
                  std::vector<double>(dalej.begin() + 1, dalej.end()));
      }
    }
  }
}

// A century's events are handed over while the search is still young, by
// moment; events of one moment in the order of the targets (a planet's aspect
// before its house ingress, a planet before the next one); the receiver can
// stop the search.
TEST(ZdarzeniaTranzytow, ZdarzeniaPodawaneWTrakcieSzukaniaWedlugChwili) {
  const TPetla r{0.25, 0.5, 0.0, 0.0};
  TZapytanieTranzytow z;
  z.Od = 0.0;
  z.Do = 36525.0;
  z.Planety = {3, 4}; // one track for both: the same moments
  z.Punkty = {{13, 100.0}, {1, 250.0}};
  z.Aspekty = AspektyTranzytowDomyslne();
  for (int d = 0; d < 12; ++d)
    z.Domy.push_back(100.0 + 30.0 * d);
  const auto efemeryda = [&](int, double t) { return r(t); };
  double postep = 0.0, postepPrzyPierwszym = -1.0;
  std::vector<TZdarzenie> podane;
  ASSERT_TRUE(PrzegladajZdarzenia(
      z, efemeryda,
      [&](const TZdarzenie& e) {
        if (podane.empty())
          postepPrzyPierwszym = postep;
        podane.push_back(e);
        return true;
      },
      [&](double u) {
        postep = u;
        return true;
      }));
  EXPECT_GE(postepPrzyPierwszym, 0.0);
  EXPECT_LT(postepPrzyPierwszym, 0.2);
  EXPECT_EQ(postep, 1.0);
  EXPECT_EQ(podane, SzukajZdarzen(z, efemeryda));
  ASSERT_GT(podane.size(), 1000u);
  for (std::size_t i = 1; i < podane.size(); ++i)
    ASSERT_LE(podane[i - 1].Moment, podane[i].Moment) << i;
  // The first pass over 100°: each planet's conjunction with the Ascendant,
  // then its entry into the 1st house, at one moment.
  const auto pierwsze = std::find_if(podane.begin(), podane.end(), [](const TZdarzenie& e) {
    return e.Rodzaj == TRodzajZdarzenia::Aspekt && e.Punkt == 13 && e.Kat == 0.0;
  });
  ASSERT_LE(pierwsze + 4, podane.end());
  const std::pair<TRodzajZdarzenia, int> oczekiwane[] = {{TRodzajZdarzenia::Aspekt, 3},
                                                         {TRodzajZdarzenia::Dom, 3},
                                                         {TRodzajZdarzenia::Aspekt, 4},
                                                         {TRodzajZdarzenia::Dom, 4}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pierwsze[i].Rodzaj, oczekiwane[i].first) << i;
    EXPECT_EQ(pierwsze[i].Planeta, oczekiwane[i].second) << i;
    EXPECT_EQ(pierwsze[i].Moment, pierwsze[0].Moment) << i;
  }

  int przyjete = 0;
  EXPECT_FALSE(
      PrzegladajZdarzenia(z, efemeryda, [&](const TZdarzenie&) { return ++przyjete < 10; }));
  EXPECT_EQ(przyjete, 10);
}

// The difference of longitudes is exactly the one the library's remainder
// gives, for the unwrapped longitudes of a century of the Moon (half a million
// degrees), on whole turns, and signed zeros alike.
TEST(PrzebiegCiala, RoznicaKatowJakResztaBiblioteki) {
  const auto wzor = [](double a, double b) {
    double d = std::fmod(a - b, 360.0);
    return d <= -180.0 ? d + 360.0 : d > 180.0 ? d - 360.0 : d;
  };
  std::vector<double> katy = {
      0.0,      -0.0,      180.0, -180.0, 360.0, -360.0, 720.0, 1e-300, 359.99999999999994,
      481680.0, -481680.0, 1e15,  1e300};
  std::uint64_t x = 88172645463325252ull;
  for (int i = 0; i < 200000; ++i) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    const double u = double(x >> 11) / 9007199254740992.0;
    katy.push_back((u - 0.3) * (i % 3 == 0 ? 500000.0 : i % 3 == 1 ? 720.0 : 1e-3));
  }
  for (std::size_t i = 0; i + 1 < katy.size(); ++i)
    for (double b : {katy[i + 1], 0.0, 359.5, 123.456}) {
      const double n = RoznicaKatow(katy[i], b), w = wzor(katy[i], b);
      ASSERT_EQ(std::signbit(n), std::signbit(w)) << katy[i] << " " << b;
      ASSERT_EQ(n, w) << katy[i] << " " << b;
    }
}
