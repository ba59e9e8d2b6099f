// The void-of-course Moon: the rule on constructed moments, and a month of
// the engine's sky against a scan of every minute (the Moon void whenever no
// aspect is left before its next ingress).
#include "czas.h"
#include "czas_szeregow.h"
#include "efemeryda.h"
#include "pusty_bieg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace efemeryda;

namespace {

constexpr double Sekunda = 1.0 / 86400.0;
constexpr double Minuta = 1.0 / 1440.0;

struct TPrzypadek {
  const char* Nazwa;
  std::vector<TAspektKsiezyca> Aspekty;
  std::vector<double> Wejscia;
  std::vector<TPustyBieg> Okresy;
};

} // namespace

TEST(PustyBieg, RegulaNaUlozonychChwilach) {
  const std::vector<TPrzypadek> przypadki = {
      {"aspekt tuż przed wejściem", {{1.0, 1, 120}, {1.9, 7, 90}}, {2.0}, {{1.9, 2.0, 7, 90}}},
      {"dwa znaki, każdy z aspektami",
       {{0.5, 3, 60}, {1.2, 4, 0}, {2.3, 5, 180}, {3.1, 6, 120}},
       {2.0, 4.5},
       {{1.2, 2.0, 4, 0}, {3.1, 4.5, 6, 120}}},
      {"cały znak bez aspektu: jeden okres przez dwa znaki",
       {{1.2, 8, 90}, {4.5, 9, 60}},
       {2.0, 4.0, 6.0},
       {{1.2, 4.0, 8, 90}, {4.5, 6.0, 9, 60}}},
      {"aspekt dokładnie w chwili wejścia: przed nim bez pustego biegu",
       {{1.2, 1, 0}, {2.0, 10, 180}, {3.0, 3, 90}},
       {2.0, 4.0},
       {{3.0, 4.0, 3, 90}}},
      {"aspekt w chwili wejścia, potem cały znak bez aspektu",
       {{2.0, 10, 180}},
       {2.0, 4.0},
       {{2.0, 4.0, 10, 180}}},
      {"aspekt pół sekundy po wejściu liczy się jako w chwili wejścia",
       {{1.2, 1, 0}, {2.0 + 0.5 * Sekunda, 5, 60}},
       {2.0},
       {}},
      {"aspekt półtorej sekundy przed wejściem",
       {{2.0 - 1.5 * Sekunda, 5, 60}},
       {2.0},
       {{2.0 - 1.5 * Sekunda, 2.0, 5, 60}}},
      {"wejście przed pierwszym aspektem nie otwiera okresu",
       {{3.0, 6, 120}},
       {2.0, 4.0},
       {{3.0, 4.0, 6, 120}}},
      {"bez wejścia nie ma okresu", {{1.0, 1, 0}}, {}, {}},
  };
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.Nazwa);
    const std::vector<TPustyBieg> okresy = OkresyPustegoBiegu(p.Aspekty, p.Wejscia);
    ASSERT_EQ(okresy.size(), p.Okresy.size());
    for (std::size_t i = 0; i < okresy.size(); ++i) {
      EXPECT_DOUBLE_EQ(okresy[i].Od, p.Okresy[i].Od);
      EXPECT_DOUBLE_EQ(okresy[i].Do, p.Okresy[i].Do);
      EXPECT_EQ(okresy[i].Planeta, p.Okresy[i].Planeta);
      EXPECT_EQ(okresy[i].Kat, p.Okresy[i].Kat);
    }
  }
}

namespace {

double Dlug(int cialo, double mjdUT) {
  return obliczenia::RuchDlugosci(cialo, CzasSzeregow(mjdUT, true)).Dlug;
}

struct TAspektMinuty {
  std::size_t Minuta; // the first minute after the exact moment
  int Planeta, Kat;
};

} // namespace

