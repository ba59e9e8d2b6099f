// The search of one natal chart as the command line and the calendar build it.
#include "szukanie_tranzytow.h"

#include "data_czas.h"
#include "efemeryda_silnika.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Birth data shared by every test here; with czasNieznany set, the search built from it drops the
// angles and the houses, as the second half of PunktyDomyIOrbyZUstawien expects.
wykres::TDaneKosmotypuUrodz Urodzenie(bool czasNieznany) {
  wykres::TDaneKosmotypuUrodz d;
  d.DataCzas = obliczenia::ZakodujDateCzas({1980, 5, 17}, {14, 25});
  d.CzasNieznany = czasNieznany;
  d.PrzesGMT = 120;
  d.Dlug = -1197;
  d.Szer = 3004;
  return d;
}

// Known time: thirteen points (1 to 11, then 13 and 15), twelve cusps and the default planets.
// Unknown time: two points fewer, no cusps, and Pominiete names what was left out.
TEST(SzukanieTranzytow, PunktyDomyIOrbyZUstawien) {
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

  const auto bezGodziny = prognozy::WyszukiwanieWykresu(Urodzenie(true), ustawienia, 61000, 61365);
  ASSERT_TRUE(bezGodziny);
  EXPECT_EQ(bezGodziny->Zapytanie.Punkty.size(), 11u);
  EXPECT_TRUE(bezGodziny->Zapytanie.Domy.empty());
  EXPECT_NE(bezGodziny->Pominiete.find("Ascendentu i MC"), std::string::npos);
  // The search's point numbers are not all the description's: 15 maps to 14, while 13 stays 13.
  EXPECT_EQ(prognozy::PunktDoOpisu(15), 14);
  EXPECT_EQ(prognozy::PunktDoOpisu(13), 13);
}

// The settings decide the kinds searched (those shown), their orbs (the
// transit column) and the orb added per pair (the larger of the transiting
// planet's and the natal point's addition); a list asked for by name is kept.
TEST(SzukanieTranzytow, RodzajeIOrbyZUstawien) {
  using U = wykres::TUstawieniaObliczen;
  struct TOczekiwany {
    int Rodzaj;
    double Orb;
  };
  const struct {
    const char* Nazwa;
    std::function<void(U&)> Zmien;
    std::optional<std::vector<prognozy::TAspektTranzytu>> Lista;
    // An empty Rodzaje is checked against the defaults: kind 7 at 1.5°, kinds 0, 9, 11 and 15 at
    // 2°, the rest at 1°.
    std::vector<TOczekiwany> Rodzaje; // empty: all sixteen, checked by the defaults' orbs
    std::array<double, 3> Dodatki;    // Saturn transiting; natal Sun, Ascendant
  } przypadki[] = {
      {"domyślne", [](U&) {}, std::nullopt, {}, {0, 0, 0}},
      {"tylko główne",
       [](U& u) {
         u.Wlaczony.fill(false);
         for (int k : {0, 7, 9, 11, 15})
           u.Wlaczony[std::size_t(k)] = true;
       },
       std::nullopt,
       {{0, 2.0}, {7, 1.5}, {9, 2.0}, {11, 2.0}, {15, 2.0}},
       {0, 0, 0}},
      {"orby i dodatki",
       [](U& u) {
         u.Wlaczony.fill(false);
         // Only kinds 9 and 14 stay shown, so the query holds just those two, with their transit
         // orbs 3.5° and 0.5°.
         u.Wlaczony[9] = u.Wlaczony[14] = true;
         u.OrbyTranzytow[9] = 3.5;
         u.OrbyTranzytow[14] = 0.5;
         // DodatekPunktu is indexed by point number and DodatekOrbu from zero. Point 7 (Saturn)
         // with 1.0 is read back as DodatekOrbu[6]. Point 1 with 0.7 appears both as the
         // transiting Sun's DodatekOrbu[0] and on the natal Sun point.
         u.DodatekPunktu[7] = 1.0;
         u.DodatekPunktu[1] = 0.7;
         u.DodatekPunktu[13] = 2.0;
       },
       std::nullopt,
       {{9, 3.5}, {14, 0.5}},
       {1.0, 0.7, 2.0}},
      {"lista z wiersza poleceń mimo ukrytych rodzajów",
       [](U& u) {
         // Every kind is hidden, yet the list passed by name survives. Its orb comes from the
         // settings' transit column (0.8), not the list's own 1.0.
         u.Wlaczony.fill(false);
         u.OrbyTranzytow[2] = 0.8;
       },
       std::vector<prognozy::TAspektTranzytu>{{2, 30.0, 1.0}},
       {{2, 0.8}},
       {0, 0, 0}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.Nazwa);
    // Each case starts from fresh defaults, so one case's changes never reach the next.
    U u = wykres::UstawieniaDomyslne();
    p.Zmien(u);
    const auto z = prognozy::WyszukiwanieWykresu(Urodzenie(false), u, 61000, 61365,
                                                 prognozy::PlanetyTranzytowDomyslne, p.Lista);
    ASSERT_TRUE(z) << z.Blad().Komunikat;
    const auto& a = z->Zapytanie.Aspekty;
    if (p.Rodzaje.empty()) {
      ASSERT_EQ(a.size(), 16u);
      for (std::size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k].Rodzaj, int(k));
        EXPECT_EQ(a[k].Kat, wykres::TablicaKatow[k].Kat);
        EXPECT_EQ(a[k].Orb, k == 7 ? 1.5 : (k == 0 || k == 9 || k == 11 || k == 15) ? 2.0 : 1.0);
      }
    } else {
      ASSERT_EQ(a.size(), p.Rodzaje.size());
      for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].Rodzaj, p.Rodzaje[i].Rodzaj);
        EXPECT_DOUBLE_EQ(a[i].Orb, p.Rodzaje[i].Orb);
      }
    }
    EXPECT_EQ(z->Zapytanie.DodatekOrbu[6], p.Dodatki[0]);
    EXPECT_EQ(z->Zapytanie.DodatekOrbu[0], p.Dodatki[1]); // the transiting Sun
    EXPECT_EQ(z->Zapytanie.Punkty.front().Dodatek, p.Dodatki[1]);
    // Point 12 is not among the points, so index 11 holds point 13, the Ascendant, whose addition
    // is the third Dodatki value.
    EXPECT_EQ(z->Zapytanie.Punkty[11].Punkt, 13);
    EXPECT_EQ(z->Zapytanie.Punkty[11].Dodatek, p.Dodatki[2]);
  }
}

