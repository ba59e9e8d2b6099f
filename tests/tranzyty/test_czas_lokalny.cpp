// Local times of the calendar: by the zone rules in force at each moment, not
// by the birth's offset.
#include "czas_lokalny.h"

#include "czas.h"

#include <gtest/gtest.h>

namespace {

using tranzyty::TStrefaMiejsca;

double Mjd(int rok, int miesiac, int dzien, int godzina, int minuta) {
  return obliczenia::ObliczMJD(dzien, miesiac, rok, godzina + minuta / 60.0);
}

struct TPrzypadek {
  const char* Opis;
  TStrefaMiejsca Strefa;
  double MjdUT;
  const char* Data;
  const char* Godzina;
  int Przes;
  bool ZReguly;
};

const TStrefaMiejsca Polska{TStrefaMiejsca::RegulyPolskie, {}, 60};
const TStrefaMiejsca PolskaUrodzonaLatem{TStrefaMiejsca::RegulyPolskie, {}, 120};
const TStrefaMiejsca NowyJork{TStrefaMiejsca::Iana, "America/New_York", -300};
const TStrefaMiejsca NieznanaIana{TStrefaMiejsca::Iana, "Nie/Istnieje", 180};
const TStrefaMiejsca Stala{TStrefaMiejsca::Stala, {}, 330};

TEST(CzasLokalny, WedlugRegulWChwiliZdarzenia) {
  const TPrzypadek przypadki[] = {
      {"zima, urodzony zimą", Polska, Mjd(2027, 1, 15, 12, 0), "15.01.2027", "13:00:00", 60, true},
      {"lato, urodzony zimą", Polska, Mjd(2027, 7, 1, 12, 0), "01.07.2027", "14:00:00", 120, true},
      {"zima, urodzony latem", PolskaUrodzonaLatem, Mjd(2027, 1, 15, 23, 30), "16.01.2027",
       "00:30:00", 60, true},
      {"minuta przed zmianą na letni", Polska, Mjd(2027, 3, 28, 0, 59), "28.03.2027", "01:59:00",
       60, true},
      {"chwila zmiany na letni", Polska, Mjd(2027, 3, 28, 1, 0), "28.03.2027", "03:00:00", 120,
       true},
      {"godzina podwójna, pierwsza", Polska, Mjd(2027, 10, 31, 0, 30), "31.10.2027", "02:30:00",
       120, true},
      {"godzina podwójna, druga", Polska, Mjd(2027, 10, 31, 1, 30), "31.10.2027", "02:30:00", 60,
       true},
      {"strefa IANA latem", NowyJork, Mjd(2027, 7, 1, 12, 0), "01.07.2027", "08:00:00", -240, true},
      {"strefa IANA zimą", NowyJork, Mjd(2027, 1, 1, 3, 0), "31.12.2026", "22:00:00", -300, true},
      {"nieznana strefa: przesunięcie urodzenia", NieznanaIana, Mjd(2027, 1, 1, 0, 0), "01.01.2027",
       "03:00:00", 180, false},
      {"kilka obszarów w 1916 r.: przesunięcie urodzenia", Polska, Mjd(1916, 7, 1, 12, 0),
       "01.07.1916", "13:00:00", 60, false},
      {"miejsce bez strefy", Stala, Mjd(2027, 6, 30, 20, 0), "01.07.2027", "01:30:00", 330, true},
  };
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    const auto c = tranzyty::CzasLokalny(p.Strefa, p.MjdUT);
    EXPECT_EQ(tranzyty::TekstDaty(c.Czas), QString::fromUtf8(p.Data));
    EXPECT_EQ(tranzyty::TekstGodziny(c.Czas, true), QString::fromUtf8(p.Godzina));
    EXPECT_EQ(c.Przes, p.Przes);
    EXPECT_EQ(c.ZReguly, p.ZReguly);
  }
}

// Every minute around both changes of 2027: local time never runs backwards
// except by the hour the clocks go back, and never shows a skipped minute.
TEST(CzasLokalny, ZmianyCzasuBezLukINakladek) {
  for (const double poczatek : {Mjd(2027, 3, 27, 23, 0), Mjd(2027, 10, 30, 23, 0)}) {
    std::int64_t poprzedni = 0;
    for (int m = 0; m <= 240; ++m) {
      const auto c = tranzyty::CzasLokalny(Polska, poczatek + m / 1440.0);
      ASSERT_TRUE(c.ZReguly);
      const std::int64_t ms = obliczenia::MilisekundyOdEpoki(c.Czas);
      if (m > 0) {
        const std::int64_t krok = ms - poprzedni;
        EXPECT_TRUE(krok == 60'000 || krok == 3'660'000 || krok == -3'540'000)
            << "minuta " << m << ", krok " << krok;
      }
      poprzedni = ms;
    }
  }
}

TEST(CzasLokalny, StrefaZapisanegoMiejsca) {
  kartoteka::TMiejsce polskie;
  polskie.Rodzaj = kartoteka::RodzajPolski;
  kartoteka::TMiejsce zagraniczne;
  zagraniczne.Rodzaj = kartoteka::RodzajZagraniczny;
  zagraniczne.Strefa = "Europe/London";
  kartoteka::TMiejsce bezStrefy;
  bezStrefy.Rodzaj = kartoteka::RodzajZagraniczny;
  EXPECT_EQ(tranzyty::StrefaMiejsca(&polskie, 60).Rodzaj, TStrefaMiejsca::RegulyPolskie);
  EXPECT_EQ(tranzyty::StrefaMiejsca(&zagraniczne, 0).Rodzaj, TStrefaMiejsca::Iana);
  EXPECT_EQ(tranzyty::StrefaMiejsca(&zagraniczne, 0).StrefaIana, "Europe/London");
  EXPECT_EQ(tranzyty::StrefaMiejsca(&bezStrefy, 45).Rodzaj, TStrefaMiejsca::Stala);
  EXPECT_EQ(tranzyty::StrefaMiejsca(nullptr, 45).Przes, 45);
}

} // namespace
