// Glyph tables, colour rules, palettes, the wheel point and the degree text.
#include "plotno.h"
#include "pozycje_legendy.h"
#include "tabele.h"
#include "znaki.h"

#include "czcionki.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <map>

using namespace grafika;

TEST(Znaki, TabliceZnakowToCiagiAscii) {
  for (int s = 1; s <= 12; ++s)
    EXPECT_EQ(ZnakiZodiaku[s], '(' + s - 1);
  for (int p = 1; p <= 12; ++p)
    EXPECT_EQ(ZnakiPunktow[p], '4' + p - 1);
  const char aspekty[] = "@LAMNBOCPDQEFRGHJK";
  for (int i = 1; i <= 18; ++i)
    EXPECT_EQ(ZnakiAspektow[i].Znak, aspekty[i - 1]);
}

// Every kind the settings can tick has a glyph, so what is ticked is drawn.
TEST(Znaki, KazdyRodzajMaZnak) {
  for (int r = -1; r <= 18; ++r)
    EXPECT_EQ(WpisZnakuAspektu(r) != 0, r >= 0 && r <= 17) << "rodzaj " << r;
  EXPECT_EQ(WpisZnakuAspektu(0), 1);
  EXPECT_EQ(WpisZnakuAspektu(8), 9);
  EXPECT_EQ(WpisZnakuAspektu(17), 18);
}

TEST(Znaki, KlasyKolorowAspektow) {
  TPaletaWykresu p;
  const struct {
    int rodzaj;
    QColor kolor;
  } przypadki[] = {{0, p.KolorSwiatel},    {2, Qt::black},      {5, p.KolorNapiety},
                   {7, p.KolorHarmonijny}, {9, p.KolorNapiety}, {11, p.KolorHarmonijny},
                   {12, p.KolorNapiety},   {14, Qt::black},     {15, p.KolorNapiety},
                   {16, Qt::black},        {17, Qt::black},     {1, Qt::black}};
  for (const auto& c : przypadki)
    EXPECT_EQ(KolorAspektu(p, c.rodzaj), c.kolor) << "rodzaj " << c.rodzaj;
}

TEST(Znaki, KolorZnakuPunktuWedlugZnaku) {
  TPaletaWykresu p;
  p.KolorWezlow = QColor(1, 2, 3); // tell the nodes from the signs
  for (int i = 1; i <= 12; ++i) {
    const char z = ZnakiPunktow[i];
    const QColor oczekiwany = i <= 2 ? p.KolorSwiatel : (i >= 11 ? p.KolorWezlow : p.KolorPlanet);
    EXPECT_EQ(KolorZnakuPunktu(p, z), oczekiwany) << "punkt " << i;
  }
}

TEST(Palety, EkranDrukKolorowyICzarnoBialy) {
  TPaletaWykresu p;
  UstawPalete(p, false);
  EXPECT_FALSE(p.TrybDruku);
  EXPECT_EQ(p.KolorSwiatel, QColor(170, 130, 0));
  EXPECT_EQ(p.KolorOsiMC, QColor(255, 0, 255));

  TPaletaWykresu kolor;
  UstawPalete(kolor, true, DrukKolorowy);
  EXPECT_TRUE(kolor.TrybDruku);
  TPaletaWykresu oczekiwana = p;
  oczekiwana.TrybDruku = true;
  oczekiwana.KolorSwiatel = QColor(220, 100, 0);
  EXPECT_EQ(kolor, oczekiwana);

  TPaletaWykresu czb;
  UstawPalete(czb, true, DrukCzarnoBialy);
  for (const QColor& k :
       {czb.KolorZnakow, czb.KolorPlanet, czb.KolorSwiatel, czb.KolorOsiAsc, czb.KolorOsiMC,
        czb.KolorWezlow, czb.KolorHarmonijny, czb.KolorNapiety, czb.KolorRetro})
    EXPECT_EQ(k, QColor(0, 0, 0));

  // An unknown print kind keeps the colours, but still prints; the next
  // screen redraw brings the screen colours back.
  TPaletaWykresu inna = czb;
  UstawPalete(inna, true, 7);
  EXPECT_TRUE(inna.TrybDruku);
  EXPECT_EQ(inna.KolorZnakow, QColor(0, 0, 0));
  UstawPalete(inna, false, DrukCzarnoBialy);
  EXPECT_EQ(inna, p);
}

