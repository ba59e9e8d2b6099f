// The offset of a return place at an instant: Polish rules, a foreign zone
// through its doubled hour, a place with one stored offset and one with
// several (asked).
#include "katalog_testowy.h"
#include "miejsca.h"
#include "przesuniecia.h"
#include "przesuniecie_miejsca.h"

#include <gtest/gtest.h>

using namespace kartoteka;
using obliczenia::ZakodujDateCzas;

namespace {

// Every dialog callback adds to Pytania, so each case can check how many questions its lookup
// asked.
class PrzesuniecieMiejsca : public testy::TKatalogTestowy {
protected:
  int Pytania = 0;
  // WybierzObszar always answers -1 and WybierzPrzesuniecieGodziny answers {0, true}.
  // PodajPrzesuniecie answers `podane`, and its second field is true exactly when `podane` is 0.
  strefy::TDialogiStref Dialogi(std::int32_t podane) {
    strefy::TDialogiStref d;
    d.WybierzObszar = [this](const auto&) {
      ++Pytania;
      return -1;
    };
    d.PodajPrzesuniecie = [this, podane] {
      ++Pytania;
      return strefy::TPodanePrzesuniecie{podane, podane == 0};
    };
    d.WybierzPrzesuniecieGodziny = [this](const auto&) {
      ++Pytania;
      return strefy::TPodanePrzesuniecie{0, true};
    };
    return d;
  }
};

// Builds a UT instant in 2026, the year all the cases below use.
obliczenia::TDataCzas Ut(int dzien, int miesiac, int godzina, int minuta) {
  return ZakodujDateCzas({2026, miesiac, dzien}, {godzina, minuta});
}

} // namespace

TEST_F(PrzesuniecieMiejsca, PrzesuniecieWChwili) {
  auto mag = testy::Otworz(Katalog(), true);
  ASSERT_TRUE(mag);
  const TMiejsce krakow{0, "Kraków", -1197, 3004, RodzajPolski, {}, {}};
  TMiejsce londyn{0, "Londyn", 8, 3091, RodzajZagraniczny, 1, "Europe/London"};
  TMiejsce jedno{0, "Wieś A", 600, 2000, RodzajZagraniczny, 1, {}};
  TMiejsce dwa{0, "Wieś B", 600, 2000, RodzajZagraniczny, 1, {}};
  // "Wieś A" gets one stored offset and "Wieś B" two. Each identifier is written back into its
  // TMiejsce so the lookup finds these offsets.
  for (auto [m, lista] :
       {std::pair{&jedno, std::vector<int>{-300}}, std::pair{&dwa, std::vector<int>{-300, -240}}}) {
    const auto id = ZapiszMiejsceZPrzesunieciami(*mag, *m, {0, {}, lista});
    ASSERT_TRUE(id) << id.Blad().Komunikat;
    m->IdMiejsca = *id;
  }
  // In 2026 both clock changes fall at 01:00 UT (29 March and 25 October). For Kraków, 00:30 UT on
  // 25 October is 02:30 summer time, an hour that recurs, while 01:00 UT on 29 March is the first
  // summer instant. Both give 120.
  const struct {
    const TMiejsce* Miejsce;
    obliczenia::TDataCzas Ut;
    std::int32_t Podane; // what the offset dialog answers (0: cancel)
    std::int32_t Minuty;
    bool Podwojna;
    int Pytania;
    const char* Zrodlo; // empty: fails
  } przypadki[] = {
      {&krakow, Ut(25, 10, 0, 30), 0, 120, true, 0, "polskie przepisy o czasie"},
      {&krakow, Ut(29, 3, 1, 0), 0, 120, false, 0, "polskie przepisy o czasie"},
      // London goes back at 01:00 UT: 01:30 local is BST first, GMT an hour later.
      {&londyn, Ut(25, 10, 0, 30), 0, 60, true, 0, "strefa Europe/London"},
      {&londyn, Ut(25, 10, 1, 30), 0, 0, true, 0, "strefa Europe/London"},
      {&londyn, Ut(29, 3, 1, 0), 0, 60, false, 0, "strefa Europe/London"},
      {&jedno, Ut(1, 7, 12, 0), 0, -300, false, 0, "przesunięcie miejscowości"},
      {&dwa, Ut(1, 7, 12, 0), -240, -240, false, 1, "podane przesunięcie"},
      {&dwa, Ut(1, 7, 12, 0), 0, 0, false, 1, ""},
  };
  // Pytania is reset per case because the fixture outlives the loop.
  for (const auto& p : przypadki) {
    Pytania = 0;
    const auto w = PrzesuniecieMiejscaWChwili(*mag, *p.Miejsce, p.Ut, Dialogi(p.Podane));
    const std::string opis = p.Miejsce->Nazwa.toStdString() + " " + p.Zrodlo;
    EXPECT_EQ(Pytania, p.Pytania) << opis;
    // An empty source marks the case that must fail: the place with two offsets, whose offset
    // dialog is cancelled, must report Anulowano.
    if (std::string(p.Zrodlo).empty()) {
      ASSERT_FALSE(w) << opis;
      EXPECT_EQ(w.Blad().Rodzaj, TRodzajBledu::Anulowano);
      continue;
    }
    ASSERT_TRUE(w) << opis << ": " << w.Blad().Komunikat;
    EXPECT_EQ(w->Przesuniecie.Minuty, p.Minuty) << opis;
    EXPECT_EQ(w->Przesuniecie.Podwojna.has_value(), p.Podwojna) << opis;
    EXPECT_EQ(w->Zrodlo, p.Zrodlo);
  }
}
