// The interpretation blocks and their assembly, natal and comparison, read
// through the store from a few fixture rows.
#include "czytanie_interpretacji.h"
#include "domy_wykresu.h"
#include "interpretacja_porown.h"
#include "interpretacja_urodz.h"
#include "listy_z_rysunkow.h"
#include "opisy_testowe.h"
#include "plik_interpretacji.h"
#include "tekst_aspektu_urodz.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace interpretacja {
namespace {

using testy::TOpisyTestowe;

QString Tekst(const TTekst& t) {
  EXPECT_TRUE(t.Ok()) << (t.Ok() ? "" : t.Blad().Komunikat);
  return t.Ok() ? *t : QString();
}

TEST(ObliczStopien, UlamekOdTrzechDziesiatychPodnosiStopien) {
  const struct {
    double x;
    int stopien;
  } przypadki[] = {{15.2, 15}, {15.3, 16}, {29.7, 30}, {0.2, 0}, {14.3, 15}, {359.5, 360}, {0, 0}};
  for (const auto& p : przypadki)
    EXPECT_EQ(ObliczStopien(p.x), p.stopien) << p.x;
}

// A pair's text: its opening, then one paragraph per family of aspects.
const QString ParaPelna = QString::fromUtf8("Wstęp o parze.\n\r[koniunkcja] Jedność.\n\r"
                                            "[harmonijne] Zgoda.\n\r[napięte] Spór.");
// Mercury never leaves the Sun far enough for a hard aspect.
const QString ParaBezNapietych =
    QString::fromUtf8("Słońce i Merkury.\n\r[koniunkcja] Razem.\n\r[harmonijne] Z dystansem.");

TEST(TekstAspektuUrodz, WstepIAkapitRodzinyDrukowanegoAspektu) {
  const QString drobnyNapiety = QString::fromUtf8(
      "\n\rAspekt drobny z rodziny kwadratury i opozycji: działa podobnie jak one, tylko słabiej.");
  const QString drobnyHarmonijny = QString::fromUtf8(
      "\n\rTo drobny krewny sekstylu i trygonu: jego wpływ biegnie w tę samą stronę, lecz ciszej.");
  const struct {
    const char* Opis;
    const QString& Tekst;
    int Rodzaj;
    QString Wynik;
  } przypadki[] = {
      {"koniunkcja", ParaPelna, 0, "Wstęp o parze.\n\rJedność."},
      {"sekstyl", ParaPelna, 7, "Wstęp o parze.\n\rZgoda."},
      {"trygon", ParaPelna, 11, "Wstęp o parze.\n\rZgoda."},
      {"kwadratura", ParaPelna, 9, "Wstęp o parze.\n\rSpór."},
      {"opozycja", ParaPelna, 15, "Wstęp o parze.\n\rSpór."},
      {"półkwadrat", ParaPelna, 5, "Wstęp o parze.\n\rSpór." + drobnyNapiety},
      {"kwinkunks", ParaPelna, 14, "Wstęp o parze.\n\rSpór." + drobnyNapiety},
      {"półsekstyl", ParaPelna, 2, "Wstęp o parze.\n\rZgoda." + drobnyHarmonijny},
      {"kwintyl", ParaPelna, 8, "Wstęp o parze.\n\rZgoda." + drobnyHarmonijny},
      {"para bez rodziny: sam wstęp", ParaBezNapietych, 9, "Słońce i Merkury."},
      {"para bez rodziny, jej druga rodzina", ParaBezNapietych, 2,
       "Słońce i Merkury.\n\rZ dystansem." + drobnyHarmonijny},
      {"równoległość: bez rodziny", ParaPelna, 16, "Wstęp o parze."},
      {"tekst bez znaczników w całości", QString::fromUtf8("Pierwszy.\n\rDrugi."), 9,
       "Pierwszy.\n\rDrugi."},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(TekstAspektuUrodz(p.Tekst, p.Rodzaj, true), p.Wynik) << p.Opis;
  EXPECT_EQ(TekstAspektuUrodz(ParaPelna, 5, false), "Wstęp o parze.\n\rSpór.");
}

class InterpretacjaUrodz : public ::testing::Test {
protected:
  TOpisyTestowe Opisy;
  wykres::TWykresUrodz Wykres = testy::WykresStopniowy();
  TPokazaneAspekty Pokazane{};
  TInterpretacjaUrodz I{Wykres, Pokazane, Opisy.Zrodlo()};
};

TEST_F(InterpretacjaUrodz, BlokiZnakuStopniaIDomu) {
  Opisy.Dodaj("pwz", {5, 5}, " \tOdwaga i duma.\n\r ");
  Opisy.Dodaj("pwd", {5, 5}, "Twórczość.");
  Opisy.Dodaj("Stopnie", {126}, "Pierwszy akapit.\n\r\n\rDrugi akapit.");
  EXPECT_EQ(Tekst(OpisPlanetyWZnaku(I, 5)), "MARS W LWIE\n\rOdwaga i duma.");
  EXPECT_EQ(Tekst(OpisPlanetyWDomu(I, 5)), "MARS W 5. DOMU\n\rTwórczość.");
  EXPECT_EQ(Tekst(OpisStopnia(I, 5)), "MARS  6° LWA\n\r\n\rPierwszy akapit.\n\r\n\rDrugi akapit.");
  // Both nodes carry one name; a missing row leaves the heading alone.
  EXPECT_EQ(Tekst(OpisStopnia(I, 12)), "WĘZEŁ KSIĘŻYCOWY  0° BARANA");
  // A planet exactly at 14.3° of its sign shows 15°.
  Wykres.PozycjaPunktu[1] = {1, 14.3};
  EXPECT_EQ(Tekst(OpisStopnia(I, 1)), "SŁOŃCE  15° BARANA");
}

TEST_F(InterpretacjaUrodz, StopienDrugiejPlanetyOdsylaDoOpisuWyzej) {
  // Saturn on the Moon's degree, and Pluto at 29.8° Pisces on the degree key
  // of the Sun at 0.1° Aries (the same text on both sides of the boundary):
  // the second planet's heading stays, the text is not printed twice.
  Opisy.Dodaj("Stopnie", {36}, "Stopień Byka.");
  Opisy.Dodaj("Stopnie", {0}, "Próg Barana.");
  Opisy.Dodaj("Stopnie", {360}, "Próg Barana.");
  Wykres.DlugEkl[7] = 35.5;
  Wykres.PozycjaPunktu[7] = {2, 5.5};
  Wykres.DlugEkl[1] = 0.1;
  Wykres.PozycjaPunktu[1] = {1, 0.1};
  Wykres.DlugEkl[10] = 359.8;
  Wykres.PozycjaPunktu[10] = {12, 29.8};
  const auto d = ZbudujInterpretacje(I, {});
  ASSERT_TRUE(d.Ok());
  const QString& t = d->OpisPlanet;
  EXPECT_EQ(t.count("Stopień Byka."), 1);
  EXPECT_EQ(t.count("Próg Barana."), 1);
  EXPECT_TRUE(t.contains("KSIĘŻYC  6° BYKA\n\rStopień Byka."));
  EXPECT_TRUE(t.contains("SATURN  6° BYKA\n\rTen sam stopień zajmuje KSIĘŻYC: jego opis stoi "
                         "wyżej i dotyczy obu punktów."));
  // The second pointer of the reading is the short one.
  EXPECT_TRUE(t.contains("PLUTON  30° RYB\n\rTen stopień ma też SŁOŃCE; opis wyżej."));
  // The hover of a single point still shows its text.
  EXPECT_EQ(Tekst(OpisStopnia(I, 7)), "SATURN  6° BYKA\n\r\n\rStopień Byka.");
}

TEST_F(InterpretacjaUrodz, StopienMCZOdwrotnosciCzwartegoWierzcholka) {
  Opisy.Dodaj("Stopnie", {350}, "Stopień trzysta pięćdziesiąty.");
  Opisy.Dodaj("Stopnie", {10}, "Stopień dziesiąty.");
  Opisy.Dodaj("Stopnie", {1}, "Stopień pierwszy.");
  testy::UstawDomy(Wykres, 80.0); // cusp 4 at 170°, MC at 350°
  EXPECT_EQ(Tekst(OpisStopnia(I, 14)), "MC  20° RYB\n\r\n\rStopień trzysta pięćdziesiąty.");
  testy::UstawDomy(Wykres, 100.0); // cusp 4 at 190°, MC at 10°
  EXPECT_EQ(Tekst(OpisStopnia(I, 14)), "MC  10° BARANA\n\r\n\rStopień dziesiąty.");
  testy::UstawDomy(Wykres, 0.5);
  EXPECT_EQ(Tekst(OpisStopnia(I, 13)), "ASCENDENT  1° BARANA\n\r\n\rStopień pierwszy.");
}

TEST_F(InterpretacjaUrodz, BezGodzinyUrodzeniaNieMaDomuAniStopniaOsi) {
  Opisy.Dodaj("pwd", {1, 0}, "Nie powinno się pojawić.");
  Opisy.Dodaj("Stopnie", {0}, "Nie powinno się pojawić.");
  Wykres = testy::BezCzasu(Wykres);
  EXPECT_EQ(Tekst(OpisPlanetyWDomu(I, 1)), "");
  EXPECT_EQ(Tekst(OpisStopnia(I, 13)), "");
  EXPECT_EQ(Tekst(OpisStopnia(I, 14)), "");
  const auto d = ZbudujInterpretacje(I, {});
  ASSERT_TRUE(d.Ok());
  EXPECT_FALSE(d->OpisPlanet.contains("DOMU"));
  EXPECT_TRUE(d->OpisPlanet.startsWith("SŁOŃCE W BARANIE\n\rSŁOŃCE  6° BARANA\n\rKSIĘŻYC W BYKU"));
}

TEST_F(InterpretacjaUrodz, BlokAspektuZOrbemIZnakiemZblizania) {
  Opisy.Dodaj("Aspekty", {1, 2}, "Napięcie między wolą a uczuciem.");
  const int slotSlonceKsiezyc = wykres::SlotWykresu(1, 2);
  const int slotWenusMC = wykres::SlotWykresu(4, 15);
  Pokazane[slotSlonceKsiezyc] = {9, 2.5, false};
  Pokazane[slotWenusMC] = {11, 3.5, true};
  EXPECT_EQ(Tekst(OpisAspektu(I, slotSlonceKsiezyc, 1, 2)),
            "KWADRATURA (2°)  SŁOŃCE-KSIĘŻYC\n\r\n\rNapięcie między wolą a uczuciem.");
  EXPECT_EQ(Tekst(OpisAspektu(I, slotWenusMC, 4, 14)), "TRYGON (-4°)  WENUS-MC");
  EXPECT_EQ(Tekst(OpisAspektu(I, 2, 1, 3)), "");
}

// The aspects part walks the planets and the two angles in slot order, never the nodes.
TEST_F(InterpretacjaUrodz, CzescAspektowWKolejnosciSlotowBezWezlow) {
  Pokazane[wykres::SlotWykresu(4, 15)] = {11, 3.5, true};
  Pokazane[wykres::SlotWykresu(1, 11)] = {0, 1.0, false};
  Pokazane[wykres::SlotWykresu(1, 2)] = {9, 2.5, false};
  Pokazane[wykres::SlotWykresu(1, 13)] = {15, 0.4, false};
  Pokazane[wykres::SlotWykresu(11, 13)] = {0, 0.4, false};
  const auto d = ZbudujInterpretacje(I, {});
  ASSERT_TRUE(d.Ok());
  EXPECT_EQ(d->OpisAspektow, "KWADRATURA (2°)  SŁOŃCE-KSIĘŻYC\n\r\n\r\n\r"
                             "OPOZYCJA (0°)  SŁOŃCE-ASCENDENT\n\r\n\r\n\r"
                             "TRYGON (-4°)  WENUS-MC\n\r\n\r\n\r");
}

// Each block shows its family's paragraph; that a minor kind reads like its
// family's major aspects is said once per family, under the first such block.
TEST_F(InterpretacjaUrodz, CzescAspektowZAkapitemRodzinyIUwagaDrobnychRazNaRodzine) {
  Opisy.Dodaj("Aspekty", {1, 2}, ParaPelna);
  Opisy.Dodaj("Aspekty", {1, 4}, ParaPelna);
  Opisy.Dodaj("Aspekty", {1, 5}, ParaPelna);
  Opisy.Dodaj("Aspekty", {2, 3}, ParaPelna);
  Opisy.Dodaj("Aspekty", {3, 4}, ParaPelna);
  Pokazane[wykres::SlotWykresu(1, 2)] = {5, 1.0, false};  // półkwadrat
  Pokazane[wykres::SlotWykresu(1, 4)] = {12, 1.0, false}; // półtorakwadrat
  Pokazane[wykres::SlotWykresu(1, 5)] = {2, 1.0, false};  // półsekstyl
  Pokazane[wykres::SlotWykresu(2, 3)] = {9, 1.0, false};  // kwadratura
  Pokazane[wykres::SlotWykresu(3, 4)] = {0, 1.0, false};  // koniunkcja
  const auto d = ZbudujInterpretacje(I, {});
  ASSERT_TRUE(d.Ok());
  const QString uwagaNapietych = QString::fromUtf8("Aspekt drobny z rodziny kwadratury");
  const QString uwagaHarmonijnych = QString::fromUtf8("To drobny krewny sekstylu");
  EXPECT_EQ(d->OpisAspektow.count(uwagaNapietych), 1);
  EXPECT_EQ(d->OpisAspektow.count(uwagaHarmonijnych), 1);
  EXPECT_TRUE(d->OpisAspektow.startsWith("PÓŁKWADRAT (1°)  SŁOŃCE-KSIĘŻYC\n\r\n\rWstęp o parze.\n\r"
                                         "Spór.\n\r" +
                                         uwagaNapietych))
      << d->OpisAspektow.toStdString();
  EXPECT_TRUE(d->OpisAspektow.contains("PÓŁTORAKWADRAT (1°)  SŁOŃCE-WENUS\n\r\n\rWstęp o parze.\n\r"
                                       "Spór.\n\r\n\r\n\r"));
  EXPECT_TRUE(d->OpisAspektow.contains("KWADRATURA (1°)  KSIĘŻYC-MERKURY\n\r\n\rWstęp o parze.\n\r"
                                       "Spór.\n\r\n\r\n\r"));
  EXPECT_TRUE(d->OpisAspektow.endsWith("KONIUNKCJA (1°)  MERKURY-WENUS\n\r\n\rWstęp o parze.\n\r"
                                       "Jedność.\n\r\n\r\n\r"));
  EXPECT_FALSE(d->OpisAspektow.contains("[")) << d->OpisAspektow.toStdString();
  // The hover shows one aspect: a minor kind always says whose family it is.
  EXPECT_TRUE(Tekst(OpisAspektu(I, wykres::SlotWykresu(1, 4), 1, 4)).endsWith("tylko słabiej."));
}

// A minor kind without texts per pair (the quintile, the nonagon) is shown and
// read: the pair's paragraph of its family, then the kind's own text, once a
// reading and in every hover.
TEST_F(InterpretacjaUrodz, AspektDrobnyZTekstemRodzaju) {
  Opisy.Dodaj("Aspekty", {2, 7}, ParaPelna);
  Opisy.Dodaj("Aspekty", {1, 2}, ParaPelna);
  Opisy.Dodaj("AspektyDrobne", {9}, QString::fromUtf8("Kąt zręczności."));
  Opisy.Dodaj("AspektyDrobne", {5}, QString::fromUtf8("Kąt dojrzewania."));
  // The drawn table keeps what the settings tick: the Moon–Saturn quintile
  // at 0.9° and the Sun–Moon nonagon at 0.5° are not dropped.
  wykres::TWykresUrodz w = Wykres;
  w.Aspekty[wykres::SlotWykresu(2, 7)] = {8, 0.9, false};
  w.Aspekty[wykres::SlotWykresu(1, 2)] = {4, 0.5, true};
  Pokazane = PokazaneAspekty(w);
  EXPECT_EQ(Pokazane[wykres::SlotWykresu(2, 7)].Rodzaj, 8);
  EXPECT_EQ(Pokazane[wykres::SlotWykresu(1, 2)].Rodzaj, 4);
  EXPECT_EQ(Tekst(OpisAspektu(I, wykres::SlotWykresu(2, 7), 2, 7)),
            QString::fromUtf8("KWINTYL (1°)  KSIĘŻYC-SATURN\n\r\n\rWstęp o parze.\n\rZgoda.\n\r"
                              "Kąt zręczności."));
  const auto d = ZbudujInterpretacje(I, {});
  ASSERT_TRUE(d.Ok());
  EXPECT_TRUE(d->OpisAspektow.startsWith(
      QString::fromUtf8("NONAGON (0°)  SŁOŃCE-KSIĘŻYC\n\r\n\rWstęp o parze.\n\rZgoda.\n\r"
                        "Kąt dojrzewania.")))
      << d->OpisAspektow.toStdString();
  EXPECT_EQ(d->OpisAspektow.count(QString::fromUtf8("Kąt zręczności.")), 1);
  // With its own text a minor kind no longer says only whose family it is.
  EXPECT_FALSE(d->OpisAspektow.contains("To drobny krewny")) << d->OpisAspektow.toStdString();
}

// The South Node stands opposite the North Node: its aspect reads as the
// North Node's of the kind 180° away, never as a bare heading.
TEST_F(InterpretacjaUrodz, AspektWezlaPoludniowegoJakPolnocnego) {
  Opisy.Dodaj("Aspekty", {1, 11}, ParaPelna);
  const int slot = wykres::SlotWykresu(1, 12);
  Pokazane[slot] = {0, 2.0, false}; // the Sun on the South Node: opposite the North Node
  const QString t = Tekst(OpisAspektu(I, slot, 1, 12));
  EXPECT_TRUE(t.startsWith(QString::fromUtf8("KONIUNKCJA (2°)  SŁOŃCE-WĘZEŁ KSIĘŻYCOWY\n\r\n\r")))
      << t.toStdString();
  EXPECT_TRUE(t.contains(QString::fromUtf8("opozycja Słońca z Węzłem Księżycowym")))
      << t.toStdString();
  EXPECT_TRUE(t.endsWith(QString::fromUtf8("Wstęp o parze.\n\rSpór."))) << t.toStdString();
}

// A pair of the slow planets is shared by everyone born within months or
// years: the reading says so once, under the first such pair it prints; a
// pair with a personal planet never carries the line; the hover always does.
TEST_F(InterpretacjaUrodz, UwagaPokoleniowaRazNaCzytanie) {
  Opisy.Dodaj("Aspekty", {5, 6}, ParaPelna);
  Opisy.Dodaj("Aspekty", {6, 7}, ParaPelna);
  Opisy.Dodaj("Aspekty", {8, 10}, ParaPelna);
  Opisy.Dodaj("Aspekty", {9, 10}, ParaPelna);
  Pokazane[wykres::SlotWykresu(5, 6)] = {9, 1.0, false};
  Pokazane[wykres::SlotWykresu(8, 10)] = {0, 1.0, false};
  Pokazane[wykres::SlotWykresu(9, 10)] = {7, 1.0, false};
  const QString uwaga = UwagaPokoleniowa();
  // Jowisz–Saturn has a text but no aspect in its slot: it does not use up the line.
  const auto d = ZbudujInterpretacje(I, {});
  ASSERT_TRUE(d.Ok());
  EXPECT_EQ(d->OpisAspektow.count(uwaga), 1) << d->OpisAspektow.toStdString();
  EXPECT_TRUE(d->OpisAspektow.contains("KONIUNKCJA (1°)  URAN-PLUTON\n\r\n\rWstęp o parze.\n\r"
                                       "Jedność.\n\r" +
                                       uwaga + "\n\r\n\r\n\r"))
      << d->OpisAspektow.toStdString();
  EXPECT_TRUE(d->OpisAspektow.endsWith("Zgoda.\n\r\n\r\n\r"));
  EXPECT_TRUE(Tekst(OpisAspektu(I, wykres::SlotWykresu(9, 10), 9, 10)).endsWith(uwaga));
  EXPECT_FALSE(Tekst(OpisAspektu(I, wykres::SlotWykresu(5, 6), 5, 6)).contains(uwaga));
  EXPECT_TRUE(AspektPokoleniowy(6, 7));
  EXPECT_FALSE(AspektPokoleniowy(5, 6));
  EXPECT_FALSE(AspektPokoleniowy(10, 13));
}

TEST_F(InterpretacjaUrodz, NaglowkiObcieteDoStuZnakow) {
  const QString dluga = QString(120, QChar(u'ż'));
  const auto d = ZbudujInterpretacje(I, {dluga, dluga, "Kraków"});
  ASSERT_TRUE(d.Ok());
  EXPECT_EQ(d->Nazwa, QString(100, QChar(u'ż')));
  EXPECT_EQ(d->DataCzas, QString(100, QChar(u'ż')));
  EXPECT_EQ(d->Miejsce, "Kraków");
}

TEST_F(InterpretacjaUrodz, BladMagazynuPrzerywaBudowanie) {
  QSqlDatabase baza = Opisy.Magazyn().Baza();
  QSqlQuery(baza).exec("DROP TABLE pwz");
  const auto d = ZbudujInterpretacje(I, {});
  ASSERT_FALSE(d.Ok());
  EXPECT_EQ(d.Blad().Rodzaj, kosmotyp::TRodzajBledu::BladBazy);
  EXPECT_FALSE(d.Blad().Komunikat.empty());
}

class InterpretacjaPorown : public ::testing::Test {
protected:
  InterpretacjaPorown() {
    // B's cusps from 290° every 30°: the 3rd house runs from 350° to 20°, the 5th from 50°.
    testy::UstawDomy(B, 290.0);
    A.PozycjaPunktu[1] = testy::Pozycja(5.0);
    A.PozycjaPunktu[2] = testy::Pozycja(50.0);
    B.PozycjaPunktu[1] = testy::Pozycja(125.0);
  }
  TOpisyTestowe Opisy;
  wykres::TWykresUrodz A = testy::WykresStopniowy();
  wykres::TWykresUrodz B = testy::WykresStopniowy();
  TListaAspektowPorown Lista{};
  TListaAspektowUrodz UrodzA{};
  TListaAspektowUrodz UrodzB{};
  TInterpretacjaPorown I{A, B, Lista, UrodzA, UrodzB, Opisy.Zrodlo()};
};

TEST_F(InterpretacjaPorown, DomPartneraPrzezZeroBaranaIOdWierzcholka) {
  EXPECT_EQ(wykres::DomDlugosci(B, 5.0), 3);
  EXPECT_EQ(wykres::DomDlugosci(B, 350.0), 3);
  EXPECT_EQ(wykres::DomDlugosci(B, 50.0), 5); // on the cusp: the house that begins there
  EXPECT_EQ(wykres::DomDlugosci(B, 49.999), 4);
  EXPECT_EQ(wykres::DomDlugosci(B, 289.0), 12);
  EXPECT_EQ(wykres::DomDlugosci(testy::BezCzasu(B), 5.0), 0);
}

TEST_F(InterpretacjaPorown, BlokDomuTylkoGdyJestWiersz) {
  Opisy.Dodaj("DomyPorown", {1, 3}, "Akapit pierwszy.\n\rAkapit drugi.  ");
  Opisy.Dodaj("DomyPorown", {1, 5}, "Piąty dom partnera.");
  EXPECT_EQ(Tekst(OpisDomuPorown(Opisy.Zrodlo(), 1, A, B, 'A', 'B')),
            "SŁOŃCE osoby A W 3. DOMU osoby B\n\rAkapit pierwszy.\n\rAkapit drugi.");
  // The hover numbers person B's planets 13..24; the same row serves both directions.
  EXPECT_EQ(Tekst(OpisDomuPorown(Opisy.Zrodlo(), 13, B, A, 'B', 'A')),
            "SŁOŃCE osoby B W 5. DOMU osoby A\n\rPiąty dom partnera.");
  EXPECT_EQ(Tekst(OpisDomuPorown(Opisy.Zrodlo(), 2, A, B, 'A', 'B')), "");
  // A partner without a birth time has no houses.
  EXPECT_EQ(Tekst(OpisDomuPorown(Opisy.Zrodlo(), 1, A, testy::BezCzasu(B), 'A', 'B')), "");
}

TEST_F(InterpretacjaPorown, KomorkiSiatekIPrzeszukanieWObieStrony) {
  Lista[1] = {2, 1, 1};    // B's Moon in conjunction with A's Sun
  Lista[2] = {11, 12, 16}; // B's Ascendant opposite A's MC
  Opisy.Dodaj("APorown", {2, 11, 10}, "Nie ta komórka.");
  Opisy.Dodaj("APorown", {11, 12, 16}, "Wierzchołki naprzeciw.");
  Opisy.Dodaj("APorown", {2, 1, 1}, "Bliskość z drugiej strony.");
  const auto slonce = OpisAspektuPorown(I, 1, 2);
  ASSERT_TRUE(slonce.Ok() && slonce->Znaleziony);
  EXPECT_EQ(slonce->Tekst, "KSIĘŻYC osoby B - KONIUNKCJA - SŁOŃCE osoby A\n\r\n\r"
                           "Bliskość z drugiej strony.");
  const auto osie = OpisAspektuPorown(I, 12, 11);
  ASSERT_TRUE(osie.Ok() && osie->Znaleziony);
  EXPECT_EQ(osie->Tekst, "ASCENDENT osoby B - OPOZYCJA - MC osoby A\n\r\n\rWierzchołki naprzeciw.");
  EXPECT_FALSE(OpisAspektuPorown(I, 2, 1)->Znaleziony);

  UrodzA[1] = {11, 13, 8}; // North Node sextile MC (grid numbering)
  UrodzB[1] = {1, 12, 10};
  Opisy.Dodaj("Aspekty", {11, 14}, "Węzeł i szczyt nieba.");
  const auto wezel = OpisAspektuUrodzPorown(I, 1, 11, 13);
  ASSERT_TRUE(wezel.Ok() && wezel->Znaleziony);
  EXPECT_EQ(wezel->Tekst, "WĘZEŁ KSIĘŻYCOWY - SEKSTYL - MC (osoba A)\n\r\n\rWęzeł i szczyt nieba.");
  EXPECT_EQ(OpisAspektuUrodzPorown(I, 2, 1, 12)->Tekst,
            "SŁOŃCE - KWADRATURA - ASCENDENT (osoba B)");
  EXPECT_FALSE(OpisAspektuUrodzPorown(I, 1, 1, 12)->Znaleziony);

  // A natal aspect of either person shows its family's paragraph.
  Opisy.Dodaj("Aspekty", {1, 13}, ParaPelna);
  EXPECT_EQ(OpisAspektuUrodzPorown(I, 2, 1, 12)->Tekst,
            "SŁOŃCE - KWADRATURA - ASCENDENT (osoba B)\n\r\n\rWstęp o parze.\n\rSpór.");
}

TEST_F(InterpretacjaPorown, TenSamDomWObieStronyRaz) {
  // A's Moon in B's 5th house and B's Moon in A's 5th: one text, printed once.
  Opisy.Dodaj("DomyPorown", {2, 5}, "Piąty.");
  B.PozycjaPunktu[2] = testy::Pozycja(130.0);
  const auto d = ZbudujInterpretacjePorown(I, {}, {});
  ASSERT_TRUE(d.Ok());
  EXPECT_EQ(d->OpisPlanet, "KSIĘŻYC osoby A W 5. DOMU osoby B\n\rPiąty.\n\r"
                           "KSIĘŻYC osoby B W 5. DOMU osoby A\n\rTen sam układ opisano wyżej "
                           "(KSIĘŻYC osoby A W 5. DOMU osoby B).\n\r");
}

TEST_F(InterpretacjaPorown, TaSamaParaAspektuWObieStronyRaz) {
  // B's Pluto sextile A's Moon and B's Moon sextile A's Pluto: one text.
  Opisy.Dodaj("APorown", {2, 10, 8}, "Głębia.");
  Opisy.Dodaj("APorown", {10, 2, 8}, "Głębia.");
  Lista[1] = {10, 2, 8};
  Lista[2] = {2, 10, 8};
  const auto d = ZbudujInterpretacjePorown(I, {}, {});
  ASSERT_TRUE(d.Ok());
  EXPECT_EQ(d->OpisAspektow, "\n\r\n\rPLUTON osoby B - SEKSTYL - KSIĘŻYC osoby A\n\r\n\rGłębia."
                             "\n\r\n\rKSIĘŻYC osoby B - SEKSTYL - PLUTON osoby A\n\r\n\r"
                             "Ten sam układ opisano wyżej (PLUTON osoby B - SEKSTYL - KSIĘŻYC "
                             "osoby A).");
}

// A cross quintile reads the pair's sextile text and the quintile's own.
TEST_F(InterpretacjaPorown, AspektDrobnyCzytaTekstRodzinyIWlasny) {
  Opisy.Dodaj("APorown", {2, 7, 8}, QString::fromUtf8("Łatwa współpraca."));
  Opisy.Dodaj("AspektyDrobne", {9}, QString::fromUtf8("Kąt zręczności."));
  Lista[1] = {7, 2, 9}; // B's Saturn quintile A's Moon
  Lista[2] = {2, 7, 9}; // B's Moon quintile A's Saturn
  const auto t = OpisAspektowPorown(I);
  ASSERT_TRUE(t.Ok());
  EXPECT_TRUE(t->startsWith(QString::fromUtf8("\n\r\n\rSATURN osoby B - KWINTYL - KSIĘŻYC osoby "
                                              "A\n\r\n\rŁatwa współpraca.\n\rKąt zręczności.")))
      << t->toStdString();
  EXPECT_EQ(t->count(QString::fromUtf8("Kąt zręczności.")), 1);
  const auto komorka = OpisAspektuPorown(I, 2, 7);
  ASSERT_TRUE(komorka.Ok());
  EXPECT_TRUE(komorka->Tekst.endsWith(QString::fromUtf8("Łatwa współpraca.\n\rKąt zręczności.")))
      << komorka->Tekst.toStdString();
}

TEST_F(InterpretacjaPorown, ZlozenieObuCzesci) {
  Opisy.Dodaj("DomyPorown", {1, 3}, "Trzeci.");
  Opisy.Dodaj("DomyPorown", {2, 5}, "Piąty.");
  Opisy.Dodaj("DomyPorown", {1, 5}, "Piąty B.");
  Opisy.Dodaj("APorown", {1, 2, 1}, "Bliskość.");
  Lista[1] = {2, 1, 1};
  Lista[2] = {3, 1, 10}; // no row: drops out
  const auto d = ZbudujInterpretacjePorown(I, {"Anna", "01.01.1990", "Kraków"},
                                           {"Bartek", "02.02.1992", "Gdańsk"});
  ASSERT_TRUE(d.Ok());
  EXPECT_EQ(d->LiniaA, "Anna  Kraków  01.01.1990");
  EXPECT_EQ(d->LiniaB, "Bartek  Gdańsk  02.02.1992");
  EXPECT_EQ(d->Separator1, " ");
  EXPECT_EQ(d->Separator3, " ");
  EXPECT_EQ(d->OpisPlanet, "SŁOŃCE osoby A W 3. DOMU osoby B\n\rTrzeci.\n\r"
                           "KSIĘŻYC osoby A W 5. DOMU osoby B\n\rPiąty.\n\r"
                           "SŁOŃCE osoby B W 5. DOMU osoby A\n\rPiąty B.\n\r");
  EXPECT_EQ(d->OpisAspektow,
            "\n\r\n\rKSIĘŻYC osoby B - KONIUNKCJA - SŁOŃCE osoby A\n\r\n\rBliskość.");
}

// The print and the reading window show the whole line; the text file cuts it.
TEST(LiniaOsoby, CalaAWPlikuObcietaDoStuZnakow) {
  const TNaglowekOsoby n{QString(60, 'N'), QString(30, 'D'), QString(40, 'M')};
  const QString linia = QString(60, 'N') + "  " + QString(40, 'M') + "  " + QString(30, 'D');
  EXPECT_EQ(LiniaOsoby(n), linia);
  wydruki::TDaneWydrukPorownInterpret d;
  d.LiniaA = LiniaOsoby(n);
  d.LiniaB = "B";
  const auto plik = TekstPlikuInterpretacjiPorown(d, TKodowaniePliku::Utf8);
  ASSERT_TRUE(plik.Ok());
  EXPECT_EQ(plik->split('\n').first(), "OSOBA A - " + linia.left(100).toUtf8());
}

} // namespace
} // namespace interpretacja

