#pragma once
// A fresh temporary data directory per test; never the user's files.
#include "magazyn.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace kartoteka {

// The store's own sentence of a failure (a window shows it through TekstBleduOkna).
inline QString ZdanieBledu(const TBlad& blad) {
  return QString::fromStdString(blad.Komunikat);
}

// The failure's text, or empty on success.
template <class W> QString Komunikat(const W& wynik) {
  return wynik ? QString() : ZdanieBledu(wynik.Blad());
}

} // namespace kartoteka

namespace kartoteka::testy {

inline std::unique_ptr<TMagazyn> Otworz(const QString& katalog, bool zasiej = false) {
  TOpcjeMagazynu opcje;
  opcje.Zasiej = zasiej;
  auto w = OtworzMagazyn(katalog, opcje);
  EXPECT_TRUE(w.Ok()) << w.Blad().Komunikat;
  return w ? std::move(w).Wartosc() : nullptr;
}

class TKatalogTestowy : public ::testing::Test {
protected:
  QTemporaryDir Tmp;
  QString Katalog() const { return Tmp.filePath("dane"); }
};

} // namespace kartoteka::testy
