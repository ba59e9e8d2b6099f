// Geometry of the natal wheel: turn, axis ends, hit rectangles, spreading.
#include "kolo.h"
#include "wykres_testowy.h"
#include "zapis_rysunku.h"

#include <cmath>
#include <utility>

#include <gtest/gtest.h>

using namespace grafika;

namespace {

constexpr int S = RozmiarKola;
constexpr double Ri = 1000 - 200.1 - 40.02;
constexpr double PromienStartu = Ri - 133 / 2.0 - 100 / 4.0;

struct TKolo {
  TStanGrafiki Stan;
  TProstokatySymboli Symbole;
  TProstokatyKropek Kropki;
  QPicture Obraz;
};

TKolo Narysuj(const wykres::TWykresUrodz& w, bool druk = false) {
  TKolo k;
  UstawPalete(k.Stan.Paleta, druk);
  k.Obraz = RysujKolo(k.Stan, w, k.Symbole, k.Kropki);
  return k;
}

QPoint Rog(const TProstokatTrafienia& p) {
  return QPoint(static_cast<int>(std::lround(static_cast<double>(p.X1 * S))),
                static_cast<int>(std::lround(static_cast<double>(p.Y1 * S))));
}

// Points 3..12 far away from the first two, 15 degrees apart.
std::array<double, 12> Dwa(double l1, double l2, double asc) {
  std::array<double, 12> d{};
  d[0] = l1;
  d[1] = l2;
  for (int i = 2; i < 12; ++i)
    d[static_cast<std::size_t>(i)] = asc + 150 + 15 * i;
  return d;
}

} // namespace

TEST(Kolo, ObrotAscendentIOsie) {
  for (const double asc : {0.0, 123.4, 359.9}) {
    const TKolo k = Narysuj(WykresTestowy(Dwa(10, 50, asc), asc));
    EXPECT_EQ(k.Stan.Kolo.Obrot, -asc);
    EXPECT_EQ(k.Stan.Kolo.SrodekX, 1000);
    EXPECT_EQ(k.Stan.Kolo.SrodekY, 1000);
    // The Ascendant marker: a 12-unit square around (240, 1000).
    EXPECT_EQ(k.Kropki[13], Ulamki(234, 994, 246, 1006, S)) << asc;
    // The red axis of width 10 runs from (240, 1000) to (1760, 1000).
    const TZapisRysunku z = ZapiszRysunek(k.Obraz, S, S);
    int czerwone = 0;
    for (const auto& l : z.Linie())
      if (l.KolorPiora == QColor(255, 0, 0) && l.GruboscPiora == 10) {
        ++czerwone;
        EXPECT_EQ(l.Punkty[0], QPointF(240, 1000));
        EXPECT_EQ(l.Punkty[1], QPointF(1760, 1000));
      }
    EXPECT_EQ(czerwone, 1);
  }
}

// Every system draws the Ascendant and the Midheaven where they are: on cusp
// 1 and cusp 10 in the quadrant systems, as axes of their own where the
// houses are equal or whole signs (and then every cusp is a plain line).
TEST(Kolo, OsieAscIMCWKazdymSystemieDomow) {
  const struct {
    char System;
    double Wierzcholek1, Asc, MC;
    int CzarneWierzcholki;
  } przypadki[] = {
      {'P', 12, 12, 282, 4},
      {'E', 12, 12, 300.5, 5},
      {'W', 0, 17, 290, 6},
  };
  for (const auto& p : przypadki) {
    wykres::TWykresUrodz w = WykresTestowy(Dwa(100, 140, p.Wierzcholek1), p.Wierzcholek1);
    w.SystemDomow = p.System;
    w.Ascendent = p.Asc;
    w.MC = p.MC;
    const TKolo k = Narysuj(w);
    EXPECT_EQ(k.Stan.Kolo.Obrot, -p.Asc) << p.System;
    const auto os = [&](double l) {
      return std::pair(QPointF(PunktNaKole(k.Stan.Kolo, l, Ri)),
                       QPointF(PunktNaKole(k.Stan.Kolo, l + 180, Ri)));
    };
    int asc = 0, mc = 0, czarne = 0;
    for (const auto& l : ZapiszRysunek(k.Obraz, S, S).Linie()) {
      const auto konce = std::pair(l.Punkty[0], l.Punkty[1]);
      if (l.KolorPiora == k.Stan.Paleta.KolorOsiAsc && l.GruboscPiora == 10) {
        ++asc;
        EXPECT_EQ(konce, os(p.Asc)) << p.System;
      } else if (l.KolorPiora == k.Stan.Paleta.KolorOsiMC && l.GruboscPiora == 10) {
        ++mc;
        EXPECT_TRUE(konce == os(p.MC) || konce == os(p.MC + 180)) << p.System;
      } else {
        // A plain cusp runs across the wheel, from the degree ring to the degree ring.
        const auto r = [](QPointF q) { return std::hypot(q.x() - 1000, q.y() - 1000); };
        czarne += std::fabs(r(l.Punkty[0]) - Ri) < 1 && std::fabs(r(l.Punkty[1]) - Ri) < 1;
      }
    }
    EXPECT_EQ(asc, 1) << p.System;
    EXPECT_EQ(mc, 1) << p.System;
    EXPECT_EQ(czarne, p.CzarneWierzcholki) << p.System;
    const TPudelko a = PudelkoKropki(PunktNaKole(k.Stan.Kolo, p.Asc, Ri), 12);
    EXPECT_EQ(k.Kropki[13], Ulamki(a.L, a.T, a.R, a.B, S)) << p.System;
    const TPudelko m = PudelkoKropki(PunktNaKole(k.Stan.Kolo, p.MC, Ri), 12);
    EXPECT_EQ(k.Kropki[14], Ulamki(m.L, m.T, m.R, m.B, S)) << p.System;
  }
}