// An added orb widens the stays of the pairs it belongs to and of no other;
// the exact moments stay where they are.
TEST(SzukanieTranzytow, DodatekOrbuPoszerzaPobytWOrbie) {
  auto u = wykres::UstawieniaDomyslne();
  // Only planets 1 and 7 transit. The two queries differ only in the natal Ascendant's addition,
  // so the events can be paired index by index.
  const auto bez = prognozy::WyszukiwanieWykresu(Urodzenie(false), u, 61000, 61365, {1, 7});
  u.DodatekPunktu[13] = 1.0; // the natal Ascendant
  const auto z = prognozy::WyszukiwanieWykresu(Urodzenie(false), u, 61000, 61365, {1, 7});
  ASSERT_TRUE(bez && z);
  const auto ef = prognozy::EfemerydaSilnika(true);
  const auto a = prognozy::SzukajZdarzen(bez->Zapytanie, ef);
  const auto b = prognozy::SzukajZdarzen(z->Zapytanie, ef);
  ASSERT_EQ(a.size(), b.size());
  int szersze = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Equal moments at every index show that the addition moves no exact moment. Only entry and
    // exit of aspects to point 13 widen, and every other event stays equal field for field.
    EXPECT_EQ(a[i].Moment, b[i].Moment);
    if (a[i].Rodzaj == prognozy::TRodzajZdarzenia::Aspekt && a[i].Punkt == 13) {
      EXPECT_LT(b[i].Wejscie, a[i].Wejscie);
      EXPECT_GT(b[i].Wyjscie, a[i].Wyjscie);
      ++szersze;
    } else {
      EXPECT_EQ(a[i], b[i]);
    }
  }
  EXPECT_GT(szersze, 0);
}

TEST(SzukanieTranzytow, GraniceOkresu) {
  using D = obliczenia::TDataKalendarzowa;
  // Pole names the field the error is reported on. Od is used only when the start is out of range;
  // a too long or reversed period is reported on Do.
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
    // The result converts to bool like Ok(), so Blad() is read only on failure.
    if (!s) {
      EXPECT_NE(s.Blad().Komunikat.find(p.Blad), std::string::npos) << s.Blad().Komunikat;
      EXPECT_EQ(s.Blad().Pole, p.Pole);
    }
  }
}

} // namespace
