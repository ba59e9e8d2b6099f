// The portrait's choice of texts on constructed charts: what each finding
// adds, in which order, what a chart without a birth time leaves out, and
// what gives way when the words run short.
#include "plan_portretu.h"
#include "wykres_z_dlugosci.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace wykres;
using testy_calosci::WykresZDlugosci;

namespace {

using T = TTematPortretu;

struct TOczekiwana {
  std::string_view Tabela;
  std::vector<int> Klucz;
  std::vector<int> Planety; // of person 1; empty: not checked
};

bool Ma(const std::vector<TCzescPortretu>& plan, const TOczekiwana& o) {
  return std::any_of(plan.begin(), plan.end(), [&](const TCzescPortretu& c) {
    if (c.Tabela != o.Tabela || c.Klucz != o.Klucz)
      return false;
    if (o.Planety.empty())
      return true;
    std::vector<int> p;
    for (const TPunktUkladu& x : c.Planety)
      p.push_back(x.Punkt);
    return p == o.Planety;
  });
}

std::size_t Pozycja(const std::vector<TCzescPortretu>& plan, T temat) {
  return static_cast<std::size_t>(
      std::find_if(plan.begin(), plan.end(),
                   [&](const TCzescPortretu& c) { return c.Temat == temat; }) -
      plan.begin());
}

//                                         Sun Moon Merc Ven Mars Jup Sat Ura Nep  Plu
// A: the Sun at home in Leo with five planets, the rest in Aries; Ascendant
// 10° Sagittarius (Jupiter rules the chart, in the 9th house).
const std::array<double, 10> OgienLew = {130, 15, 140, 20, 125, 135, 5, 145, 25, 128};
// B: Venus in Aries and Mars in Libra dispose of each other and every chain
// ends in them; Jupiter in Libra and Saturn in Cancer in each other's exaltation.
const std::array<double, 10> PetlaWenusMars = {70, 40, 340, 10, 190, 200, 100, 80, 350, 220};
// C: two loops, the Moon in Capricorn with Saturn in Cancer and Venus with
// Mars: the first is the loop the portrait names, the second a reception.
const std::array<double, 10> DwiePetle = {70, 280, 340, 10, 190, 200, 100, 80, 350, 220};

} // namespace

TEST(PlanPortretu, TekstyWybraneZAnalizy) {
  const TUstawieniaObliczen u = UstawieniaDomyslne();
  struct {
    const char* nazwa;
    TWykresUrodz wykres;
    std::vector<TOczekiwana> ma;
    std::vector<TOczekiwana> nieMa;
    bool bezGodziny;
  } przypadki[] = {
      {"nadmiar ognia, ostateczny dyspozytor, stellia",
       WykresZDlugosci(OgienLew, 250.0, 150.0),
       {{"Rownowaga", {1, 1}, {}},   // fire in excess
        {"WladcaWykresu", {9}, {6}}, // Jupiter in the 9th house
        {"Dyspozytor", {1}, {}},     // every chain ends at the Sun
        {"Godnosci", {1, 1}, {}},    // the Sun at home
        {"Stellium", {1, 5}, {1, 3, 5, 6, 8, 10}},
        {"Stellium", {1, 1}, {2, 4, 7, 9}},
        {"Stellium", {2, 9}, {1, 3, 6, 8}}},
       {{"Dyspozytor", {11}, {}}},
       false},
      {"bez godziny: pętla Wenus i Marsa, recepcja przez wywyższenie",
       WykresZDlugosci(PetlaWenusMars),
       {{"Rownowaga", {1, 3}, {}}, // air in excess
        {"Dyspozytor", {11}, {4, 5}},
        {"Recepcja", {2}, {6, 7}}, // Jupiter and Saturn by exaltation
        {"Godnosci", {3, 4}, {}},  // Mercury in Pisces: one text for both states
        {"Godnosci", {2, 2}, {}},
        {"Godnosci", {7, 3}, {}}},
       {{"Recepcja", {1}, {}}, // the loop of the two tells it
        {"Godnosci", {3, 3}, {}},
        {"Godnosci", {9, 1}, {}}}, // Neptune at home only by the modern rulers
       true},
      {"dwie pętle: pierwsza nazwana, druga jako recepcja",
       WykresZDlugosci(DwiePetle, 0.0),
       {{"Dyspozytor", {11}, {2, 7}}, {"Recepcja", {1}, {4, 5}}, {"WladcaWykresu", {}, {}}},
       {{"Recepcja", {1}, {2, 7}}},
       false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const TCaloscWykresu c = CaloscWykresu(p.wykres, u);
    const auto plan = PlanPortretu(c);
    for (const TOczekiwana& o : p.ma) {
      if (!o.Klucz.empty()) {
        EXPECT_TRUE(Ma(plan, o)) << o.Tabela;
      } else {
        EXPECT_LT(Pozycja(plan, T::Wladca), plan.size()); // any house
      }
    }
    for (const TOczekiwana& o : p.nieMa)
      EXPECT_FALSE(Ma(plan, o)) << o.Tabela;
    // Without a birth time: the sentence first, no ruler, no stellium by house.
    EXPECT_EQ(!plan.empty() && plan.front().Temat == T::BezGodziny, p.bezGodziny);
    if (p.bezGodziny) {
      EXPECT_EQ(Pozycja(plan, T::Wladca), plan.size());
      for (const TCzescPortretu& x : plan)
        EXPECT_FALSE(x.Temat == T::Stellium && x.Klucz.front() == 2);
    }
    // Reading order: the balance, the ruler, the dominant planet, the
    // patterns, the stellia, the dispositors, the dignities, the receptions.
    EXPECT_TRUE(std::is_sorted(
        plan.begin(), plan.end(),
        [](const TCzescPortretu& a, const TCzescPortretu& b) { return a.Temat < b.Temat; }));
    // One text per pattern kind, none that a stellium tells already.
    for (std::size_t i = 0; i < plan.size(); ++i)
      for (std::size_t j = i + 1; j < plan.size(); ++j)
        EXPECT_FALSE(plan[i].Temat == T::Uklad && plan[j].Temat == T::Uklad &&
                     plan[i].Klucz == plan[j].Klucz);
    EXPECT_TRUE(std::none_of(plan.begin(), plan.end(), [](const TCzescPortretu& x) {
      return x.Temat == T::Uklad && x.Klucz.front() == 1;
    })) << "a conjunction run inside a stellium";
    // The dominant planet is always told, and first to stay.
    ASSERT_FALSE(c.Dominujace.empty());
    EXPECT_TRUE(Ma(plan, {"Dominanta", {c.Dominujace.front()}, {}}));
  }
}

TEST(PlanPortretu, UkladyWiekszeZawierajaMniejsze) {
  // A grand cross of the Sun, Mars, Jupiter and Saturn holds four T-squares:
  // one text, the cross's. The others stand far from it.
  const std::array<double, 10> krzyz = {10, 155, 222, 47, 100, 190, 280, 300, 245, 320};
  const auto plan = PlanPortretu(CaloscWykresu(WykresZDlugosci(krzyz), UstawieniaDomyslne()));
  EXPECT_TRUE(Ma(plan, {"Uklady", {4}, {}}));
  EXPECT_FALSE(Ma(plan, {"Uklady", {3}, {}}));
  // Across two charts the same folding, person by person.
  const std::vector<TUklad> porown = {{TRodzajUkladu::WielkiTrygon, {{1, 1}, {2, 5}, {2, 9}}},
                                      {TRodzajUkladu::WielkiTrygon, {{1, 2}, {2, 5}, {2, 9}}},
                                      {TRodzajUkladu::TKwadrat, {{1, 7}, {1, 1}, {2, 4}}}};
  const auto p = PlanUkladowPorown(porown);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].Tabela, "UkladyPorown");
  EXPECT_EQ(p[0].Planety, porown[0].Punkty);
  EXPECT_EQ(p[1].Klucz, std::vector<int>{3});
}

