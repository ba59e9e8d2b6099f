// The chart as a whole on hand-worked charts: dignities and receptions,
// the chart ruler, dispositor chains (a final dispositor, a loop), the
// balance with its thresholds, angular planets and the dominant score.
#include "calosc_wykresu.h"
#include "wykres_z_dlugosci.h"

#include <gtest/gtest.h>

using namespace wykres;
using testy_calosci::WykresZDlugosci;

namespace {

using G = TGodnosc;

// Chart A: the Sun at home in Leo with five planets, the rest in Aries
// (ruled by Mars, who stands in Leo): every chain ends at the Sun.
// Ascendant 10° Sagittarius, Midheaven 0° Virgo, equal houses.
//                                      Sun  Moon Merc Ven Mars Jup Sat Ura  Nep Plu
const std::array<double, 10> WykresA = {130, 15, 140, 20, 125, 135, 5, 145, 25, 128};
TWykresUrodz ChartA() {
  return WykresZDlugosci(WykresA, 250.0, 150.0);
}

// Chart B, without a birth time: Venus in Aries and Mars in Libra receive
// each other (a loop), Jupiter in Libra and Saturn in Cancer each stand in
// the other's exaltation; Neptune in Pisces and Pluto in Scorpio at home only
// by the modern rulers.
//                                      Sun Moon Merc Ven Mars Jup Sat Ura Nep  Plu
const std::array<double, 10> WykresB = {70, 40, 340, 10, 190, 200, 100, 80, 350, 220};

} // namespace