TEST(PustyBieg, MiesiacJakPrzegladCoMinute) {
  // March 2027, scanned from a week before to a week after: every minute the
  // Moon's distance ahead of each body and its sign.
  const double od = obliczenia::ObliczMJD(1, 3, 2027, 0.0);
  const double doM = obliczenia::ObliczMJD(1, 4, 2027, 0.0);
  const double start = od - 7.0;
  const std::size_t n = static_cast<std::size_t>(std::lround((doM - start + 7.0) / Minuta));
  const auto chwila = [&](std::size_t i) { return start + static_cast<double>(i) * Minuta; };
  std::vector<TAspektMinuty> aspekty;
  std::vector<std::size_t> wejscia;
  std::vector<double> poprzednie(11);
  int poprzedniZnak = 0;
  for (std::size_t i = 0; i <= n; ++i) {
    const double t = chwila(i), ksiezyc = Dlug(2, t);
    const int znak = static_cast<int>(ksiezyc / 30.0);
    if (i > 0 && znak != poprzedniZnak)
      wejscia.push_back(i);
    poprzedniZnak = znak;
    for (int cialo : {1, 3, 4, 5, 6, 7, 8, 9, 10}) {
      const double odstep = ksiezyc - Dlug(cialo, t);
      if (i > 0)
        for (int kat : {0, 60, 90, 120, 180, 240, 270, 300})
          if (std::remainder(poprzednie[cialo] - kat, 360.0) < 0.0 &&
              std::remainder(odstep - kat, 360.0) >= 0.0)
            aspekty.push_back({i, cialo, kat <= 180 ? kat : 360 - kat});
      poprzednie[cialo] = odstep;
    }
  }
  // Void at a minute when no aspect falls between it and the next ingress.
  std::vector<bool> pusty(n + 1, false);
  {
    std::size_t a = aspekty.size(), w = wejscia.size();
    bool aspektPrzedWejsciem = true; // after the last ingress scanned: unknown, not void
    for (std::size_t i = n + 1; i-- > 0;) {
      while (w > 0 && wejscia[w - 1] > i) {
        --w;
        aspektPrzedWejsciem = false;
      }
      while (a > 0 && aspekty[a - 1].Minuta > i) {
        --a;
        // An aspect counts for the sign it falls in: before the ingress above.
        if (w == wejscia.size() || aspekty[a].Minuta <= wejscia[w])
          aspektPrzedWejsciem = true;
      }
      pusty[i] = !aspektPrzedWejsciem;
    }
  }
  std::vector<std::pair<std::size_t, std::size_t>> wzor; // first void minute, the ingress minute
  for (std::size_t i = 1; i <= n; ++i)
    if (pusty[i] && !pusty[i - 1]) {
      std::size_t k = i;
      while (k <= n && pusty[k])
        ++k;
      if (chwila(i) > od && chwila(i) <= doM)
        wzor.push_back({i, k});
    }

  // Every aspect of the month, each within the minute it falls in.
  std::vector<TAspektMinuty> wzorAspektow;
  for (const TAspektMinuty& a : aspekty)
    if (chwila(a.Minuta) > od && chwila(a.Minuta) <= doM)
      wzorAspektow.push_back(a);
  const std::vector<TAspektKsiezyca> znalezione = AspektyKsiezyca(od, doM, true);
  ASSERT_EQ(znalezione.size(), wzorAspektow.size());
  for (const TAspektKsiezyca& a : znalezione) {
    const auto minuta = static_cast<std::size_t>(std::ceil((a.Moment - start) / Minuta));
    EXPECT_TRUE(std::any_of(wzorAspektow.begin(), wzorAspektow.end(),
                            [&](const TAspektMinuty& w) {
                              return w.Minuta == minuta && w.Planeta == a.Planeta && w.Kat == a.Kat;
                            }))
        << a.Moment << " " << a.Planeta << " " << a.Kat;
  }

  const std::vector<TPustyBieg> okresy = PustyBiegKsiezyca(od, doM, true);
  ASSERT_GT(okresy.size(), 10u);
  ASSERT_EQ(okresy.size(), wzor.size());
  for (std::size_t i = 0; i < okresy.size(); ++i) {
    const auto [poczatek, koniec] = wzor[i];
    EXPECT_GT(okresy[i].Od, chwila(poczatek) - Minuta - Sekunda) << i;
    EXPECT_LE(okresy[i].Od, chwila(poczatek) + Sekunda) << i;
    EXPECT_GT(okresy[i].Do, chwila(koniec) - Minuta - Sekunda) << i;
    EXPECT_LE(okresy[i].Do, chwila(koniec) + Sekunda) << i;
    // The body and the aspect of the last aspect.
    const auto ostatni = std::find_if(aspekty.begin(), aspekty.end(), [&](const TAspektMinuty& a) {
      return a.Minuta == poczatek && a.Planeta == okresy[i].Planeta;
    });
    ASSERT_NE(ostatni, aspekty.end()) << i;
    EXPECT_EQ(ostatni->Kat, okresy[i].Kat) << i;
  }
}