namespace interpretacja {
namespace {

TEST(NaglowekOsoby, ZnanaINieznanaGodzina) {
  wykres::TDaneKosmotypuUrodz dane;
  dane.Nazwa = "Jan Kowalski";
  dane.Miejsce = "Kraków";
  dane.DataCzas = obliczenia::ZakodujDateCzas({1980, 5, 7}, {0, 25, 0, 0});
  dane.PrzesGMT = 60;
  dane.Dlug = -1197;
  dane.Szer = 3004;
  wykres::TWykresUrodz w;
  w.CzasGwiazdowy = obliczenia::ZakodujDateCzas({1899, 12, 30}, {5, 7, 0, 0});
  EXPECT_EQ(
      NaglowekOsoby(dane, w),
      (TNaglowekOsoby{"Jan Kowalski",
                      "07.05.1980    00:25  (23:25 GMT poprzedniego dnia)      czas gw. 05:07",
                      "Kraków (19° 57' E, 50° 04' N)"}));
  dane.CzasNieznany = true;
  dane.Dlug = 0;
  dane.Szer = -61;
  dane.DataCzas = obliczenia::ZakodujDateCzas({2012, 12, 31});
  EXPECT_EQ(TekstDatyCzasu(dane, w), "31.12.2012");
  EXPECT_EQ(TekstMiejsca(dane), "Kraków (0° 00', 1° 01' S)");
}

} // namespace
} // namespace interpretacja