TEST(Godnosci, StanyPlanetWZnakach) {
  struct {
    int planeta, znak;
    bool nowoczesni;
    std::vector<G> stany;
  } przypadki[] = {
      {3, 6, false, {G::Wladztwo, G::Wywyzszenie}}, // Mercury in Virgo
      {3, 12, false, {G::Wygnanie, G::Upadek}},     // Mercury in Pisces
      {1, 5, false, {G::Wladztwo}},
      {1, 1, false, {G::Wywyzszenie}},
      {1, 7, false, {G::Upadek}},
      {1, 11, false, {G::Wygnanie}},
      {7, 7, false, {G::Wywyzszenie}},
      {7, 1, false, {G::Upadek}},
      {7, 11, false, {G::Wladztwo}},
      {7, 11, true, {}}, // Aquarius is Uranus' by the modern rulers
      {8, 11, true, {G::Wladztwo}},
      {8, 5, true, {G::Wygnanie}},
      {8, 11, false, {}},
      {5, 8, false, {G::Wladztwo}},
      {5, 8, true, {}},
      {5, 2, false, {G::Wygnanie}},
      {5, 2, true, {}},
      {10, 8, true, {G::Wladztwo}},
      {10, 1, true, {}}, // no exaltation for the outer planets
      {6, 12, false, {G::Wladztwo}},
      {6, 12, true, {}},
      {9, 12, true, {G::Wladztwo}},
      {2, 2, false, {G::Wywyzszenie}},
      {2, 8, false, {G::Upadek}},
      {4, 12, false, {G::Wywyzszenie}},
      {4, 6, false, {G::Upadek}},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(GodnosciPlanety(p.planeta, p.znak, p.nowoczesni), p.stany)
        << "planet " << p.planeta << " sign " << p.znak << (p.nowoczesni ? " modern" : "");
  EXPECT_EQ(NazwaGodnosci(G::Wywyzszenie), "wywyzszenie");
}

TEST(Godnosci, WykresAOstatecznyDyspozytorIWladca) {
  const TCaloscWykresu c = CaloscWykresu(ChartA(), UstawieniaDomyslne());
  EXPECT_EQ(c.Godnosci[1], std::vector<G>{G::Wladztwo});
  EXPECT_EQ(c.Godnosci[4], std::vector<G>{G::Wygnanie}); // Venus in Aries
  EXPECT_EQ(c.Godnosci[7], std::vector<G>{G::Upadek});   // Saturn in Aries
  EXPECT_TRUE(c.Godnosci[5].empty());
  EXPECT_TRUE(c.Recepcje.empty());

  const TDyspozytorzy& d = c.Dyspozytorzy;
  EXPECT_EQ(d.Dyspozytor[2], 5);
  EXPECT_EQ(d.Dyspozytor[5], 1);
  EXPECT_EQ(d.Lancuch[2], (std::vector<int>{2, 5, 1}));
  EXPECT_EQ(d.Lancuch[1], (std::vector<int>{1}));
  EXPECT_EQ(d.WeWlasnymZnaku, (std::vector<int>{1}));
  EXPECT_TRUE(d.Petle.empty());
  EXPECT_EQ(d.Ostateczny, 1);

  // Sagittarius rising: Jupiter, at 15° Leo in the ninth equal house.
  ASSERT_TRUE(c.Wladca.has_value());
  EXPECT_EQ(*c.Wladca, (TWladcaWykresu{6, 9, 9}));
}

TEST(Godnosci, WykresBPetlaIRecepcje) {
  const TZnakiPlanet znaki = ZnakiPlanet(WykresZDlugosci(WykresB));
  EXPECT_EQ(RecepcjeWzajemne(znaki, false),
            (std::vector<TRecepcja>{{TRodzajRecepcji::Wladztwo, 4, 5},
                                    {TRodzajRecepcji::Wywyzszenie, 6, 7}}));

  const TDyspozytorzy d = Dyspozytorzy(znaki, false);
  EXPECT_EQ(d.Lancuch[1], (std::vector<int>{1, 3, 6, 4, 5}));
  EXPECT_EQ(d.Lancuch[5], (std::vector<int>{5, 4}));
  EXPECT_EQ(d.Lancuch[10], (std::vector<int>{10, 5, 4}));
  EXPECT_EQ(d.Petle, (std::vector<std::vector<int>>{{4, 5}}));
  EXPECT_TRUE(d.WeWlasnymZnaku.empty());
  EXPECT_EQ(d.Ostateczny, 0);

  // The modern rulers: Neptune and Pluto at home end their own chains, the
  // loop stays, and so no single final dispositor.
  const TDyspozytorzy n = Dyspozytorzy(znaki, true);
  EXPECT_EQ(n.Lancuch[1], (std::vector<int>{1, 3, 9}));
  EXPECT_EQ(n.Lancuch[10], (std::vector<int>{10}));
  EXPECT_EQ(n.WeWlasnymZnaku, (std::vector<int>{9, 10}));
  EXPECT_EQ(n.Petle, (std::vector<std::vector<int>>{{4, 5}}));
  EXPECT_EQ(n.Ostateczny, 0);

  // A loop of three: Sun in Aries (Mars), Mars in Taurus (Venus), Venus in
  // Leo (Sun); the rest in Leo.
  TZnakiPlanet trzy;
  for (int p = 1; p <= 10; ++p)
    trzy[p] = 5;
  trzy[1] = 1;
  trzy[5] = 2;
  trzy[4] = 5;
  const TDyspozytorzy t = Dyspozytorzy(trzy, false);
  EXPECT_EQ(t.Petle, (std::vector<std::vector<int>>{{1, 5, 4}}));
  EXPECT_EQ(t.Lancuch[2], (std::vector<int>{2, 1, 5, 4}));
}

TEST(Godnosci, WladcaWykresuNowoczesnyIBezGodziny) {
  // Scorpio rising at 15°: Mars (house 11) or, modern, Pluto (house 12).
  const TWykresUrodz w = WykresZDlugosci(WykresB, 225.0);
  EXPECT_EQ(WladcaWykresu(w, false), (TWladcaWykresu{5, 8, 11}));
  EXPECT_EQ(WladcaWykresu(w, true), (TWladcaWykresu{10, 8, 12}));
  EXPECT_FALSE(WladcaWykresu(WykresZDlugosci(WykresB), false).has_value());
}

TEST(Rownowaga, ProgiNadmiaruIBraku) {
  struct {
    std::vector<int> wagi;
    std::vector<int> nadmiar, brak;
  } przypadki[] = {
      {{8, 4, 4, 4}, {0}, {}},                          // 8 of 20 = 1.6 × an even share
      {{7, 5, 4, 4}, {}, {}},  {{2, 6, 6, 6}, {}, {0}}, // 2 of 20 = 0.4 × an even share
      {{3, 6, 6, 5}, {}, {}},  {{20, 0, 0, 0}, {0}, {1, 2, 3}},
      {{11, 7, 2}, {0}, {2}},                       // modes: 11 of 20 ≥ 10.67, 2 ≤ 2.67
      {{10, 7, 3}, {}, {}},    {{14, 3}, {0}, {1}}, // hemispheres of 17
      {{13, 4}, {}, {}},       {{0, 0, 0}, {}, {}}, // nothing to weigh
  };
  for (const auto& p : przypadki) {
    const TRozklad r = Rozklad(p.wagi);
    EXPECT_EQ(r.Nadmiar, p.nadmiar) << ::testing::PrintToString(p.wagi);
    EXPECT_EQ(r.Brak, p.brak) << ::testing::PrintToString(p.wagi);
  }
}

TEST(Rownowaga, WykresA) {
  const TRownowaga r = RownowagaWykresu(ChartA());
  // All fire, the Ascendant included.
  EXPECT_EQ(r.Zywioly.Wagi, (std::vector<int>{20, 0, 0, 0}));
  EXPECT_EQ(r.Zywioly.Nadmiar, std::vector<int>{0});
  EXPECT_EQ(r.Zywioly.Brak, (std::vector<int>{1, 2, 3}));
  // Leo 10, Aries 7, the Ascendant in Sagittarius 3.
  EXPECT_EQ(r.Tryby.Wagi, (std::vector<int>{7, 10, 3}));
  // Leo above the horizon, Aries below, all west of the meridian.
  ASSERT_TRUE(r.GornaDolna && r.WschodniaZachodnia && r.Cwiartki);
  EXPECT_EQ(r.GornaDolna->Wagi, (std::vector<int>{10, 7}));
  EXPECT_EQ(r.WschodniaZachodnia->Wagi, (std::vector<int>{0, 17}));
  EXPECT_EQ(r.WschodniaZachodnia->Nadmiar, std::vector<int>{1});
  EXPECT_EQ(r.Cwiartki->Wagi, (std::vector<int>{0, 7, 10, 0}));
  EXPECT_EQ(r.Cwiartki->Nadmiar, (std::vector<int>{1, 2}));
  EXPECT_EQ(r.Cwiartki->Brak, (std::vector<int>{0, 3}));
  EXPECT_TRUE(r.Samotne.empty());
  EXPECT_EQ(r.Stellia, (std::vector<TStelliumZnaku>{{1, 0, {2, 4, 7, 9}},
                                                    {5, 0, {1, 3, 5, 6, 8, 10}},
                                                    {0, 5, {2, 4, 9}},
                                                    {0, 9, {1, 3, 6, 8}}}));
}

TEST(Rownowaga, WykresBBezGodziny) {
  const TCaloscWykresu c = CaloscWykresu(WykresZDlugosci(WykresB), UstawieniaDomyslne());
  EXPECT_FALSE(c.CzasZnany);
  // No Ascendant: 17 to weigh; air 7 of 17 is an excess.
  EXPECT_EQ(c.Rownowaga.Zywioly.Wagi, (std::vector<int>{2, 3, 7, 5}));
  EXPECT_EQ(c.Rownowaga.Zywioly.Nadmiar, std::vector<int>{2});
  EXPECT_FALSE(c.Rownowaga.GornaDolna || c.Rownowaga.WschodniaZachodnia || c.Rownowaga.Cwiartki);
  EXPECT_FALSE(c.Wladca);
  EXPECT_TRUE(c.Katowe.empty());
  // Venus alone in fire, the Moon alone in earth.
  EXPECT_EQ(c.Rownowaga.Samotne, (std::vector<TSamotna>{{4, TRodzajSamotnosci::Zywiol, 0},
                                                        {2, TRodzajSamotnosci::Zywiol, 1}}));
  EXPECT_FALSE(PominieteBezGodziny().empty());
}

TEST(Rownowaga, SamotnaPlanetaWPolkuli) {
  // Ascendant 0° Aries, Midheaven 0° Capricorn: only the Moon (at 200°) above the horizon.
  const std::array<double, 10> dl = {10, 200, 20, 30, 40, 50, 60, 70, 80, 90};
  const auto s = SamotnePlanety(WykresZDlugosci(dl, 0.0, 270.0));
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s.front(), (TSamotna{2, TRodzajSamotnosci::Polkula, PolkulaGorna}));
  EXPECT_EQ(CwiartkaDlugosci(200.0, 0.0, 270.0), 3);
  EXPECT_EQ(CwiartkaDlugosci(280.0, 0.0, 270.0), 4);
  EXPECT_EQ(CwiartkaDlugosci(10.0, 0.0, 270.0), 1);
  EXPECT_EQ(CwiartkaDlugosci(100.0, 0.0, 270.0), 2);
}

