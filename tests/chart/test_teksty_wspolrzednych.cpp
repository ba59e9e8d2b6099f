/*
 * Checks the text forms of coordinates and times. Longitudes and latitudes are given in whole
 * arcminutes, a clock time is turned to GMT by an offset in minutes, the offset is shown as text,
 * and decimal degrees are split into degrees, minutes and seconds. Each table case reports its
 * input on failure.
 */
#include "teksty_wspolrzednych.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using namespace wykres;

TEST(TekstyWspolrzednych, DlugoscISzerokosc) {
  struct {
    bool dlugosc;
    std::int32_t wartosc;
    const char* oczekiwany;
  } przypadki[] = {
      {true, -21 * 60, "21° 00' E"},
      {true, 1, "0° 01' W"},
      {true, 0, "0° 00'"},
      {true, 10800, "180° 00' W"},
      {false, 52 * 60 + 14, "52° 14' N"},
      {false, -61, "1° 01' S"},
      {false, 0, "0° 00'"},
      {false, std::numeric_limits<std::int32_t>::min(), "35791394° 08' S"},
  };
  // Values are arcminutes, with negative longitude east and negative latitude south. The int32
  // minimum expects its full magnitude: 2147483648 = 35791394·60 + 8.
  for (const auto& p : przypadki) {
    const std::string tekst = p.dlugosc ? TekstDlugosci(p.wartosc) : TekstSzerokosci(p.wartosc);
    EXPECT_EQ(tekst, p.oczekiwany) << p.wartosc;
  }
}

TEST(TekstyWspolrzednych, CzasGMT) {
  struct {
    std::int32_t przes;
    int godzina, minuta;
    const char* oczekiwany;
  } przypadki[] = {
      // A GMT time on another day than the clock's says which.
      {60, 0, 30, "23:30 GMT poprzedniego dnia"},
      {-60, 23, 0, "00:00 GMT następnego dnia"},
      {0, 0, 0, "00:00 GMT"},
      {120, 14, 25, "12:25 GMT"},
      {-330, 20, 0, "01:30 GMT następnego dnia"},
      {780, 5, 0, "16:00 GMT poprzedniego dnia"},
      {120, 2, 0, "00:00 GMT"},
      {60, 0, 59, "23:59 GMT poprzedniego dnia"},
  };
  // GMT is the clock time minus the offset. With offset 60, 00:30 becomes 23:30 the previous day;
  // with offset -330, 20:00 becomes 01:30 the next day.
  for (const auto& p : przypadki) {
    const auto dc = obliczenia::ZakodujDateCzas({2001, 7, 15}, {p.godzina, p.minuta});
    EXPECT_EQ(TekstCzasuGMT(p.przes, dc), p.oczekiwany) << p.przes;
  }
  // The date part is ignored, also before the epoch.
  EXPECT_EQ(TekstCzasuGMT(60, obliczenia::ZakodujDateCzas({1850, 1, 1}, {0, 30})),
            "23:30 GMT poprzedniego dnia");
}

TEST(TekstyWspolrzednych, PrzesuniecieGMT) {
  struct {
    std::int32_t przes;
    const char* oczekiwany;
  } przypadki[] = {{60, "+1:00"}, {-330, "-5:30"}, {0, "0:00"}, {345, "+5:45"}, {-5, "-0:05"}};
  // Every non-zero offset has a sign, even under an hour: -5 gives -0:05.
  for (const auto& p : przypadki)
    EXPECT_EQ(TekstPrzesGMT(p.przes), p.oczekiwany) << p.przes;
}

TEST(TekstyWspolrzednych, RozbijStopnieObcina) {
  struct {
    double x;
    TStopnieMinutySekundy oczekiwany;
  } przypadki[] = {
      {30.0 - 1e-5, {29, 59, 59}},   {10.5, {10, 30, 0}},  {0.0, {0, 0, 0}},
      {359.99999999, {359, 59, 59}}, {12.25, {12, 15, 0}}, {1.0 / 3600.0 * 3.5, {0, 0, 3}},
  };
  // Parts are truncated, not rounded: 30 − 1e-5 gives 29° 59' 59", not 30° 00' 00".
  for (const auto& p : przypadki)
    EXPECT_EQ(RozbijStopnie(p.x), p.oczekiwany) << p.x;
  // Seconds and minutes never reach 60 on a sweep of awkward fractions.
  for (int i = 0; i < 100000; ++i) {
    const auto w = RozbijStopnie(i * 0.0036001);
    ASSERT_GE(w.Minuty, 0);
    ASSERT_LT(w.Minuty, 60);
    ASSERT_GE(w.Sekundy, 0);
    ASSERT_LT(w.Sekundy, 60);
  }
}
