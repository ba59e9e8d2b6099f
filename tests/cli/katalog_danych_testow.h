#pragma once
// One data folder for a suite of command-line tests, filled with the places
// as a first start fills it (the texts left out): seeding takes a while.
#include "magazyn.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace testy_cli {

class TKatalogDanychTestow : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Tmp = new QTemporaryDir;
    kartoteka::TOpcjeMagazynu o;
    o.Opisy = false;
    auto mag = kartoteka::OtworzMagazyn(Tmp->filePath("dane"), o);
    ASSERT_TRUE(mag) << mag.Blad().Komunikat;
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
