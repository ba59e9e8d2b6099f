#pragma once
// A fresh temporary data directory per test; never the user's files.
#include "magazyn.h"
#include "obraz_bazy.h"
#include "schemat.h"

#include <QDir>
#include <QSqlQuery>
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

// A database of an older version in `katalog`, made by that version's steps,
// then `polecenia` (rows of that version).
inline void ZalozBazeWersji(const QString& katalog, int wersja, const QStringList& polecenia) {
  ASSERT_TRUE(QDir().mkpath(katalog));
  TPolaczenieBazy p(QDir(katalog).filePath(NazwaPlikuBazy), false);
  ASSERT_TRUE(p.Stan()) << p.Stan().Blad().Komunikat;
  QSqlDatabase db = p.Baza();
  QStringList wszystkie;
  for (int w = 1; w <= wersja; ++w)
    wszystkie << KrokiMigracji(w);
  wszystkie << QStringLiteral("PRAGMA user_version = %1").arg(wersja) << polecenia;
  for (const QString& polecenie : wszystkie)
    ASSERT_TRUE(QSqlQuery(db).exec(polecenie)) << polecenie.toStdString();
}

class TKatalogTestowy : public ::testing::Test {
protected:
  QTemporaryDir Tmp;
  QString Katalog() const { return Tmp.filePath("dane"); }
};

} // namespace kartoteka::testy
