// The connections: columns in order, captions cut, drawings that survive
// the trip through their bytes with their canvas size.
#include "polaczenia.h"
#include "projekt_raportow.h"

#include "plotno.h"

#include <QDir>

#include <gtest/gtest.h>

namespace wydruki {
namespace {

QStringList Nazwy(const std::vector<TKolumna>& k) {
  QStringList n;
  for (const TKolumna& c : k)
    n << c.Nazwa;
  return n;
}

TEST(Polaczenia, ColumnsInTheOrderTheReportsRead) {
  EXPECT_EQ(Nazwy(KolumnyUrodz()).join(','),
            "Nazwa,Miejsce,DataCzas,WykresKolowy,TabelaPlanet,TabelaDomow,TabelaAspektow,"
            "TabelaPlanetWDomach,TabelaPlanetWZnakach");
  EXPECT_EQ(Nazwy(KolumnyPorown()).join(','),
            "Nazwa1,Miejsce1,DataCzas1,Nazwa2,Miejsce2,DataCzas2,WykresKolowy,"
            "TabelaAspektowPorown,TabelaAspektowUrodz,TabelaAspektowSuma,TabelaPlanet1,"
            "TabelaPlanet2,TabelaDomow1,TabelaDomow2,TabelaPWZ1,TabelaPWZ2,TabelaPWD1,TabelaPWD2");
  EXPECT_EQ(Nazwy(KolumnyInterpret()).join(','),
            "Nazwa,Miejsce,DataCzas,OpisPlanet,OpisAspektow,Wstep");
}

TEST(Polaczenia, DrawingKeepsItsCanvasThroughItsBytesAndIsReleasedOnDelivery) {
  TRysunkiUrodz rysunki;
  {
    grafika::TPlotno c(rysunki[0], 2001, 2001);
    c.Elipsa(900, 900, 1100, 1100);
  }
  {
    grafika::TPlotno c(rysunki[3], 1042, 462);
    c.Tekst(10, 10, QStringLiteral("Aspekty"));
  }
  TPolaczenieUrodz p;
  PrzygotujUrodz(p, QString(120, QLatin1Char('a')), QStringLiteral("Kraków"), QString(), rysunki);
  TWiersz w = OddajWierszUrodz(p);
  ASSERT_EQ(w.size(), KolumnyUrodz().size());
  EXPECT_EQ(w[0].Tekst.size(), 100);
  EXPECT_EQ(w[1].Tekst, QStringLiteral("Kraków"));
  EXPECT_EQ(OdczytajObraz(w[3].Grafika).boundingRect(), QRect(0, 0, 2001, 2001));
  EXPECT_EQ(OdczytajObraz(w[6].Grafika).boundingRect(), QRect(0, 0, 1042, 462));
  EXPECT_TRUE(w[4].Grafika.isEmpty()); // a drawing never made stays empty
  for (const QByteArray& b : p.Rysunki)
    EXPECT_TRUE(b.isEmpty());
  EXPECT_TRUE(OdczytajObraz(QByteArray("nie obraz")).isNull());
}

// The one cut of the header captions: 100 UTF-16 units, never half of a
// surrogate pair (a symbol outside the basic plane keeps whole or goes).
TEST(Polaczenia, HeaderCaptionsCutWithoutSplittingASurrogatePair) {
  const QString gwiazda = QString::fromUtf8("\xF0\x9F\x8C\x9F"); // U+1F31F, two units
  const QString dlugi = QString(99, QLatin1Char('a')) + gwiazda + QStringLiteral("b");
  EXPECT_EQ(ObetnijNaglowek(dlugi), QString(99, QLatin1Char('a')));
  const QString rowno = QString(98, QLatin1Char('a')) + gwiazda;
  EXPECT_EQ(ObetnijNaglowek(rowno), rowno);
  EXPECT_EQ(ObetnijNaglowek(rowno + QStringLiteral("c")), rowno);
  TPolaczenieUrodz p;
  const TRysunkiUrodz rysunki;
  PrzygotujUrodz(p, dlugi, dlugi, QString(), rysunki);
  EXPECT_EQ(p.Teksty[0], QString(99, QLatin1Char('a')));
}

TEST(Polaczenia, InterpretationRowFollowsTheMode) {
  TPolaczenieInterpret p;
  TDaneWydrukPorownInterpret porown{QString(130, QLatin1Char('A')),
                                    "s1",
                                    "B",
                                    "s2",
                                    " ",
                                    "s4",
                                    "planety\n\r",
                                    "aspekty",
                                    "uklady"};
  PrzygotujInterpretacjePorown(p, porown);
  TWiersz w = OddajWierszInterpret(p);
  ASSERT_EQ(w.size(), 6u);
  EXPECT_EQ(w[0].Tekst, QString(130, QLatin1Char('A'))); // whole: set smaller, not cut
  EXPECT_EQ(w[1].Tekst, "B");
  EXPECT_EQ(w[2].Tekst, " ");
  EXPECT_EQ(w[3].Tekst, "planety\n\r"); // memo text exactly as assembled
  EXPECT_EQ(w[5].Tekst, "uklady");      // the opening, printed above the placements
  PrzygotujInterpretacje(p, {"N", "M", "D", "P", "A", "W"});
  w = OddajWierszInterpret(p);
  EXPECT_EQ(w[0].Tekst, "N");
  EXPECT_EQ(w[2].Tekst, "D");
  EXPECT_EQ(w[4].Tekst, "A");
  EXPECT_EQ(w[5].Tekst, "W");
}

TEST(Polaczenia, DeliveredProjectsHoldTheFourReports) {
  const QDir katalog(QStringLiteral(KOSMOTYP_RAPORTY_BUDOWY));
  const auto w = WczytajProjekt(katalog.filePath("wydruki.rav"));
  ASSERT_TRUE(w.Ok()) << w.Blad().Komunikat;
  for (const char* r :
       {"KosmotypUrodz", "KosmotypPorown", "Interpretacja", "Progresje", "Solariusz"})
    EXPECT_NE(ZnajdzRaport(*w, QString::fromLatin1(r)), nullptr) << r;
  const auto p = WczytajProjekt(katalog.filePath("wydrukip.rav"));
  ASSERT_TRUE(p.Ok()) << p.Blad().Komunikat;
  EXPECT_NE(ZnajdzRaport(*p, QStringLiteral("Interpretacja")), nullptr);
}

} // namespace
} // namespace wydruki