TEST(Dominanty, PlanetyKatoweWOrbie) {
  // Ascendant 100°, Midheaven 10°: the Sun 8° past the Ascendant, Mercury
  // 8° before the Midheaven across 0° Aries, Venus on the IC; the Moon
  // 8.01° from the Descendant is not angular.
  const std::array<double, 10> dl = {108, 288.01, 2, 190, 40, 45, 140, 145, 230, 240};
  const auto k = PlanetyKatowe(WykresZDlugosci(dl, 100.0, 10.0), 8.0);
  EXPECT_EQ(k, (std::vector<TPlanetaKatowa>{{1, 13, 8.0}, {3, 15, 8.0}, {4, 16, 0.0}}));
  EXPECT_TRUE(PlanetyKatowe(WykresZDlugosci(dl), 8.0).empty());
}

TEST(Dominanty, WzorWyniku) {
  TSkladnikiDominant s;
  s.Katowe = {{2, 13, 1.0}};
  s.Wladca = TWladcaWykresu{2, 4, 1};
  for (int p = 1; p <= 10; ++p)
    s.Dyspozytorzy.Dyspozytor[p] = 5;
  s.Dyspozytorzy.Ostateczny = 5;
  s.Godnosci[3] = {G::Wywyzszenie};
  s.Godnosci[10] = {G::Wygnanie};
  s.LiczbaAspektow[4] = 3;
  s.Samotne = {{6, TRodzajSamotnosci::Polkula, 0}, {6, TRodzajSamotnosci::Zywiol, 2}};
  s.Stellia = {{1, 0, {7, 8, 9}}, {0, 2, {7, 8, 9}}};
  const auto w = WynikiDominant(s);
  //                     angle+ruler  exalted  aspects  final+9 disposed  singleton  stellium
  const int oczekiwane[] = {0, 6, 2, 3, 12, 2, 1, 1, 1, 0};
  for (int p = 1; p <= 10; ++p)
    EXPECT_EQ(w[p], oczekiwane[p - 1]) << "planet " << p;
  EXPECT_EQ(PlanetyDominujace(w), std::vector<int>{5});
}

TEST(Dominanty, WykresASloncem) {
  const TCaloscWykresu c = CaloscWykresu(ChartA(), UstawieniaDomyslne());
  // Uranus 5° from the Midheaven at 0° Virgo.
  EXPECT_EQ(c.Katowe, (std::vector<TPlanetaKatowa>{{8, 15, 5.0}}));
  // The Sun: trines to the Moon and Saturn, conjunctions with Mars, Jupiter, Pluto.
  EXPECT_EQ(c.LiczbaAspektow[1], 5);
  EXPECT_EQ(c.Dominujace, std::vector<int>{1});
  // 3 final dispositor + 2 at home + 5 planets in Leo + 5 aspects + 1 stellium.
  EXPECT_EQ(c.WynikiDominant[1], 16);
}