TEST(Palety, KazdyKolorCzytelnyNaBialym) {
  // The ratio itself against known values: black, white, pure red and blue.
  EXPECT_NEAR(KontrastNaBialym(Qt::black), 21.0, 1e-9);
  EXPECT_NEAR(KontrastNaBialym(Qt::white), 1.0, 1e-9);
  EXPECT_NEAR(KontrastNaBialym(QColor(255, 0, 0)), 4.0, 0.01);
  EXPECT_NEAR(KontrastNaBialym(QColor(0, 0, 255)), 8.59, 0.01);
  EXPECT_LT(KontrastNaBialym(QColor(255, 255, 0)), 1.1); // the old yellow

  // Every ink of the screen and of the colour print, at least 3:1 on the white ground.
  for (const int rodzaj : {0, DrukKolorowy}) {
    TPaletaWykresu p;
    UstawPalete(p, rodzaj != 0, rodzaj == 0 ? DrukKolorowy : rodzaj);
    const std::pair<const char*, QColor> kolory[] = {{"KolorZnakow", p.KolorZnakow},
                                                     {"KolorPlanet", p.KolorPlanet},
                                                     {"KolorSwiatel", p.KolorSwiatel},
                                                     {"KolorOsiAsc", p.KolorOsiAsc},
                                                     {"KolorOsiMC", p.KolorOsiMC},
                                                     {"KolorWezlow", p.KolorWezlow},
                                                     {"KolorHarmonijny", p.KolorHarmonijny},
                                                     {"KolorNapiety", p.KolorNapiety},
                                                     {"KolorRetro", p.KolorRetro}};
    for (const auto& [nazwa, kolor] : kolory)
      EXPECT_GE(KontrastNaBialym(kolor), 3.0) << nazwa << (rodzaj ? " (druk)" : " (ekran)");
  }
}

TEST(Legenda, ObjasniaKazdyZnakILitereRysunkow) {
  TPaletaWykresu paleta;
  UstawPalete(paleta, false);
  const std::vector<TGrupaLegendy> grupy = GrupyLegendy(paleta);
  std::map<QString, const TPozycjaLegendy*> symbole, teksty;
  bool podkreslonyOrb = false;
  for (const TGrupaLegendy& g : grupy) {
    EXPECT_FALSE(g.Naglowek.isEmpty());
    for (const TPozycjaLegendy& p : g.Pozycje) {
      EXPECT_FALSE(p.Opis.isEmpty()) << p.Symbol.toStdString();
      (p.ZnakSymbolu ? symbole : teksty)[p.Symbol] = &p;
      podkreslonyOrb |= p.Podkreslony && !p.ZnakSymbolu;
    }
  }
  const auto jest = [&](char z, const QColor& kolor) {
    const auto i = symbole.find(QString(QChar::fromLatin1(z)));
    ASSERT_NE(i, symbole.end()) << "glyph " << z;
    EXPECT_EQ(i->second->Kolor, kolor) << "glyph " << z;
  };
  for (int s = 1; s <= 12; ++s)
    jest(ZnakiZodiaku[s], paleta.KolorZnakow);
  for (int p = 1; p <= 12; ++p) // the planets and both nodes
    jest(ZnakiPunktow[p], KolorZnakuPunktu(paleta, ZnakiPunktow[p]));
  for (int a = 1; a <= ZnakiAspektow.Rozmiar(); ++a)
    jest(ZnakiAspektow[a].Znak, KolorAspektu(paleta, ZnakiAspektow[a].Rodzaj));
  // The words and letters the tables write: the angles, the retrograde mark,
  // the column letters of the sign and house tables and the row letters.
  for (const char* t : {"ASC", "MC", "R", "K", "S", "Z", "N", "U", "O", "P", "W"})
    EXPECT_TRUE(teksty.count(QString::fromLatin1(t))) << t;
  EXPECT_EQ(teksty.at("R")->Kolor, paleta.KolorRetro);
  EXPECT_TRUE(podkreslonyOrb);
}

