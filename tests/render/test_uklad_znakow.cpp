// Glyph layout of both wheels over many charts of the real sky: no two point
// glyphs overlap, and none lies under person B's Ascendant arrow or in the
// sign ring. Built twice: with thousands of charts, and with a few for the
// sanitizer run.
#include "grafika_porown.h"
#include "kolo.h"
#include "wykres_urodz.h"

#include <QPolygon>

#include <cmath>
#include <random>

#include <gtest/gtest.h>

using namespace grafika;

#ifndef LICZBA_WYKRESOW
#define LICZBA_WYKRESOW 2000
#endif

namespace {

constexpr int S = RozmiarKola;

QRect Pudelko(const TProstokatTrafienia& p) {
  const auto j = [](long double u) { return int(std::lround(static_cast<double>(u * S))); };
  return QRect(QPoint(j(p.X1), j(p.Y1)), QPoint(j(p.X2) - 1, j(p.Y2) - 1));
}

// A birth between 1900 and 2050 anywhere between 60 degrees south and north.
wykres::TDaneKosmotypuUrodz LosowaOsoba(std::mt19937& los) {
  std::uniform_real_distribution<double> dzien(1.0, 55000.0);
  std::uniform_int_distribution<int> dlug(-180 * 60, 180 * 60), szer(-60 * 60, 60 * 60);
  wykres::TDaneKosmotypuUrodz d;
  d.DataCzas.Wartosc = dzien(los);
  d.Dlug = dlug(los);
  d.Szer = szer(los);
  return d;
}

std::string Pary(const std::vector<QRect>& pudelka, int od = 1) {
  std::string bledy;
  for (std::size_t i = 0; i < pudelka.size(); ++i)
    for (std::size_t j = i + 1; j < pudelka.size(); ++j)
      if (pudelka[i].intersects(pudelka[j]))
        bledy +=
            " " + std::to_string(i + std::size_t(od)) + "/" + std::to_string(j + std::size_t(od));
  return bledy;
}

TEST(UkladZnakow, ZadneDwaZnakiSieNieNakladajaAStrzalkaNieZakrywaPlanety) {
  std::mt19937 los(20261213);
  int wykresy = 0;
  while (wykresy < LICZBA_WYKRESOW) {
    const auto a = wykres::ObliczWykresUrodz(LosowaOsoba(los));
    const auto b = wykres::ObliczWykresUrodz(LosowaOsoba(los));
    if (!a || !b)
      continue;
    ++wykresy;

    TStanGrafiki stan;
    UstawPalete(stan.Paleta, false);
    TProstokatySymboli symbole{};
    TProstokatyKropek kropki{};
    (void)RysujKolo(stan, *a, symbole, kropki);
    std::vector<QRect> urodz;
    for (int p = 1; p <= 12; ++p)
      urodz.push_back(Pudelko(symbole[p]));
    const std::string nakladki = Pary(urodz);
    ASSERT_EQ(nakladki, "") << "natal wheel, chart " << wykresy;

    TStanGrafikiPorown stanP;
    UstawPalete(stanP.Paleta, false);
    TProstokatySymboliPorown symboleP{};
    TProstokatyKropekPorown kropkiP{};
    (void)RysujKoloPorown(stanP, *a, *b, TAspektyPorown{}, symboleP, kropkiP);
    std::vector<QRect> porown;
    for (int e = 1; e <= 24; ++e)
      porown.push_back(Pudelko(symboleP[e]));
    ASSERT_EQ(Pary(porown), "") << "comparison wheel, chart " << wykresy;
    const TGeometriaKola& k = stanP.Kolo;
    const double asc = b->Wierzcholek[1];
    const QRect strzalka = QPolygon({PunktNaKole(k, asc, 1000), PunktNaKole(k, asc + 1.5, 920),
                                     PunktNaKole(k, asc - 1.5, 920)})
                               .boundingRect();
    const double R1 = 1000 - 0.14 * S;
    for (int e = 13; e <= 24; ++e) {
      const QRect& r = porown[std::size_t(e - 1)];
      ASSERT_FALSE(r.intersects(strzalka)) << "glyph " << e << ", chart " << wykresy;
      // Person B's glyphs stay in the outer band, out of the sign ring.
      for (const QPoint& rog : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        ASSERT_GT(std::hypot(rog.x() - k.SrodekX, rog.y() - k.SrodekY), R1)
            << "glyph " << e << ", chart " << wykresy;
    }
  }
}

} // namespace
