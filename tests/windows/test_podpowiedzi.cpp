// Hover decisions without a window: which text, how wide, where, and when
// the hint stays or goes; the hit tests over recorded boxes and grid cells.
#include "opisy_testowe.h"
#include "podpowiedzi.h"
#include "trafienia.h"

#include <gtest/gtest.h>

namespace okna {
namespace {

using interpretacja::testy::TOpisyTestowe;
using TAkcja = TPodpowiedz::TAkcja;

grafika::TProstokatTrafienia Pudelko(int x1, int y1, int x2, int y2) {
  return {x1 / 500.0L, x2 / 500.0L, y1 / 500.0L, y2 / 500.0L};
}

TEST(Trafienia, SlotyIKomorkiSiatkiUrodzeniowej) {
  const struct {
    TKomorka k;
    int slot;
  } przypadki[] = {
      {{2, 1}, 1}, {{14, 1}, 13}, {{3, 2}, 14}, {{14, 12}, 90}, {{13, 12}, 89},
      {{1, 1}, 0}, {{5, 5}, 0},   {{4, 6}, 0},  {{15, 1}, 0},   {{14, 13}, 0},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(SlotSiatkiUrodz(p.k), p.slot) << p.k.Wiersz << "," << p.k.Kolumna;
  // 521 x 231 with 13 columns and 14 rows: the pointer at (5, 228) is in row 14, column 1.
  const TKomorka k = KomorkaSiatki({521, 231}, 1.0L / 13, 1.0L / 14, {5, 228});
  EXPECT_EQ(k.Wiersz, 14);
  EXPECT_EQ(k.Kolumna, 1);
  EXPECT_EQ(KomorkaSiatki({521, 231}, 1.0L / 13, 1.0L / 14, {-1, 5}).Wiersz, 0);
}

TEST(Trafienia, KrawedzieWliczoneNizszyNumerWygrywa) {
  grafika::TProstokatyKropek kropki{};
  grafika::TProstokatySymboli symbole{};
  for (int i = 1; i <= 14; ++i)
    kropki[i] = Pudelko(400, 400, 401, 401);
  kropki[1] = Pudelko(100, 100, 110, 110);
  kropki[2] = Pudelko(105, 105, 115, 115);
  symbole[1] = Pudelko(108, 100, 130, 120);
  const auto traf = [&](QPoint p) {
    return TrafKolo(
        kropki, symbole, 14, [](int i) { return i <= 10; }, QSize(500, 500), p);
  };
  EXPECT_EQ(traf({110, 110}).Punkt, 1);
  EXPECT_TRUE(traf({110, 110}).NaKropce);
  EXPECT_EQ(traf({111, 111}).Punkt, 1); // Sun's glyph before the Moon's dot
  EXPECT_FALSE(traf({111, 111}).NaKropce);
  EXPECT_EQ(traf({106, 112}).Punkt, 2);
  EXPECT_EQ(traf({131, 100}).Punkt, 0);
  // Scaled to another image size the boxes follow.
  EXPECT_EQ(PudelkoWPikselach(kropki[1], {1000, 250}), QRect(QPoint(200, 50), QPoint(220, 55)));
}

class Podpowiedzi : public ::testing::Test {
protected:
  Podpowiedzi() {
    for (int i = 1; i <= 14; ++i)
      Kropki[i] = Pudelko(20 * i, 10, 20 * i + 8, 18);
    for (int i = 1; i <= 12; ++i)
      Symbole[i] = Pudelko(20 * i, 30, 20 * i + 12, 44);
    Opisy.Dodaj("Stopnie", {6}, "Opis stopnia.");
    Opisy.Dodaj("pwz", {1, 1}, "Opis znaku.");
    Opisy.Dodaj("pwd", {1, 1}, "Opis domu.");
    Opisy.Dodaj("Aspekty", {1, 14}, "Słońce i szczyt nieba.");
  }
  TOpisyTestowe Opisy;
  wykres::TWykresUrodz Wykres = interpretacja::testy::WykresStopniowy();
  interpretacja::TPokazaneAspekty Pokazane{};
  interpretacja::TInterpretacjaUrodz I{Wykres, Pokazane, Opisy.Zrodlo()};
  grafika::TProstokatyKropek Kropki{};
  grafika::TProstokatySymboli Symbole{};
  int Ostatni = 0;

  TPodpowiedz Kolo(QPoint p) {
    return PodpowiedzKolaUrodz(Ostatni, Kropki, Symbole, {500, 500}, p, I);
  }
};

TEST_F(Podpowiedzi, KropkaSloncaPotemZnakSlonca) {
  const TPodpowiedz kropka = Kolo({24, 14});
  EXPECT_EQ(kropka.Akcja, TAkcja::Pokaz);
  EXPECT_EQ(kropka.Tekst, "SŁOŃCE  6° BARANA\n\r\n\rOpis stopnia.");
  EXPECT_EQ(kropka.Szerokosc, 300);
  EXPECT_EQ(kropka.Wolne, QRect(QPoint(20, 10), QPoint(28, 18))); // the dot's box
  EXPECT_EQ(Ostatni, 1);
  EXPECT_EQ(Kolo({24, 15}).Akcja, TAkcja::BezZmian);
  EXPECT_EQ(Kolo({25, 15}).Akcja, TAkcja::BezZmian);

  const TPodpowiedz znak = Kolo({30, 40});
  EXPECT_EQ(znak.Akcja, TAkcja::Pokaz);
  EXPECT_EQ(znak.Tekst, "SŁOŃCE W BARANIE\n\rOpis znaku.\n\r\n\rSŁOŃCE W 1. DOMU\n\rOpis domu.");
  EXPECT_EQ(znak.Szerokosc, 750);
  EXPECT_EQ(znak.Wolne, QRect(QPoint(20, 30), QPoint(32, 44)));

  EXPECT_EQ(Kolo({5, 5}).Akcja, TAkcja::Ukryj);
  EXPECT_EQ(Ostatni, 0);
}

TEST_F(Podpowiedzi, ZnakWezlaNicKropkaWezlaStopien) {
  EXPECT_EQ(Kolo({20 * 11 + 4, 40}).Akcja, TAkcja::Ukryj);
  const TPodpowiedz kropka = Kolo({20 * 11 + 4, 14});
  EXPECT_EQ(kropka.Akcja, TAkcja::Pokaz);
  EXPECT_TRUE(kropka.Tekst.startsWith("WĘZEŁ KSIĘŻYCOWY  0° BARANA"));
  // Without a birth time the Ascendant's marker has nothing to say.
  Wykres = interpretacja::testy::BezCzasu(Wykres);
  EXPECT_EQ(Kolo({20 * 13 + 4, 14}).Akcja, TAkcja::Ukryj);
  // … and the glyph shows the sign block alone.
  EXPECT_EQ(Kolo({30, 40}).Tekst, "SŁOŃCE W BARANIE\n\rOpis znaku.");
}

TEST_F(Podpowiedzi, SiatkaUrodzeniowaSlotTrzynasty) {
  const TSiatka siatka{1.0L / 13, 1.0L / 14};
  Pokazane[13] = {9, 1.4, true}; // Sun square MC
  const QPoint komorka(10, 225); // column 1, row 14
  const TPodpowiedz p = PodpowiedzSiatkiUrodz(Ostatni, siatka, {521, 231}, komorka, I);
  EXPECT_EQ(p.Akcja, TAkcja::Pokaz);
  EXPECT_EQ(p.Tekst, "KWADRATURA (-1°)  SŁOŃCE-MC\n\r\n\rSłońce i szczyt nieba.");
  EXPECT_EQ(p.Wolne, QRect(QPoint(0, 214), QPoint(40, 231))); // the whole cell
  EXPECT_EQ(Ostatni, 13);
  EXPECT_EQ(PodpowiedzSiatkiUrodz(Ostatni, siatka, {521, 231}, {12, 226}, I).Akcja,
            TAkcja::BezZmian);
  // The label on the diagonal, the area right of the triangle, a minor kind set to -1.
  for (const QPoint poza : {QPoint(10, 5), QPoint(515, 100), QPoint(50, 30), QPoint(10, 41)})
    EXPECT_EQ(PodpowiedzSiatkiUrodz(Ostatni, siatka, {521, 231}, poza, I).Akcja, TAkcja::Ukryj)
        << poza.x() << "," << poza.y();
}

TEST(MiejscePodpowiedzi, ObokWolnegoPolaNaEkranieIPozaPrzyciskami) {
  const QRect ekran(0, 0, 1366, 738);
  const QSize maly(300, 120), duzy(750, 300);
  // A window's Zapisz/Drukuj row near the bottom right, as in the natal window.
  const std::vector<QRect> przyciski{{QRect(560, 640, 75, 25)},
                                     {QRect(640, 640, 75, 25)},
                                     {QRect(740, 640, 75, 25)},
                                     {QRect(820, 640, 75, 25)}};
  const struct {
    QRect wolne;
    QSize rozmiar;
    QPoint oczekiwane; // (-1, -1): any place that keeps the rules
  } przypadki[] = {
      {{100, 100, 20, 20}, maly, {132, 132}},   // room below and right: there, 12 px away
      {{1300, 100, 20, 20}, maly, {1066, 132}}, // at the right edge: moved in, still below
      {{100, 700, 20, 20}, maly, {132, 618}},   // at the bottom: moved up, beside it
      {{1300, 700, 20, 20}, maly, {1066, 568}}, // bottom right corner: above it
      {{520, 560, 30, 16}, maly, {-1, -1}},     // just above the buttons: not over them
      {{700, 300, 40, 16}, duzy, {616, 328}},   // a long text in the middle: below
      {{900, 350, 20, 20}, duzy, {616, 38}},    // below would cover the buttons: above
      {{600, 620, 20, 16}, duzy, {-1, -1}},
  };
  for (const auto& p : przypadki) {
    const QPoint m = MiejscePodpowiedzi(p.wolne, p.rozmiar, ekran, przyciski);
    const QRect r(m, p.rozmiar);
    const std::string przypadek = std::to_string(p.wolne.x()) + "," + std::to_string(p.wolne.y());
    if (p.oczekiwane != QPoint(-1, -1)) {
      EXPECT_EQ(m, p.oczekiwane) << przypadek;
    }
    EXPECT_TRUE(ekran.contains(r)) << przypadek;
    EXPECT_FALSE(r.intersects(p.wolne)) << przypadek << ": the hint covers the pointer";
    for (const QRect& b : przyciski)
      EXPECT_FALSE(r.intersects(b)) << przypadek << ": the hint covers a button";
  }
  // The last rows of the natal aspect grid, left of the button rows with
  // "Zamknij" below them: a long hint goes above the buttons rather than
  // over "Zamknij", beside no free side of the cell.
  const std::vector<QRect> okno{{573, 633, 75, 25}, {651, 633, 75, 25}, {747, 633, 75, 25},
                                {825, 633, 75, 25}, {903, 633, 75, 25}, {911, 677, 75, 25}};
  const QRect ekran768(0, 0, 1366, 768);
  for (const QRect wolne : {QRect(443, 666, 40, 16), QRect(523, 650, 40, 16)}) {
    const QRect r(MiejscePodpowiedzi(wolne, {700, 110}, ekran768, okno), QSize(700, 110));
    const std::string przypadek = std::to_string(wolne.x()) + "," + std::to_string(wolne.y());
    EXPECT_TRUE(ekran768.contains(r)) << przypadek;
    EXPECT_FALSE(r.intersects(wolne)) << przypadek;
    for (const QRect& b : okno)
      EXPECT_FALSE(r.intersects(b)) << przypadek << ": the hint covers a button";
  }
  // Every place of the pointer over a 1366 x 738 work area: never under the pointer.
  for (int x = 0; x < 1366; x += 37)
    for (int y = 0; y < 738; y += 29) {
      const QRect wolne(x, y, 12, 12);
      const QRect r(MiejscePodpowiedzi(wolne, duzy, ekran, {}), duzy);
      ASSERT_TRUE(ekran.contains(r));
      ASSERT_FALSE(r.intersects(wolne)) << x << "," << y;
    }
}

} // namespace
} // namespace okna
