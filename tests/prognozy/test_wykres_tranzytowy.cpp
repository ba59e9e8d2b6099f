// The transit chart: the natal chart inside, the moment's sky outside, the
// cross aspects within the transit orbs; the step buttons' calendar moves.
#include "chwila_miejsca.h"
#include "wykres_tranzytowy.h"

#include "czas.h"
#include "data_czas.h"

#include <gtest/gtest.h>

namespace {

TEST(WykresTranzytowy, AspektyWOrbachTranzytow) {
  wykres::TDaneKosmotypuUrodz urodzenie;
  urodzenie.DataCzas = obliczenia::ZakodujDateCzas({1980, 5, 17}, {14, 25});
  urodzenie.PrzesGMT = 120;
  urodzenie.Dlug = -1197;
  urodzenie.Szer = 3004;
  const double mjd = obliczenia::ObliczMJD(15, 3, 2027, 11.0);
  const auto chwila = prognozy::DaneChwili(prognozy::DaneTranzytow(), mjd,
                                           {"Kraków", urodzenie.Dlug, urodzenie.Szer, 60},
                                           prognozy::TDokladnoscChwili::Minuta);
  EXPECT_EQ(obliczenia::RozkodujCzas(chwila.DataCzas).Godzina, 12);
  EXPECT_NEAR(prognozy::MjdDanych(chwila), mjd, 1e-9);

  auto ustawienia = wykres::UstawieniaDomyslne();
  for (double& orb : ustawienia.OrbyTranzytow)
    orb = 1.0;
  ustawienia.OrbyPorown.fill(8.0); // must not be the ones used
  const auto w = prognozy::ObliczWykresTranzytowy(urodzenie, chwila, ustawienia);
  ASSERT_TRUE(w) << w.Blad().Komunikat;
  const auto natalny = wykres::ObliczWykresUrodz(urodzenie, ustawienia);
  const auto niebo = wykres::ObliczWykresUrodz(chwila, ustawienia);
  EXPECT_EQ(w->Wykres1, *natalny);
  EXPECT_EQ(w->Wykres2, *niebo);
  int aspekty = 0;
  for (int s = 1; s <= wykres::LiczbaSlotowPorown; ++s)
    if (w->AspektyPorown[s].Rodzaj >= 0) {
      ++aspekty;
      EXPECT_LE(w->AspektyPorown[s].Odchylenie, 1.0 + 1e-9) << s;
    }
  EXPECT_GT(aspekty, 0);
}

TEST(WykresTranzytowy, KrokiKalendarza) {
  using obliczenia::TDataKalendarzowa;
  using prognozy::TKrokTranzytu;
  const struct {
    TDataKalendarzowa Od;
    TKrokTranzytu Krok;
    int Ile;
    TDataKalendarzowa Do;
  } przypadki[] = {
      {{2027, 1, 31}, TKrokTranzytu::Dzien, 1, {2027, 2, 1}},
      {{2027, 1, 1}, TKrokTranzytu::Dzien, -1, {2026, 12, 31}},
      {{2027, 1, 31}, TKrokTranzytu::Miesiac, 1, {2027, 2, 28}},
      {{2027, 12, 15}, TKrokTranzytu::Miesiac, 1, {2028, 1, 15}},
      {{2027, 1, 15}, TKrokTranzytu::Miesiac, -1, {2026, 12, 15}},
      {{2028, 2, 29}, TKrokTranzytu::Rok, 1, {2029, 2, 28}},
      {{2028, 2, 29}, TKrokTranzytu::Rok, -4, {2024, 2, 29}},
  };
  for (const auto& p : przypadki) {
    const auto wynik =
        prognozy::PrzesunChwile(obliczenia::ZakodujDateCzas(p.Od, {21, 40}), p.Krok, p.Ile);
    EXPECT_EQ(obliczenia::RozkodujDate(wynik), p.Do)
        << p.Od.Rok << "-" << p.Od.Miesiac << "-" << p.Od.Dzien << " " << p.Ile;
    EXPECT_EQ(obliczenia::RozkodujCzas(wynik), (obliczenia::TCzasZegarowy{21, 40}));
  }
}

} // namespace
