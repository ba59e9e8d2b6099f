#pragma once
// One data folder for a suite of command-line tests, by default filled with
// the places as a first start fills it (the texts left out): seeding takes a
// while.
#include "magazyn.h"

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
