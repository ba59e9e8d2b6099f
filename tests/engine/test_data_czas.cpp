/*
 * Checks the calendar day count from the 30 December 1899 epoch and its inverse, the Gregorian
 * leap and 1582 reform rules, the encoded date-time value with its millisecond and weekday forms,
 * and the conversion of an MJD instant to a clock offset from UT and back.
 */
#include "chwila_daty_czasu.h"
#include "data_czas.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace obliczenia;

TEST(DataCzas, ZnaneDniOdEpoki) {
  struct {
    // Days from the epoch, which can be negative; the same pairs also check DataZDni in the
    // reverse direction.
    TDataKalendarzowa data;
    std::int64_t dni;
  } przypadki[] = {
      {{1899, 12, 30}, 0},     {{1899, 12, 29}, -1},     {{1900, 1, 1}, 2},
      {{1900, 3, 1}, 61},      {{2000, 1, 1}, 36526},    {{1582, 10, 15}, -115858},
      {{1000, 1, 1}, -328716}, {{3000, 12, 31}, 402133},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(DniOdEpoki(p.data), p.dni) << p.data.Rok << "-" << p.data.Miesiac;
    EXPECT_EQ(DataZDni(p.dni), p.data) << p.dni;
  }
}

TEST(DataCzas, RokPrzestepnyGregorianski) {
  EXPECT_FALSE(CzyRokPrzestepny(1900));
  EXPECT_TRUE(CzyRokPrzestepny(2000));
  EXPECT_TRUE(CzyRokPrzestepny(2024));
  EXPECT_FALSE(CzyPoprawnaData(1900, 2, 29));
  EXPECT_TRUE(CzyPoprawnaData(2000, 2, 29));
  EXPECT_FALSE(CzyPoprawnaData(2023, 4, 31));
}

// The days the calendar reform skipped never were; the days around them were.
TEST(DataCzas, DniPominieteWReformie) {
  for (int dzien = 1; dzien <= 31; ++dzien) {
    const bool pominiety = dzien >= 5 && dzien <= 14;
    EXPECT_EQ(CzyPoprawnaData(1582, 10, dzien), !pominiety) << dzien;
    EXPECT_EQ(CzyDzienPominietyWReformie(1582, 10, dzien), pominiety) << dzien;
    EXPECT_TRUE(CzyPoprawnaData(1583, 10, dzien)) << dzien;
    EXPECT_TRUE(CzyPoprawnaData(1582, 9, std::min(dzien, 30))) << dzien;
  }
}

TEST(DataCzas, PrzedEpokaUlamekLiczyOdPolnocy) {
  // Day -1 plus six hours encodes as -1.25, not -0.75: before the epoch the fraction carries the
  // sign of the day, yet it still decodes as 06:00.
  const auto dc = ZakodujDateCzas({1899, 12, 29}, {6, 0});
  EXPECT_DOUBLE_EQ(dc.Wartosc, -1.25);
  EXPECT_EQ(RozkodujDate(dc), (TDataKalendarzowa{1899, 12, 29}));
  EXPECT_EQ(RozkodujCzas(dc), (TCzasZegarowy{6, 0, 0, 0}));
}

TEST(DataCzas, ObiegTamIZPowrotemCoMinuteWieluDat) {
  // Steps of 997 days span the years 1000 to 3000, and the minutes include both ends of the day,
  // so the round trip meets each edge.
  for (std::int64_t dni = -328716; dni <= 402133; dni += 997) {
    for (int minuty : {0, 1, 59, 720, 1439}) {
      const auto data = DataZDni(dni);
      const TCzasZegarowy czas{minuty / 60, minuty % 60};
      const auto dc = ZakodujDateCzas(data, czas);
      ASSERT_EQ(RozkodujDate(dc), data) << dni;
      ASSERT_EQ(RozkodujCzas(dc), czas) << dni << " " << minuty;
    }
  }
}

TEST(DataCzas, MilisekundyIDzienTygodnia) {
  const auto a = ZakodujDateCzas({2004, 3, 28}, {2, 30});
  EXPECT_EQ(DataCzasZMilisekund(MilisekundyOdEpoki(a)), a);
  // The fourth clock field is milliseconds, so one millisecond after the epoch gives 1.
  EXPECT_EQ(MilisekundyOdEpoki(ZakodujDateCzas({1899, 12, 30}, {0, 0, 0, 1})), 1);
  // The weekday counts Monday as 1, so Friday is 5.
  EXPECT_EQ(DzienTygodnia({2026, 12, 11}), 5); // a Friday
  EXPECT_EQ(DzienTygodnia({1900, 1, 1}), 1);   // a Monday
}

// An instant (MJD UT) on a clock east or west of UT and back, to the second,
// on either side of the date-time value's zero (its days before it count
// down while the clock time still counts up from midnight).
TEST(DataCzas, ChwilaMjdNaZegarze) {
  struct {
    double Mjd;
    std::int32_t Przes;
    TDataKalendarzowa Data;
    TCzasZegarowy Czas;
  } przypadki[] = {
      {15018.0, 0, {1899, 12, 30}, {0, 0, 0}},
      {15017.75, 0, {1899, 12, 29}, {18, 0, 0}},
      {15018.25, -480, {1899, 12, 29}, {22, 0, 0}},
      {58256.9375, 120, {2018, 5, 19}, {0, 30, 0}},
      {51544.5 + 1.0 / 86400.0 * 0.6, 60, {2000, 1, 1}, {13, 0, 1}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.Mjd);
    // The clock reads UT plus Przes minutes. For example, 15018.25 is 06:00 on 30 December 1899,
    // and with -480 it becomes 22:00 on the 29th; 0.6 s past noon rounds up to the second.
    const TDataCzas dc = DataCzasZMjd(p.Mjd, p.Przes);
    EXPECT_EQ(RozkodujDate(dc), p.Data);
    EXPECT_EQ(RozkodujCzas(dc), p.Czas);
    EXPECT_NEAR(MjdZDatyCzasu(dc, p.Przes), p.Mjd, 0.5 / 86400.0);
  }
}