namespace interpretacja {
namespace {

TEST(CzytanieInterpretacji, AkapityBezPustychWierszyZOsobaNaPoczatku) {
  wydruki::TDaneWydrukInterpret d;
  d.Nazwa = "Jan Kowalski";
  d.Miejsce = "Kraków";
  d.DataCzas = "17.05.1980";
  d.OpisPlanet = "SŁOŃCE W BYKU\n\r\n\rCierpliwość.\n\r\n\r";
  d.OpisAspektow = "TRYGON (1°)  SŁOŃCE-MARS\n\r\n\r  Energia.  \n\r";
  const std::vector<TAkapit> oczekiwane = {
      {"Jan Kowalski", true},  {"Kraków", false},       {"17.05.1980", false},
      {"SŁOŃCE W BYKU", true}, {"Cierpliwość.", false}, {"TRYGON (1°)  SŁOŃCE-MARS", true},
      {"Energia.", false}};
  EXPECT_EQ(AkapityInterpretacji(d), oczekiwane);

  wydruki::TDaneWydrukPorownInterpret p;
  p.LiniaA = "Anna  Kraków  01.01.1990";
  p.LiniaB = "Bartek  Gdańsk  02.02.1992";
  p.OpisAspektow = "KSIĘŻYC osoby B - KONIUNKCJA - SŁOŃCE osoby A\n\rBliskość.\n\rW parze.";
  const std::vector<TAkapit> porown = {{"OSOBA A - Anna  Kraków  01.01.1990", true},
                                       {"OSOBA B - Bartek  Gdańsk  02.02.1992", true},
                                       {"KSIĘŻYC osoby B - KONIUNKCJA - SŁOŃCE osoby A", true},
                                       {"Bliskość.", false},
                                       {"W parze.", false}};
  EXPECT_EQ(AkapityInterpretacji(p), porown);
}

} // namespace
} // namespace interpretacja
