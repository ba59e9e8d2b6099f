#include "czas.h"
#include "data_czas.h"
#include "delta_t.h"
#include "urodzenia.h"
#include "wykres_porown.h"
#include "wykres_urodz.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <random>
#include <string_view>

using namespace wykres;

namespace {

const TDaneKosmotypuUrodz Urodzenia[] = {
    przyklady::Urodzenie(1980, 5, 17, 14, 25, 120, -1197, 3004),
    przyklady::Urodzenie(1903, 1, 2, 3, 0, 60, -1260, 3135),
    przyklady::Urodzenie(2020, 3, 20, 3, 50, 0, 0, 3090),
    przyklady::Urodzenie(1955, 11, 30, 23, 59, -300, 4440, 2430),
    przyklady::Urodzenie(2049, 7, 4, 12, 0, 600, -9060, -2040),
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

// With ΔT every body stands where a modern ephemeris puts it at that
// universal time (the reference applies its own ΔT): 1000 births 1900-2050 at
// random places, the largest difference per body printed. The bounds are the
// series' own accuracy against the same reference at equal dynamical time
// (tests/engine/test_pozycje.cpp), the Moon's the 10" a user can check. The
// two ΔT tables agree within a second up to the present; toward 2050 the two
// extrapolations part by up to 13 s, 7" of the Moon's motion.
// The node is the mean node of the mean equinox, compared in that frame.
TEST(UstawieniaObliczen, CialaZDeltaTZgodneZEfemerydaSzwajcarska) {
  const int cialaSwe[11] = {SE_SUN,    SE_MOON,   SE_MERCURY, SE_VENUS, SE_MARS,     SE_JUPITER,
                            SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO, SE_MEAN_NODE};
  const char* nazwy[11] = {"Słońce", "Księżyc", "Merkury", "Wenus",  "Mars", "Jowisz",
                           "Saturn", "Uran",    "Neptun",  "Pluton", "Węzeł"};
  const double granice[11] = {5, 10, 10, 10, 10, 15, 15, 15, 30, 30, 30};
  double maks[11] = {}, maksBezDeltyT = 0.0, maksRoznicyDeltyT = 0.0;
  int rokRoznicyDeltyT = 0;
  std::mt19937 los(2024);
  std::uniform_int_distribution<int> rok(1900, 2049), miesiac(1, 12), dzien(1, 28), godz(0, 23),
      minuta(0, 59), dlug(-180 * 60, 180 * 60), szer(-60 * 60, 60 * 60);
  for (int n = 0; n < 1000; ++n) {
    const auto d = przyklady::Urodzenie(rok(los), miesiac(los), dzien(los), godz(los), minuta(los),
                                        0, dlug(los), szer(los));
    const auto w = ObliczWykresUrodzZPozycjami(d, UstawieniaDomyslne());
    ASSERT_TRUE(w) << w.Blad().Komunikat;
    const auto data = obliczenia::RozkodujDate(d.DataCzas);
    const auto czas = obliczenia::RozkodujCzas(d.DataCzas);
    const double jdUT = swe_julday(data.Rok, data.Miesiac, data.Dzien,
                                   czas.Godzina + czas.Minuta / 60.0, SE_GREG_CAL);
    const double roznicaDeltyT = std::fabs(obliczenia::DeltaTDni(jdUT - 2400000.5) -
                                           swe_deltat_ex(jdUT, SEFLG_MOSEPH, nullptr)) *
                                 86400.0;
    if (roznicaDeltyT > maksRoznicyDeltyT) {
      maksRoznicyDeltyT = roznicaDeltyT;
      rokRoznicyDeltyT = data.Rok;
    }
    for (int i = 0; i < 11; ++i) {
      double x[6];
      char blad[AS_MAXCH];
      const int flagi = SEFLG_MOSEPH | (i == 10 ? SEFLG_NONUT : 0);
      // At the terrestrial time the program takes: the two ΔT tables part by
      // up to half a minute after the last observed year (the program follows
      // a published forecast, printed below), which moves the Moon by some ten seconds of arc.
      ASSERT_GE(
          swe_calc(jdUT + obliczenia::DeltaTDni(jdUT - 2400000.5), cialaSwe[i], flagi, x, blad), 0)
          << blad;
      const double roznica =
          std::fabs(std::remainder(w->Pozycje.DlugEkl[i + 1] - x[0], 360.0)) * 3600;
      maks[i] = std::max(maks[i], roznica);
      EXPECT_LT(roznica, granice[i]) << nazwy[i] << " " << data.Rok << "-" << data.Miesiac;
      if (i == 1) {
        const auto bez = ObliczWykresUrodzZPozycjami(d, BezDeltyT());
        maksBezDeltyT = std::max(
            maksBezDeltyT, std::fabs(std::remainder(bez->Pozycje.DlugEkl[2] - x[0], 360.0)) * 3600);
      }
    }
  }
  std::printf("Z ΔT wobec efemerydy szwajcarskiej, 1000 urodzeń 1900–2050, największa różnica:\n");
  for (int i = 0; i < 11; ++i)
    std::printf("  %-8s %5.1f\"\n", nazwy[i], maks[i]);
  std::printf("  Księżyc bez ΔT: %.1f\"; największa różnica tablic ΔT: %.1f s (rok %d)\n",
              maksBezDeltyT, maksRoznicyDeltyT, rokRoznicyDeltyT);
  EXPECT_GT(maksBezDeltyT, 20.0); // the old convention is visibly off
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

// The chart keeps the angles apart from the cusps: with equal houses the
// Midheaven is no cusp, with whole signs the Ascendant is none either; the
// record says which, and a chart without a birth time knows neither.
TEST(UstawieniaObliczen, AscendentIMCWlasneWKazdymSystemie) {
  for (const char system : std::string_view("PKRCOEW")) {
    TUstawieniaObliczen u = BezDeltyT();
    u.SystemDomow = system;
    for (const auto& d : Urodzenia) {
      const auto w = ObliczWykresUrodzZPozycjami(d, u);
      ASSERT_TRUE(w) << system;
      const TWykresUrodz& k = w->Wykres;
      EXPECT_EQ(k.SystemDomow, system);
      EXPECT_EQ(k.Ascendent, w->Pozycje.DlugEkl[obliczenia::Ascendent]) << system;
      EXPECT_EQ(k.MC, w->Pozycje.DlugEkl[obliczenia::MC]) << system;
      EXPECT_EQ(k.PozycjaAsc.Znak, int(k.Ascendent / 30) + 1) << system;
      EXPECT_NEAR(k.PozycjaAsc.Stopien, std::fmod(k.Ascendent, 30.0), 1e-9) << system;
      EXPECT_EQ(k.PozycjaMC.Znak, int(k.MC / 30) + 1) << system;
      const auto rozni = [](double a, double b) {
        return std::fabs(std::remainder(a - b, 360.0)) > 1e-6;
      };
      const TOsieNaWierzcholkach osie = OsieNaWierzcholkach(k);
      EXPECT_EQ(osie.Asc, system != 'W');
      EXPECT_EQ(osie.MC, system != 'W' && system != 'E');
      EXPECT_EQ(rozni(k.Wierzcholek[1], k.Ascendent), !osie.Asc) << system;
      EXPECT_EQ(rozni(k.Wierzcholek[4] + 180.0, k.MC), !osie.MC) << system;
    }
    TDaneKosmotypuUrodz bezCzasu = Urodzenia[0];
    bezCzasu.CzasNieznany = true;
    const TWykresUrodz b = *ObliczWykresUrodz(bezCzasu, u);
    EXPECT_EQ(b.PozycjaAsc.Znak, 0) << system;
    EXPECT_EQ(b.PozycjaMC.Znak, 0) << system;
  }
}