TEST(Geometria, PunktNaKole) {
  const TGeometriaKola kolo{1000, 1000, -123.4};
  const double asc = 123.4;
  const struct {
    double dlugosc, promien;
    QPoint punkt;
  } przypadki[] = {
      {asc, 759.88, {240, 1000}},        // the Ascendant at 9 o'clock
      {asc + 90, 759.88, {1000, 1760}},  // 90 degrees later at the bottom
      {asc + 180, 759.88, {1760, 1000}}, // the Descendant at the right
      {asc + 270, 500, {1000, 500}},     // the Midheaven side at the top
      {asc, 1000.5, {0, 1000}},          // -1000.5 rounds to the even -1000
      {asc + 720, 100, {900, 1000}},     // any longitude maps onto the wheel
  };
  for (const auto& c : przypadki)
    EXPECT_EQ(PunktNaKole(kolo, c.dlugosc, c.promien), c.punkt) << c.dlugosc << " " << c.promien;
}

TEST(Zaokraglanie, PolowkiDoParzystej) {
  const struct {
    double x;
    int wynik;
  } przypadki[] = {{1000.5, 1000}, {66.5, 66}, {2.5, 2},  {3.5, 4},
                   {-0.5, 0},      {-1.5, -2}, {0.49, 0}, {0.51, 1}};
  for (const auto& c : przypadki)
    EXPECT_EQ(Zaokr(c.x), c.wynik) << c.x;
  EXPECT_EQ(TekstOrbu(2.5), "2");
  EXPECT_EQ(TekstOrbu(3.5), "4");
  EXPECT_EQ(TekstOrbu(0.2), "0");
}

TEST(TekstStopni, Przypadki) {
  const struct {
    bool sekundy;
    double stopnie;
    const char* tekst;
  } przypadki[] = {
      {true, 5 + 7 / 60.0 + 9.6 / 3600.0, "05° 07' 09\""},
      {false, 5 + 7 / 60.0 + 9.6 / 3600.0, "05° 07'"},
      {true, 0.0, "00° 00' 00\""},
      {false, 29.9999, "29° 59'"},
      {true, 29.9999, "29° 59' 59\""},
      {true, 12.5, "12° 30' 00\""},
  };
  for (const auto& c : przypadki)
    EXPECT_EQ(TekstStopni(c.sekundy, c.stopnie), QString::fromUtf8(c.tekst)) << c.stopnie;
}

TEST(Nazwy, PunktyIAspekty) {
  EXPECT_EQ(NazwaPunktu(1), QString::fromUtf8("SŁOŃCE"));
  EXPECT_EQ(NazwaPunktu(11), NazwaPunktu(12));
  EXPECT_EQ(NazwaPunktu(13), "ASCENDENT");
  EXPECT_EQ(NazwaAspektu(12), QString::fromUtf8("PÓŁTORAKWADRAT"));
  EXPECT_EQ(NazwaAspektu(16), "");
}

namespace {

// How much ink a line of text leaves, and how wide it is, at the windows' 8 pt.
struct TSlad {
  double Tusz = 0;
  int Szerokosc = 0;
};

TSlad Slad(bool pogrubiona) {
  QFont f(CzcionkaTekstu);
  f.setPixelSize(11);
  f.setBold(pogrubiona);
  const QString tekst = QStringLiteral("Jan Kowalski, Małgorzata Żółtowska");
  QImage obraz(400, 20, QImage::Format_Grayscale8);
  obraz.fill(Qt::white);
  {
    QPainter p(&obraz);
    p.setFont(f);
    p.drawText(2, 15, tekst);
  }
  TSlad s;
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x)
      s.Tusz += (255 - qGray(obraz.pixel(x, y))) / 255.0;
  s.Szerokosc = QFontMetrics(f).horizontalAdvance(tekst);
  return s;
}

} // namespace

// Bold labels (a chart window's name line) must come out bold in the text
// font: heavier strokes, not the regular strokes spread over wider advances.
TEST(CzcionkaTekstu, PogrubionaJestCiemniejszaNieRzadsza) {
  QFont f(CzcionkaTekstu);
  f.setBold(true);
  EXPECT_EQ(QFontInfo(f).family(), CzcionkaTekstu);
  const TSlad zwykla = Slad(false);
  const TSlad pogrubiona = Slad(true);
  // Ink per pixel of line length: a real bold is clearly denser.
  const double gestoscZwyklej = zwykla.Tusz / zwykla.Szerokosc;
  const double gestoscPogrubionej = pogrubiona.Tusz / pogrubiona.Szerokosc;
  EXPECT_GT(gestoscPogrubionej, 1.25 * gestoscZwyklej)
      << "regular " << gestoscZwyklej << ", bold " << gestoscPogrubionej;
}
