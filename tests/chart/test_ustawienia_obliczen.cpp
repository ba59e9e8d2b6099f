#include "czas.h"
#include "data_czas.h"
#include "delta_t.h"
#include "wykres_porown.h"
#include "wykres_urodz.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <random>

using namespace wykres;

namespace {

TDaneKosmotypuUrodz Dane(int rok, int mies, int dzien, int godz, int min, int przes, int dlug,
                         int szer) {
  TDaneKosmotypuUrodz d;
  d.DataCzas = obliczenia::ZakodujDateCzas({rok, mies, dzien}, {godz, min});
  d.PrzesGMT = przes;
  d.Dlug = dlug;
  d.Szer = szer;
  return d;
}

const TDaneKosmotypuUrodz Urodzenia[] = {
    Dane(1980, 5, 17, 14, 25, 120, -1197, 3004), Dane(1903, 1, 2, 3, 0, 60, -1260, 3135),
    Dane(2020, 3, 20, 3, 50, 0, 0, 3090),        Dane(1955, 11, 30, 23, 59, -300, 4440, 2430),
    Dane(2049, 7, 4, 12, 0, 600, -9060, -2040),
};

TUstawieniaObliczen BezDeltyT() {
  TUstawieniaObliczen u = UstawieniaDomyslne();
  u.CzasDynamiczny = false;
  return u;
}

int LiczbaAspektow(const TWykresUrodz& w, int rodzaj = -2) {
  int n = 0;
  for (int i = 1; i <= 90; ++i)
    n += w.Aspekty[i].Rodzaj >= 0 && (rodzaj == -2 || w.Aspekty[i].Rodzaj == rodzaj);
  return n;
}

} // namespace

// A user who changes nothing but ΔT sees today's charts and comparisons.
TEST(UstawieniaObliczen, DomyslneBezDeltyTToDzisiejszeWykresy) {
  for (const auto& d : Urodzenia) {
    EXPECT_EQ(*ObliczWykresUrodz(d, BezDeltyT()), *ObliczWykresUrodz(d));
    for (const auto& d2 : Urodzenia)
      EXPECT_EQ(*ObliczWykresPorown(d, d2, BezDeltyT()), *ObliczWykresPorown(d, d2));
  }
}

// With ΔT the Moon stands where a modern ephemeris puts it at that universal
// time; without it, ΔT of motion (about half a minute of arc today) behind.
TEST(UstawieniaObliczen, KsiezycZDeltaTZgodnyZEfemerydaSzwajcarska) {
  std::mt19937 los(2024);
  double maks = 0.0;
  for (int n = 0; n < 200; ++n) {
    const int rok = std::uniform_int_distribution<int>(1900, 2049)(los);
    const auto d = Dane(rok, std::uniform_int_distribution<int>(1, 12)(los),
                        std::uniform_int_distribution<int>(1, 28)(los),
                        std::uniform_int_distribution<int>(0, 23)(los),
                        std::uniform_int_distribution<int>(0, 59)(los), 0, 0, 3000);
    const auto w = ObliczWykresUrodzZPozycjami(d, UstawieniaDomyslne());
    ASSERT_TRUE(w);
    const auto data = obliczenia::RozkodujDate(d.DataCzas);
    const auto czas = obliczenia::RozkodujCzas(d.DataCzas);
    const double jdUT = swe_julday(data.Rok, data.Miesiac, data.Dzien,
                                   czas.Godzina + czas.Minuta / 60.0, SE_GREG_CAL);
    double x[6];
    char blad[AS_MAXCH];
    swe_calc_ut(jdUT, SE_MOON, SEFLG_MOSEPH, x, blad);
    const double roznica = std::fabs(std::remainder(w->Pozycje.DlugEkl[2] - x[0], 360.0)) * 3600;
    maks = std::max(maks, roznica);
  }
  std::printf("Księżyc z ΔT wobec efemerydy szwajcarskiej: największa różnica %.1f\"\n", maks);
  EXPECT_LT(maks, 10.0);
}

TEST(UstawieniaObliczen, OrbyDodajaIUsuwajaAspekty) {
  const auto d = Urodzenia[0];
  const TWykresUrodz dzis = *ObliczWykresUrodz(d, BezDeltyT());
  // A wider orb for the Sun finds at least one aspect more; a kind switched
  // off finds none of its own.
  TUstawieniaObliczen szersze = BezDeltyT();
  szersze.DodatekPunktu[1] = 6.0;
  EXPECT_GT(LiczbaAspektow(*ObliczWykresUrodz(d, szersze)), LiczbaAspektow(dzis));
  TUstawieniaObliczen bezKoniunkcji = BezDeltyT();
  bezKoniunkcji.Wlaczony[0] = false;
  ASSERT_GT(LiczbaAspektow(dzis, 0), 0);
  EXPECT_EQ(LiczbaAspektow(*ObliczWykresUrodz(d, bezKoniunkcji), 0), 0);
  EXPECT_EQ(LiczbaAspektow(*ObliczWykresUrodz(d, bezKoniunkcji)),
            LiczbaAspektow(dzis) - LiczbaAspektow(dzis, 0));
  // Comparisons: orbs of 0.1° leave only near-exact cross aspects; 8° more than 4°.
  auto liczPorown = [&](double orb) {
    TUstawieniaObliczen u = BezDeltyT();
    u.OrbyPorown.fill(orb);
    const auto p = *ObliczWykresPorown(Urodzenia[0], Urodzenia[2], u);
    int n = 0;
    for (int i = 1; i <= LiczbaSlotowPorown; ++i)
      n += p.AspektyPorown[i].Rodzaj >= 0;
    return n;
  };
  EXPECT_LT(liczPorown(0.1), liczPorown(4.0));
  EXPECT_GT(liczPorown(8.0), liczPorown(4.0));
}

TEST(UstawieniaObliczen, ZleUstawieniaOdrzucone) {
  const struct {
    void (*Zepsuj)(TUstawieniaObliczen&);
    const char* WKomunikacie;
  } przypadki[] = {
      {[](TUstawieniaObliczen& u) { u.SystemDomow = 'X'; }, "Nieznany system domów"},
      {[](TUstawieniaObliczen& u) { u.OrbyUrodz[9] = -1.0; },
       "Orb kwadratura wykresu urodzeniowego"},
      {[](TUstawieniaObliczen& u) { u.OrbyPorown[15] = 15.5; }, "Orb opozycja porównania (15.5°)"},
      {[](TUstawieniaObliczen& u) { u.OrbyTranzytow[0] = NAN; }, "tranzytów"},
      {[](TUstawieniaObliczen& u) { u.DodatekPunktu[2] = 20.0; }, "punktowi 2"},
  };
  for (const auto& p : przypadki) {
    TUstawieniaObliczen u = UstawieniaDomyslne();
    p.Zepsuj(u);
    const auto w = ObliczWykresUrodz(Urodzenia[0], u);
    ASSERT_FALSE(w);
    EXPECT_NE(w.Blad().Komunikat.find(p.WKomunikacie), std::string::npos) << w.Blad().Komunikat;
  }
}

TEST(UstawieniaObliczen, SystemDomowDochodziDoWykresu) {
  TUstawieniaObliczen u = BezDeltyT();
  u.SystemDomow = 'W';
  const auto w = *ObliczWykresUrodz(Urodzenia[0], u);
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(w.PozycjaDomu[i].Stopien, 0.0) << i;
}