TEST(Kolo, SlonceNigdySieNieRusza) {
  // However crowded its neighbourhood, the Sun keeps its start radius.
  for (const double l : {0.0, 77.7, 200.0}) {
    std::array<double, 12> d;
    d.fill(l);
    const TKolo k = Narysuj(WykresTestowy(d, 30));
    const QPoint oczekiwany = PunktNaKole(k.Stan.Kolo, l, PromienStartu) - QPoint(50, 66);
    EXPECT_EQ(Rog(k.Symbole[1]), oczekiwany) << l;
  }
}

QRect Pudelko(const TProstokatTrafienia& p) {
  return QRect(Rog(p), QPoint(static_cast<int>(std::lround(static_cast<double>(p.X2 * S))) - 1,
                              static_cast<int>(std::lround(static_cast<double>(p.Y2 * S))) - 1));
}

TEST(Kolo, DwaPunktyWJednymMiejscu) {
  // The Moon's glyph moves in along its own ray until it clears the Sun's.
  const double asc = 40;
  for (const double odAsc : {0.0, 180.0, 90.0, 270.0, 33.0}) {
    const double l = asc + odAsc;
    const TKolo k = Narysuj(WykresTestowy(Dwa(l, l, asc), asc));
    const QRect slonce = Pudelko(k.Symbole[1]), ksiezyc = Pudelko(k.Symbole[2]);
    EXPECT_FALSE(slonce.adjusted(-4, -4, 4, 4).intersects(ksiezyc)) << odAsc;
    const QPointF ws = slonce.center() - QPointF(1000, 1000);
    const QPointF wk = ksiezyc.center() - QPointF(1000, 1000);
    EXPECT_LT(std::hypot(wk.x(), wk.y()), std::hypot(ws.x(), ws.y())) << odAsc;
    EXPECT_NEAR(std::atan2(wk.y(), wk.x()), std::atan2(ws.y(), ws.x()), 0.02) << odAsc;
  }
}

TEST(Kolo, StelliumRozchodziSieBezNakladania) {
  // All twelve points in one place: the ray holds some, the rest stand beside it.
  for (const double l : {100.0, 5.0, 271.0}) {
    std::array<double, 12> d;
    d.fill(l);
    const TKolo k = Narysuj(WykresTestowy(d, 10));
    for (int p = 1; p <= 12; ++p) {
      const QRect a = Pudelko(k.Symbole[p]);
      for (int q = p + 1; q <= 12; ++q)
        EXPECT_FALSE(a.intersects(Pudelko(k.Symbole[q]))) << p << "/" << q;
      // Inside the degree ring.
      for (const QPoint& r : {a.topLeft(), a.topRight(), a.bottomLeft(), a.bottomRight()})
        EXPECT_LT(std::hypot(r.x() - 1000, r.y() - 1000), Ri) << p;
    }
  }
}

