/*
 * Builds the fixtures of the interpretation tests: an empty store opened in a temporary folder,
 * rows added to its description tables by key, and hand-made charts with round positions. Dodaj
 * names the key columns from the table definitions in kartoteka::TabeleOpisow, so a test gives
 * only the table, the key values and the text. WykresStopniowy builds a chart whose planets sit on
 * known signs and houses, UstawDomy moves its cusps, and BezCzasu clears everything a birth time
 * would set.
 */
#include "opisy_testowe.h"

#include "opisy_zrodlo.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <cmath>

namespace interpretacja::testy {

namespace {

// Takes the first LiczbaKluczy column names of the named table, joined by commas; an unknown name
// records a non-fatal failure and returns an empty list, so the INSERT built from it then fails.
QString Kolumny(const QString& tabela) {
  for (const kartoteka::TTabelaOpisowDef& d : kartoteka::TabeleOpisow)
    if (tabela == QLatin1String(d.Nazwa)) {
      QStringList k;
      for (int i = 0; i < d.LiczbaKluczy; ++i)
        k << QString::fromLatin1(d.Kolumny[static_cast<std::size_t>(i)]);
      return k.join(", ");
    }
  ADD_FAILURE() << "no description table " << tabela.toStdString();
  return {};
}

} // namespace

// Katalog_ is declared before Magazyn_ and Zrodlo_, so the temporary folder exists before the
// store is opened in it.
TOpisyTestowe::TOpisyTestowe() {
  kartoteka::TOpcjeMagazynu opcje;
  opcje.Zasiej = false;
  // Empty description tables: each test adds only the rows it reads.
  opcje.Opisy = false;
  auto w = kartoteka::OtworzMagazyn(Katalog_.filePath("dane"), opcje);
  EXPECT_TRUE(w.Ok()) << w.Blad().Komunikat;
  if (w)
    Magazyn_ = std::move(w).Wartosc();
  Zrodlo_ = ZrodloZMagazynu(*Magazyn_);
}

void TOpisyTestowe::Dodaj(const char* tabela, std::initializer_list<int> klucz,
                          const QString& opis) {
  QStringList wartosci;
  for (int k : klucz)
    wartosci << QString::number(k);
  QSqlQuery q(Magazyn_->Baza());
  // The key values go into the statement as number literals and only the text is bound; for
  // example Dodaj("pwz", {5, 5}, t) gives "INSERT INTO pwz (<two key columns>, Opis) VALUES (5, 5,
  // :opis)".
  q.prepare(QStringLiteral("INSERT INTO %1 (%2, Opis) VALUES (%3, :opis)")
                .arg(QString::fromLatin1(tabela), Kolumny(tabela), wartosci.join(", ")));
  q.bindValue(":opis", opis);
  EXPECT_TRUE(q.exec()) << tabela;
}

wykres::TPozycjaWZnaku Pozycja(double dlugosc) {
  // Adding 360 first keeps longitudes from -360 upward in 0..360: -10 becomes 350, sign int(350 /
  // 30) + 1 = 12, degree 350 - 330 = 20.
  const double l = std::fmod(dlugosc + 360.0, 360.0);
  const int znak = int(l / 30.0) + 1;
  return {znak, l - 30.0 * (znak - 1)};
}

void UstawDomy(wykres::TWykresUrodz& w, double ascendent) {
  for (int h = 1; h <= 12; ++h)
    w.PozycjaDomu[h] = Pozycja(ascendent + 30.0 * (h - 1));
  // Only cusps 1..6 get a longitude; MC is then taken as cusp 4 plus 180°, so an ascendant of 80
  // gives cusp 4 at 170 and MC at 350.
  for (int h = 1; h <= 6; ++h)
    w.Wierzcholek[h] = std::fmod(ascendent + 30.0 * (h - 1), 360.0);
  w.Ascendent = w.Wierzcholek[1];
  w.MC = std::fmod(w.Wierzcholek[4] + 180.0, 360.0);
  w.PozycjaAsc = w.PozycjaDomu[1];
  w.PozycjaMC = w.PozycjaDomu[10];
}

wykres::TWykresUrodz WykresStopniowy() {
  wykres::TWykresUrodz w;
  for (int p = 1; p <= 10; ++p) {
    w.DlugEkl[p] = 30.0 * (p - 1) + 5.5;
    w.PozycjaPunktu[p] = {p, 5.5};
    w.DomPunktu[p] = p;
  }
  // The two nodes get a sign position and house 1 but keep their default DlugEkl.
  for (int p = 11; p <= 12; ++p) {
    w.PozycjaPunktu[p] = {1, 0.0};
    w.DomPunktu[p] = 1;
  }
  UstawDomy(w, 0.0);
  return w;
}

// Works on its own copy of the chart and returns it, leaving the caller's chart unchanged.
wykres::TWykresUrodz BezCzasu(wykres::TWykresUrodz w) {
  for (int p = 1; p <= 12; ++p)
    w.DomPunktu[p] = 0;
  for (int h = 1; h <= 12; ++h)
    w.PozycjaDomu[h] = {};
  for (int h = 1; h <= 6; ++h)
    w.Wierzcholek[h] = 0;
  w.Ascendent = w.MC = 0;
  w.PozycjaAsc = w.PozycjaMC = {};
  return w;
}

} // namespace interpretacja::testy
