// The search of one natal chart as the command line and the calendar build it.
#include "zapytanie_wykresu.h"

#include "data_czas.h"

#include <gtest/gtest.h>

namespace {

wykres::TDaneKosmotypuUrodz Urodzenie(bool czasNieznany) {
  wykres::TDaneKosmotypuUrodz d;
  d.DataCzas = obliczenia::ZakodujDateCzas({1980, 5, 17}, {14, 25});
  d.CzasNieznany = czasNieznany;
  d.PrzesGMT = 120;
  d.Dlug = -1197;
  d.Szer = 3004;
  return d;
}

TEST(ZapytanieWykresu, PunktyDomyIOrbyZUstawien) {
  auto ustawienia = wykres::UstawieniaDomyslne();
  ustawienia.OrbyTranzytow[9] = 3.5;
  const auto z = prognozy::WyszukiwanieWykresu(Urodzenie(false), ustawienia, 61000, 61365);
  ASSERT_TRUE(z) << z.Blad().Komunikat;
  EXPECT_TRUE(z->Pominiete.empty());
  std::vector<int> punkty;
  for (const auto& p : z->Zapytanie.Punkty)
    punkty.push_back(p.Punkt);
  EXPECT_EQ(punkty, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15}));
  EXPECT_EQ(z->Zapytanie.Domy.size(), 12u);
  EXPECT_EQ(z->Zapytanie.Planety, prognozy::PlanetyTranzytowDomyslne);
  ASSERT_EQ(z->Zapytanie.Aspekty.size(), 5u);
  for (const auto& a : z->Zapytanie.Aspekty)
    EXPECT_EQ(a.Orb, ustawienia.OrbyTranzytow[static_cast<std::size_t>(a.Rodzaj)]);

  const auto bezGodziny = prognozy::WyszukiwanieWykresu(Urodzenie(true), ustawienia, 61000, 61365);
  ASSERT_TRUE(bezGodziny);
  EXPECT_EQ(bezGodziny->Zapytanie.Punkty.size(), 11u);
  EXPECT_TRUE(bezGodziny->Zapytanie.Domy.empty());
  EXPECT_NE(bezGodziny->Pominiete.find("Ascendentu i MC"), std::string::npos);
  EXPECT_EQ(prognozy::PunktDoOpisu(15), 14);
  EXPECT_EQ(prognozy::PunktDoOpisu(13), 13);
}

TEST(ZapytanieWykresu, GraniceOkresu) {
  using D = obliczenia::TDataKalendarzowa;
  const struct {
    D Od, Do;
    const char* Blad; // nullptr: accepted
    const char* Pole;
  } przypadki[] = {
      {{2027, 1, 1}, {2027, 1, 1}, nullptr, ""},
      {{1900, 1, 1}, {1999, 12, 31}, nullptr, ""},
      {{1950, 1, 1}, {2050, 1, 1}, nullptr, ""},
      {{1950, 1, 1}, {2050, 1, 3}, "dłuższy niż 100 lat", "Do"},
      {{2027, 1, 2}, {2027, 1, 1}, "wcześniejszy niż jego początek", "Do"},
      {{1899, 12, 31}, {1900, 1, 5}, "Początek okresu leży poza zakresem", "Od"},
      {{2050, 12, 1}, {2051, 1, 1}, "Koniec okresu leży poza zakresem", "Do"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.Blad ? p.Blad : "dobry");
    const auto s = prognozy::SprawdzOkresTranzytow(p.Od, p.Do);
    ASSERT_EQ(s.Ok(), p.Blad == nullptr);
    if (!s) {
      EXPECT_NE(s.Blad().Komunikat.find(p.Blad), std::string::npos) << s.Blad().Komunikat;
      EXPECT_EQ(s.Blad().Pole, p.Pole);
    }
  }
}

} // namespace