TEST(Kolo, ProstokatyTrafieniaToUlamkiRysunku) {
  const wykres::TWykresUrodz w = WykresPrzykladowy();
  const TKolo k = Narysuj(w);
  const TZapisRysunku z = ZapiszRysunek(k.Obraz, S, S);
  for (int p = 1; p <= 12; ++p) {
    const TProstokatTrafienia& s = k.Symbole[p];
    EXPECT_TRUE(s.X1 >= 0 && s.X2 <= 1 && s.Y1 >= 0 && s.Y2 <= 1) << p;
    // The glyph box is the glyph's width and the font's height.
    const bool wezel = p >= 11;
    EXPECT_NEAR(static_cast<double>((s.X2 - s.X1) * S), wezel ? 70 : 100, 0.5) << p;
    EXPECT_NEAR(static_cast<double>((s.Y2 - s.Y1) * S), wezel ? 93 : 133, 0.5) << p;
    // The glyph is drawn at that corner.
    const auto teksty = z.TekstyRowne(QString(QLatin1Char(ZnakiPunktow[p])));
    ASSERT_EQ(teksty.size(), 1u) << p;
    EXPECT_EQ(teksty[0].RogLewyGorny.toPoint(), Rog(s)) << p;
    // The dot: 12 units around the point on the middle of the degree ring.
    const QPoint srodek = PunktNaKole(k.Stan.Kolo, w.DlugEkl[p], Ri + 40.02 / 2);
    const TPudelko d = PudelkoKropki(srodek, 12);
    EXPECT_EQ(k.Kropki[p], Ulamki(d.L, d.T, d.R, d.B, S)) << p;
    EXPECT_EQ(d.R - d.L, 12);
  }
  const QPoint mc = PunktNaKole(k.Stan.Kolo, w.MC, Ri);
  const TPudelko d = PudelkoKropki(mc, 12);
  EXPECT_EQ(k.Kropki[14], Ulamki(d.L, d.T, d.R, d.B, S));
}

TEST(Kolo, DwanascieZnakowZodiakuIKolory) {
  const TKolo k = Narysuj(WykresPrzykladowy());
  const TZapisRysunku z = ZapiszRysunek(k.Obraz, S, S);
  for (int s = 1; s <= 12; ++s) {
    const auto t = z.TekstyRowne(QString(QLatin1Char(ZnakiZodiaku[s])));
    ASSERT_EQ(t.size(), 1u) << s;
    EXPECT_EQ(t[0].Kolor, k.Stan.Paleta.KolorZnakow);
    EXPECT_EQ(t[0].Em, 160);
    const QPoint c = PunktNaKole(k.Stan.Kolo, 30 * (s - 0.5), 1000 - 100.05);
    EXPECT_EQ(t[0].RogLewyGorny.toPoint(), c - QPoint(60, 80)) << s;
  }
  EXPECT_EQ(z.TekstyRowne("4")[0].Kolor, k.Stan.Paleta.KolorSwiatel);
  EXPECT_EQ(z.TekstyRowne(">")[0].Kolor, k.Stan.Paleta.KolorWezlow);
  EXPECT_EQ(z.TekstyRowne(">")[0].Em, 93); // the nodes are smaller (70 points)
}

TEST(Kolo, WDrukuBezBialegoKwadratu) {
  const auto biale = [](const TKolo& k) {
    int n = 0;
    for (const auto& s : ZapiszRysunek(k.Obraz, S, S).Ksztalty)
      if (s.Pedzel.style() == Qt::SolidPattern && s.Pedzel.color() == QColor(Qt::white))
        ++n;
    return n;
  };
  EXPECT_EQ(biale(Narysuj(WykresPrzykladowy(), false)), 1);
  EXPECT_EQ(biale(Narysuj(WykresPrzykladowy(), true)), 0);
}

TEST(Kolo, RetroDomyIAspektyNieZmieniajaKola) {
  wykres::TWykresUrodz a = WykresPrzykladowy();
  wykres::TWykresUrodz b = a;
  b.Retro = {};
  b.DomPunktu = {};
  b.Aspekty = {};
  TKolo ka = Narysuj(a), kb = Narysuj(b);
  EXPECT_EQ(ka.Obraz.size(), kb.Obraz.size());
  EXPECT_EQ(QByteArray(ka.Obraz.data(), ka.Obraz.size()),
            QByteArray(kb.Obraz.data(), kb.Obraz.size()));
}
