#pragma once
// What the return and progression tests share: one store for a whole suite,
// the person of the cases (the example birth in Kraków, named) and zone
// dialogs that refuse and count every question.
#include "czas.h"
#include "magazyn.h"
#include "strefy_czas.h"
#include "urodzenia.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace powroty::testy {

inline wykres::TDaneKosmotypuUrodz Osoba(bool czasZnany = true,
                                         std::string nazwa = "Jan Kowalski") {
  wykres::TDaneKosmotypuUrodz o = przyklady::JanKowalski(czasZnany);
  o.Nazwa = std::move(nazwa);
  // Kraków where the delivered places have it (19° 56' E), a minute west of
  // the example: a return finds the birth place by name and position and
  // takes its zone rules from there.
  o.Dlug = -1196;
  return o;
}

// Every question is refused and counted: a case that must settle the offset
// by itself expects Pytania == 0.
struct TPytaniaStref {
  int Pytania = 0;
  strefy::TDialogiStref DialogiStref() {
    strefy::TDialogiStref d;
    d.WybierzObszar = [this](const auto&) {
      ++Pytania;
      return -1;
    };
    d.PodajPrzesuniecie = [this] {
      ++Pytania;
      return strefy::TPodanePrzesuniecie{0, true};
    };
    d.WybierzPrzesuniecieGodziny = [this](const auto&) {
      ++Pytania;
      return strefy::TPodanePrzesuniecie{0, true};
    };
    return d;
  }
};

// One data folder for the suite: opening a store fills its texts and places.
class TMagazynPowrotow : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Tmp = new QTemporaryDir;
    auto mag = kartoteka::OtworzMagazyn(Tmp->filePath("dane"));
    ASSERT_TRUE(mag) << mag.Blad().Komunikat;
    Magazyn = mag->release();
  }
  static void TearDownTestSuite() {
    delete Magazyn;
    delete Tmp;
  }
  static inline QTemporaryDir* Tmp = nullptr;
  static inline kartoteka::TMagazyn* Magazyn = nullptr;
};

} // namespace powroty::testy
