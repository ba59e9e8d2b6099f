// The portrait that opens the natal reading and the patterns that open the
// comparison, read through the store from a few fixture rows: the texts in
// order with their placeholders filled, the words kept within the limit, the
// pointers under the placements it named, and the chart without a birth time.
#include "czytanie_interpretacji.h"
#include "interpretacja_porown.h"
#include "interpretacja_urodz.h"
#include "opisy_testowe.h"
#include "portret_wykresu.h"
#include "teksty_opisow.h"

#include <gtest/gtest.h>

namespace interpretacja {
namespace {

using testy::TOpisyTestowe;
using wykres::TGodnosc;

class PortretWykresuTest : public ::testing::Test {
protected:
  PortretWykresuTest() {
    // Fire in excess; Mars rules the chart from the 5th house and leads it;
    // the Sun exalted; Mars, Jupiter and Saturn gathered in the 5th house.
    Calosc.Rownowaga.Zywioly.Nadmiar = {0};
    Calosc.Wladca = wykres::TWladcaWykresu{5, 1, 5};
    Calosc.Dominujace = {5};
    Calosc.Godnosci[1] = {TGodnosc::Wywyzszenie};
    Calosc.Rownowaga.Stellia = {{0, 5, {5, 6, 7}}};
    Opisy.Dodaj("Rownowaga", {1, 1}, QString::fromUtf8("Ogień przeważa."));
    Opisy.Dodaj("WladcaWykresu", {5}, QString::fromUtf8("{planeta} stoi w piątym domu."));
    Opisy.Dodaj("Dominanta", {5}, QString::fromUtf8("Mars prowadzi."));
    Opisy.Dodaj("Godnosci", {1, 2}, QString::fromUtf8("Słońce wywyższone."));
    Opisy.Dodaj("Stellium", {2, 5}, QString::fromUtf8("Razem stoją {planety}."));
    Opisy.Dodaj("pwz", {1, 1}, QString::fromUtf8("Słońce w Baranie."));
    Opisy.Dodaj("pwd", {5, 5}, QString::fromUtf8("Mars w piątym."));
    Opisy.Dodaj("pwd", {6, 6}, QString::fromUtf8("Jowisz w szóstym."));
  }
  TOpisyTestowe Opisy;
  wykres::TWykresUrodz Wykres = testy::WykresStopniowy();
  TPokazaneAspekty Pokazane{};
  wykres::TCaloscWykresu Calosc;
};

TEST_F(PortretWykresuTest, PortretOtwieraCzytanieAPolozeniaWskazujaNaNiego) {
  const auto d = ZbudujInterpretacje({Wykres, Pokazane, Opisy.Zrodlo(), &Calosc}, {});
  ASSERT_TRUE(d.Ok()) << d.Blad().Komunikat;
  const QString portret = QString::fromUtf8(
      "PORTRET WYKRESU\n\r"
      "Ogień przeważa.\n\r"
      "Twój Ascendent leży w Baranie, więc władcą całego wykresu jest Mars. Mars stoi w piątym "
      "domu.\n\r"
      "Mars prowadzi. Rządzi ona zarazem twoim Ascendentem, więc jej głos słychać w "
      "wykresie podwójnie.\n\r"
      "Razem stoją Mars, Jowisz i Saturn.\n\r"
      "Słońce wywyższone.\n\r"
      "Dalej czytanie idzie planeta po planecie: znak, stopień i dom każdej z nich, a potem "
      "aspekty. Przy położeniach, o których portret już mówił, stoi krótkie odesłanie.\n\r");
  EXPECT_EQ(d->Wstep, portret);
  // The Sun's sign block says once in full that the portrait spoke of it,
  // the house blocks of Mars and Jupiter after it briefly; the others say nothing.
  const QString dalej = d->OpisPlanet;
  EXPECT_TRUE(dalej.startsWith("SŁOŃCE W BARANIE\n\r" + WskazanieNaPortret(true) +
                               QString::fromUtf8("\n\rSłońce w Baranie.")))
      << dalej.toStdString();
  EXPECT_TRUE(dalej.contains("MARS W 5. DOMU\n\r" + WskazanieNaPortret(false) +
                             QString::fromUtf8("\n\rMars w piątym.")));
  EXPECT_TRUE(dalej.contains("JOWISZ W 6. DOMU\n\r" + WskazanieNaPortret(false) +
                             QString::fromUtf8("\n\rJowisz w szóstym.")));
  EXPECT_EQ(dalej.count(WskazanieNaPortret(true)), 1);
  // On screen and on paper the portrait's title is a heading like the placements'.
  const auto akapity = AkapityInterpretacji(*d);
  ASSERT_GT(akapity.size(), 4u);
  EXPECT_EQ(akapity[3], (TAkapit{QStringLiteral("PORTRET WYKRESU"), true}));
  EXPECT_EQ(akapity[4].Naglowek, false);
  // Without the analysis the reading starts at the placements, as before.
  const auto bez = ZbudujInterpretacje({Wykres, Pokazane, Opisy.Zrodlo()}, {});
  ASSERT_TRUE(bez.Ok());
  EXPECT_TRUE(
      bez->OpisPlanet.startsWith(QString::fromUtf8("SŁOŃCE W BARANIE\n\rSłońce w Baranie.")));
}

TEST_F(PortretWykresuTest, BezGodzinyJednoZdanieIBezDomow) {
  Calosc.CzasZnany = false;
  Calosc.Rownowaga.Stellia = {{1, 0, {1, 2, 3}}};
  Opisy.Dodaj("Stellium", {1, 1}, QString::fromUtf8("W Baranie {planety}."));
  const auto p = PortretWykresu(Calosc, Opisy.Zrodlo());
  ASSERT_TRUE(p.Ok());
  const QStringList akapity = p->Tekst.split(LFCR, Qt::SkipEmptyParts);
  ASSERT_GE(akapity.size(), 3);
  EXPECT_TRUE(akapity[1].startsWith(QString::fromUtf8("Godzina urodzenia nie jest znana")));
  EXPECT_FALSE(p->Tekst.contains(QString::fromUtf8("władcą całego wykresu")));
  EXPECT_FALSE(p->Tekst.contains(QString::fromUtf8("Rządzi ona zarazem")));
  EXPECT_TRUE(p->Tekst.contains(QString::fromUtf8("W Baranie Słońce, Księżyc i Merkury.")));
  EXPECT_TRUE(p->Nazwane.Domy.empty());
  EXPECT_TRUE(akapity.back().startsWith(
      QString::fromUtf8("Dalej czytanie idzie planeta po planecie: znak i stopień każdej")));
  EXPECT_EQ(p->Nazwane.Znaki, (std::set<int>{1, 2, 3}));
}

TEST_F(PortretWykresuTest, TeSamePlanetyWZnakuIWDomuNazwaneRaz) {
  Calosc.Rownowaga.Stellia = {{1, 0, {5, 6, 7}}, {0, 5, {5, 6, 7}}};
  Opisy.Dodaj("Stellium", {1, 1}, QString::fromUtf8("W Baranie stoją {planety}."));
  const auto p = PortretWykresu(Calosc, Opisy.Zrodlo());
  ASSERT_TRUE(p.Ok());
  EXPECT_TRUE(p->Tekst.contains(
      QString::fromUtf8("W Baranie stoją Mars, Jowisz i Saturn.\n\rRazem stoją te same planety.")))
      << p->Tekst.toStdString();
  EXPECT_EQ(LiczbaSlow(p->Tekst), p->Slowa + 2);
}

TEST_F(PortretWykresuTest, SlowaWLimicieIWskazaniaTylkoNaWybrane) {
  // Five texts of 250 words: within 600 only the ruler and the dominant planet
  // stay; the element, the stellium and the dignity give way.
  const QString dlugi = QStringList(250, QStringLiteral("słowo")).join(' ');
  TOpisyTestowe duze;
  duze.Dodaj("Rownowaga", {1, 1}, dlugi + '.');
  duze.Dodaj("WladcaWykresu", {5}, "{planeta} " + dlugi + '.');
  duze.Dodaj("Dominanta", {5}, dlugi + '.');
  duze.Dodaj("Godnosci", {1, 2}, dlugi + '.');
  duze.Dodaj("Stellium", {2, 5}, "{planety} " + dlugi + '.');
  const auto p = PortretWykresu(Calosc, duze.Zrodlo());
  ASSERT_TRUE(p.Ok());
  EXPECT_LE(p->Slowa, SlowaPortretuNajwyzej);
  EXPECT_EQ(LiczbaSlow(p->Tekst), p->Slowa + 2); // and the two words of the title
  EXPECT_TRUE(p->Tekst.contains(QString::fromUtf8("władcą całego wykresu jest Mars")));
  EXPECT_EQ(p->Nazwane.Znaki, std::set<int>{});
  EXPECT_EQ(p->Nazwane.Domy, std::set<int>{5});
  // No table rows at all: no portrait, not even its title.
  TOpisyTestowe puste;
  EXPECT_TRUE(PortretWykresu(Calosc, puste.Zrodlo())->Tekst.isEmpty());
}

TEST(ListaPlanet, NazwyWMianownikuIOsoby) {
  using P = wykres::TPunktUkladu;
  const struct {
    std::vector<P> punkty;
    bool osoby;
    const char* lista;
  } przypadki[] = {
      {{{1, 1}}, false, "Słońce"},
      {{{1, 1}, {1, 5}}, false, "Słońce i Mars"},
      {{{1, 1}, {1, 5}, {1, 7}, {1, 13}}, false, "Słońce, Mars, Saturn i Ascendent"},
      {{{1, 1}, {1, 5}, {2, 2}}, true, "Słońce i Mars osoby A oraz Księżyc osoby B"},
      {{{1, 7}, {2, 1}, {1, 4}}, true, "Saturn osoby A, Słońce osoby B oraz Wenus osoby A"},
      {{{2, 11}, {2, 15}, {1, 10}}, true, "Węzeł Księżycowy i MC osoby B oraz Pluton osoby A"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(ListaPlanet(p.punkty, p.osoby), QString::fromUtf8(p.lista)) << p.lista;
}

TEST(UkladyPorownWCzytaniu, UkladyObuOsobOtwierajaPorownanie) {
  TOpisyTestowe opisy;
  opisy.Dodaj("UkladyPorown", {2}, QString::fromUtf8("Wspólny trygon: {planety}."));
  opisy.Dodaj("DomyPorown", {1, 1}, QString::fromUtf8("Pierwszy."));
  wykres::TWykresUrodz a = testy::WykresStopniowy();
  wykres::TWykresUrodz b = testy::WykresStopniowy();
  TListaAspektowPorown lista{};
  TListaAspektowUrodz urodz{};
  const std::vector<wykres::TUklad> uklady = {
      {wykres::TRodzajUkladu::WielkiTrygon, {{1, 1}, {2, 5}, {2, 9}}}};
  const auto d =
      ZbudujInterpretacjePorown({a, b, lista, urodz, urodz, opisy.Zrodlo(), &uklady}, {}, {});
  ASSERT_TRUE(d.Ok());
  EXPECT_EQ(d->Wstep, QString::fromUtf8("UKŁADY WSPÓLNE OBU WYKRESÓW\n\rWspólny trygon: Słońce "
                                        "osoby A oraz Mars i Neptun osoby B.\n\r"));
  EXPECT_TRUE(d->OpisPlanet.startsWith(QString::fromUtf8("SŁOŃCE osoby A W 1. DOMU osoby B")));
  // Read on screen, the opening comes first under the persons' lines.
  const auto akapity = AkapityInterpretacji(*d);
  ASSERT_GT(akapity.size(), 3u);
  EXPECT_EQ(akapity[2], (TAkapit{QString::fromUtf8("UKŁADY WSPÓLNE OBU WYKRESÓW"), true}));
  // No pattern across the two: one sentence says so.
  const std::vector<wykres::TUklad> zadne;
  const auto bez =
      ZbudujInterpretacjePorown({a, b, lista, urodz, urodz, opisy.Zrodlo(), &zadne}, {}, {});
  ASSERT_TRUE(bez.Ok());
  EXPECT_TRUE(bez->Wstep.startsWith(
      QString::fromUtf8("UKŁADY WSPÓLNE OBU WYKRESÓW\n\rPlanety obu osób nie składają się razem")));
}

} // namespace
} // namespace interpretacja
