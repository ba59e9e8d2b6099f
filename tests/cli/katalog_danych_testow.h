#pragma once
// One data folder for a suite of command-line tests, by default filled with
// the places as a first start fills it (the texts left out): seeding takes a
// while.
#include "magazyn.h"
#include "miejsca.h"
#include "osoby.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testy_cli {

class TKatalogDanychTestow : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    kartoteka::TOpcjeMagazynu o;
    o.Opisy = false;
    OtworzKatalog(o);
  }
  // The suite's data folder made with `opcje`: its store, for a suite's own
  // SetUpTestSuite to write what it needs (null, the failure recorded, when
  // it cannot be opened).
  static std::unique_ptr<kartoteka::TMagazyn>
  OtworzKatalog(const kartoteka::TOpcjeMagazynu& opcje) {
    Tmp = new QTemporaryDir;
    auto mag = kartoteka::OtworzMagazyn(Tmp->filePath("dane"), opcje);
    EXPECT_TRUE(mag) << mag.Blad().Komunikat;
    return mag ? std::move(mag).Wartosc() : nullptr;
  }
  // The same, empty: no places, no texts.
  static std::unique_ptr<kartoteka::TMagazyn> OtworzPustyKatalog() {
    kartoteka::TOpcjeMagazynu o;
    o.Zasiej = false;
    o.Opisy = false;
    return OtworzKatalog(o);
  }
  // The same holding one person: Łucja Żółkiewska, born in Kraków on
  // 1990-05-17 at 14:30, GMT+2.
  static void OtworzKatalogJednejOsoby() {
    const auto mag = OtworzPustyKatalog();
    ASSERT_TRUE(mag);
    const auto krakow = kartoteka::ZapiszMiejsce(
        *mag, {0, QString::fromUtf8("Kraków"), -1196, 3004, kartoteka::RodzajPolski, std::nullopt});
    ASSERT_TRUE(krakow);
    const auto osoba = kartoteka::ZapiszOsobe(*mag, {0,
                                                     QString::fromUtf8("Żółkiewska"),
                                                     QString::fromUtf8("Łucja"),
                                                     {1990, 5, 17},
                                                     obliczenia::TCzasZegarowy{14, 30},
                                                     120,
                                                     *krakow});
    ASSERT_TRUE(osoba);
  }
  static void TearDownTestSuite() {
    delete Tmp;
    Tmp = nullptr;
  }
  // A file of the suite's temporary folder; "dane" is the data folder.
  static std::string Sciezka(const char* nazwa) { return Tmp->filePath(nazwa).toStdString(); }
  static std::string KatalogDanych() { return Sciezka("dane"); }

  static inline QTemporaryDir* Tmp = nullptr;
};

} // namespace testy_cli