TEST(PlanPortretu, CzesciWLimicieSlow) {
  const auto czesc = [](T t, std::string_view tabela, int waznosc) {
    return TCzescPortretu{t, tabela, {}, {}, waznosc};
  };
  const std::vector<TCzescPortretu> plan = {
      czesc(T::BezGodziny, "", 0),         czesc(T::Rownowaga, "Rownowaga", 2),
      czesc(T::Dominanta, "Dominanta", 1), czesc(T::Godnosc, "Godnosci", 3),
      czesc(T::Stellium, "Stellium", 2),   czesc(T::Zakonczenie, "", 0)};
  struct {
    std::vector<int> slowa;
    int limit;
    std::vector<std::size_t> zostaja;
  } przypadki[] = {
      {{20, 200, 200, 200, 200, 20},
       600,
       {0, 1, 2, 5}}, // the stellium does not fit, nor the dignity
      {{20, 200, 200, 100, 150, 20}, 600, {0, 1, 2, 4, 5}}, // a later, less weighty part fits
      {{20, 200, 200, 200, 200, 20}, 2000, {0, 1, 2, 3, 4, 5}},
      {{20, 200, 200, 200, 200, 20}, 0, {0, 5}}, // the sentences of no table always stay
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(CzesciWLimicie(plan, p.slowa, p.limit), p.zostaja) << p.limit;
}

TEST(PlanPortretu, NazwanePolozenia) {
  const std::vector<TCzescPortretu> wybrane = {
      {T::Godnosc, "Godnosci", {3, 4}, {}, 3},
      {T::Wladca, "WladcaWykresu", {9}, {{1, 6}}, 1},
      {T::Stellium, "Stellium", {1, 5}, {{1, 1}, {1, 3}, {1, 5}}, 2},
      {T::Stellium, "Stellium", {2, 9}, {{1, 1}, {1, 8}}, 2},
      {T::Dominanta, "Dominanta", {7}, {}, 1}};
  EXPECT_EQ(NazwaneWPortrecie(wybrane), (TNazwaneWPortrecie{{1, 3, 5}, {1, 6, 8}}));
}

TEST(PlanPortretu, JednaRecepcjaKazdegoRodzaju) {
  TCaloscWykresu c;
  c.Recepcje = {{TRodzajRecepcji::Wladztwo, 2, 7},
                {TRodzajRecepcji::Wladztwo, 4, 5},
                {TRodzajRecepcji::Wywyzszenie, 6, 7}};
  const auto plan = PlanPortretu(c);
  EXPECT_EQ(std::count_if(plan.begin(), plan.end(),
                          [](const TCzescPortretu& x) { return x.Temat == T::Recepcja; }),
            2);
  EXPECT_TRUE(Ma(plan, {"Recepcja", {1}, {2, 7}}));
  EXPECT_TRUE(Ma(plan, {"Recepcja", {2}, {6, 7}}));
}
