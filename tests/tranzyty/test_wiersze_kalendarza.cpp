// The calendar's rows: local dates, names, passes within one stay in an orb,
// the filters and the descriptions from the transit tables.
#include "wiersze_kalendarza.h"

#include "druk_kalendarza.h"
#include "efemeryda_silnika.h"
#include "model_kalendarza.h"
#include "szukanie_tranzytow.h"

#include "dane_testowe.h"
#include "zdarzenia_testowe.h"

#include "czas.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

namespace {

using namespace tranzyty::testy;
using prognozy::TRodzajZdarzenia;
using prognozy::TZdarzenie;
using tranzyty::TFiltrKalendarza;
using tranzyty::TStrefaMiejsca;

const TStrefaMiejsca Polska{TStrefaMiejsca::RegulyPolskie, {}, 60};

TEST(WierszeKalendarza, TekstyWiersza) {
  const auto w = tranzyty::WierszeKalendarza(Zdarzenia(), Polska);
  ASSERT_EQ(w.size(), 8u);
  struct TOczekiwany {
    const char *Data, *Godzina, *Planeta, *Co, *Punkt, *Przejscie;
  };
  const TOczekiwany oczekiwane[] = {
      // 22:00 UT in winter is 23:00 the same day; 12:00 UT in July is 14:00.
      {"01.03.2027", "23:00", "Saturn", "koniunkcja", "Słońce", "1 z 3"},
      {"10.04.2027", "08:00", "Jowisz", "wejście w znak", "Lwa", ""},
      {"01.07.2027", "14:00", "Saturn", "koniunkcja", "Słońce", "2 z 3"},
      {"01.08.2027", "02:00", "Saturn", "postój", "ruch prosty", ""},
      {"02.11.2027", "13:00", "Saturn", "koniunkcja", "Słońce", "3 z 3"},
      {"03.11.2027", "01:00", "Mars", "kwadratura", "MC", "1 z 1"},
      {"04.11.2027", "01:00", "Wenus", "kwinkunks", "Merkury", "1 z 1"},
      {"01.12.2027", "01:00", "Pluton", "wejście w dom", "dom 4", ""},
  };
  for (std::size_t i = 0; i < w.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(w[i].Data, QString::fromUtf8(oczekiwane[i].Data));
    EXPECT_EQ(w[i].Godzina, QString::fromUtf8(oczekiwane[i].Godzina));
    EXPECT_EQ(w[i].Planeta, QString::fromUtf8(oczekiwane[i].Planeta));
    EXPECT_EQ(w[i].Co, QString::fromUtf8(oczekiwane[i].Co));
    EXPECT_EQ(w[i].Punkt, QString::fromUtf8(oczekiwane[i].Punkt));
    EXPECT_EQ(w[i].Przejscie, QString::fromUtf8(oczekiwane[i].Przejscie));
  }
  EXPECT_EQ(w[0].Orb, QString::fromUtf8("01.02.2027 – 01.02.2028"));
  EXPECT_EQ(tranzyty::TytulZdarzenia(w[2]),
            QString::fromUtf8("Saturn: koniunkcja do Słońca, przejście 2 z 3 (ruch wsteczny)"));
  EXPECT_EQ(tranzyty::TytulZdarzenia(w[5]), QString::fromUtf8("Mars: kwadratura do MC"));
  EXPECT_EQ(tranzyty::TytulZdarzenia(w[7]), QString::fromUtf8("Pluton wchodzi w dom 4"));
  EXPECT_EQ(tranzyty::TytulZdarzenia(w[1]), QString::fromUtf8("Jowisz wchodzi w znak Lwa"));
  // The sign after "wejście w znak" in the genitive, every one of them.
  const char* const dopelniacz[] = {"Barana",   "Byka",       "Bliźniąt", "Raka",
                                    "Lwa",      "Panny",      "Wagi",     "Skorpiona",
                                    "Strzelca", "Koziorożca", "Wodnika",  "Ryb"};
  for (int z = 1; z <= 12; ++z)
    EXPECT_EQ(tranzyty::NazwaZnakuDopelniacz(z), QString::fromUtf8(dopelniacz[z - 1]));
}

TEST(WierszeKalendarza, Filtry) {
  const auto w = tranzyty::WierszeKalendarza(Zdarzenia(), Polska);
  struct TPrzypadek {
    const char* Opis;
    TFiltrKalendarza Filtr;
    std::vector<std::size_t> Widoczne;
  };
  const TPrzypadek przypadki[] = {
      {"bez filtra", {}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"Saturn", {7, 0, false}, {0, 2, 3, 4}},
      {"punkt MC: same aspekty do niego", {0, 15, false}, {5}},
      {"Słońce, tylko główne", {0, 1, true}, {0, 2, 4}},
      {"tylko główne: bez kwinkunksu, zdarzenia inne niż aspekty zostają",
       {0, 0, true},
       {0, 1, 2, 3, 4, 5, 7}},
      {"planeta bez zdarzeń", {2, 0, false}, {}},
  };
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    std::vector<std::size_t> widoczne;
    for (std::size_t i = 0; i < w.size(); ++i)
      if (tranzyty::Pasuje(w[i], p.Filtr))
        widoczne.push_back(i);
    EXPECT_EQ(widoczne, p.Widoczne);
  }
}

TEST(ModelKalendarza, WierszeFiltrIPodpowiedz) {
  tranzyty::TModelKalendarza model;
  model.UstawWiersze(tranzyty::WierszeKalendarza(Zdarzenia(), Polska));
  EXPECT_EQ(model.rowCount(), 8);
  EXPECT_EQ(model.columnCount(), tranzyty::LiczbaKolumnKalendarza);
  EXPECT_EQ(model.headerData(tranzyty::KolPrzejscie, Qt::Horizontal).toString(),
            QString::fromUtf8("Przejście"));
  model.UstawFiltr({7, 1, true});
  ASSERT_EQ(model.rowCount(), 3);
  EXPECT_EQ(model.data(model.index(1, tranzyty::KolData)).toString(), "01.07.2027");
  EXPECT_EQ(model.data(model.index(1, tranzyty::KolPrzejscie)).toString(), "2 z 3");
  EXPECT_EQ(model.data(model.index(1, tranzyty::KolOrb)).toString(),
            QString::fromUtf8("01.02.2027 – 01.02.2028"));
  EXPECT_TRUE(model.data(model.index(1, 0), Qt::ToolTipRole).toString().startsWith("<p>Saturn:"));
  EXPECT_EQ(model.Widoczne().size(), 3u);
  EXPECT_FALSE(model.data(model.index(5, 0)).isValid());
  model.UstawFiltr({});
  EXPECT_EQ(model.rowCount(), 8);
}

class OpisyTranzytow : public ::testing::Test {
protected:
  void SetUp() override {
    auto w = PustyMagazyn(Katalog);
    ASSERT_TRUE(w.Ok()) << w.Blad().Komunikat;
    Mag = std::move(w).Wartosc();
    QSqlQuery q(Mag->Baza());
    ASSERT_TRUE(q.exec("INSERT INTO Tranzyty (Planeta, Punkt, Aspekt, Opis) VALUES "
                       "(5, 14, 10, 'Mars w kwadraturze do MC.'), "
                       "(7, 1, 1, 'Saturn na Słońcu.')"));
    ASSERT_TRUE(q.exec("INSERT INTO TranzytyDomy (Planeta, Dom, Opis) VALUES "
                       "(10, 4, 'Pluton w domu czwartym.')"));
  }
  QTemporaryDir Katalog;
  std::unique_ptr<kartoteka::TMagazyn> Mag;
};

// Each kind of event finds its text by its own key: the major aspects by
// the pair and the kind, a minor one by its kind's own text whatever the
// pair (never the text of a major aspect of its family), the natal node in
// the node's table, sign ingresses, stations
// by direction, and every event of the transiting Moon in the Moon's table.
TEST_F(OpisyTranzytow, KluczeTabelWedlugZdarzenia) {
  QSqlQuery q(Mag->Baza());
  ASSERT_TRUE(q.exec("INSERT INTO Tranzyty (Planeta, Punkt, Aspekt, Opis) VALUES "
                     "(4, 3, 10, 'Wenus w kwadraturze do Merkurego.'), "
                     "(4, 3, 8, 'Wenus w sekstylu do Merkurego.')"));
  ASSERT_TRUE(q.exec("INSERT INTO TranzytyZnaki (Planeta, Znak, Opis) VALUES "
                     "(6, 5, 'Jowisz wchodzi w Lwa.')"));
  ASSERT_TRUE(q.exec("INSERT INTO TranzytyPostoje (Planeta, Ruch, Opis) VALUES "
                     "(7, 1, 'Saturn staje i cofa się.'), (7, 2, 'Saturn rusza naprzód.')"));
  ASSERT_TRUE(q.exec("INSERT INTO TranzytyWezla (Planeta, Opis) VALUES (8, 'Uran na węźle.')"));
  ASSERT_TRUE(q.exec("INSERT INTO TranzytyDrobne (Aspekt, Opis) VALUES "
                     "(15, 'Kwinkunks przynosi dostosowanie.'), (9, 'Kwintyl daje zręczność.')"));
  ASSERT_TRUE(q.exec("INSERT INTO TranzytyKsiezyca (Rodzaj, Numer, Opis) VALUES "
                     "(1, 2, 'Księżyc w Byku.'), (2, 7, 'Księżyc w domu siódmym.'), "
                     "(3, 14, 'Księżyc na MC.'), (4, 11, 'Księżyc łagodnie do węzła.'), "
                     "(5, 1, 'Księżyc ostro do Słońca.')"));
  const auto z = Zdarzenia();
  auto wsteczny = z[3];
  wsteczny.Wsteczny = true;
  const auto polkwadrat = Aspekt(4, 3, 5, Mjd(2027, 5, 1), Mjd(2027, 5, 1), 1, 1);
  const auto kwintyl = Aspekt(4, 3, 8, Mjd(2027, 5, 1), Mjd(2027, 5, 1), 1, 1);
  const struct {
    const char* Nazwa;
    TZdarzenie Zdarzenie;
    const char* Tekst;
  } przypadki[] = {
      {"koniunkcja", z[0], "Saturn na Słońcu."},
      // The chart's MC (15) is 14 in the table; the aspect kind is kind + 1.
      {"MC", z[5], "Mars w kwadraturze do MC."},
      {"dom", z[7], "Pluton w domu czwartym."},
      {"kwinkunks", z[6], "Kwinkunks przynosi dostosowanie."},
      {"półkwadrat bez tekstu", polkwadrat, ""},
      {"kwintyl", kwintyl, "Kwintyl daje zręczność."},
      {"kwintyl do węzła", Aspekt(8, 11, 8, Mjd(2027, 5, 1), Mjd(2027, 5, 1), 1, 1),
       "Kwintyl daje zręczność."},
      {"znak", z[1], "Jowisz wchodzi w Lwa."},
      {"postój prosty", z[3], "Saturn rusza naprzód."},
      {"postój wsteczny", wsteczny, "Saturn staje i cofa się."},
      {"węzeł", Aspekt(8, 11, 11, Mjd(2027, 5, 1), Mjd(2027, 5, 1), 1, 1), "Uran na węźle."},
      {"węzeł bez tekstu", Aspekt(9, 11, 0, Mjd(2027, 5, 1), Mjd(2027, 5, 1), 1, 1), ""},
      {"Księżyc w znaku", Inne(TRodzajZdarzenia::Znak, 2, 2, Mjd(2027, 5, 1)), "Księżyc w Byku."},
      {"Księżyc w domu", Inne(TRodzajZdarzenia::Dom, 2, 7, Mjd(2027, 5, 1)),
       "Księżyc w domu siódmym."},
      {"Księżyc koniunkcja MC", Aspekt(2, 15, 0, Mjd(2027, 5, 1), Mjd(2027, 5, 1), 1, 1),
       "Księżyc na MC."},
      {"Księżyc trygon węzła", Aspekt(2, 11, 11, Mjd(2027, 5, 1), Mjd(2027, 5, 1), 1, 1),
       "Księżyc łagodnie do węzła."},
      {"Księżyc półtorakwadrat Słońca", Aspekt(2, 1, 12, Mjd(2027, 5, 1), Mjd(2027, 5, 1), 1, 1),
       "Księżyc ostro do Słońca."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.Nazwa);
    const auto opis = tranzyty::OpisZdarzenia(*Mag, p.Zdarzenie);
    ASSERT_TRUE(opis.Ok()) << opis.Blad().Komunikat;
    const QString tekst = QString::fromUtf8(p.Tekst);
    if (tekst.isEmpty() || tekst.endsWith('.'))
      EXPECT_EQ(*opis, tekst);
    else
      EXPECT_TRUE(opis->contains(tekst)) << opis->toStdString();
  }
  EXPECT_EQ(tranzyty::RodzinaAspektu(15), 15);
  EXPECT_EQ(tranzyty::RodzinaAspektu(2), 7);
  EXPECT_EQ(tranzyty::RodzinaAspektu(16), -1);
}

// The hover of a list row: the heading, the stay in the orb and the text of
// the transit tables, as rich text that wraps; an event without a text keeps
// its heading alone.
TEST_F(OpisyTranzytow, PodpowiedzWierszaZOpisem) {
  tranzyty::TModelKalendarza model;
  model.UstawWiersze(tranzyty::WierszeKalendarza(Zdarzenia(), Polska));
  model.UstawMagazyn(Mag.get());
  const auto podpowiedz = [&](int wiersz) {
    return model.data(model.index(wiersz, tranzyty::KolPunkt), Qt::ToolTipRole).toString();
  };
  EXPECT_EQ(podpowiedz(0),
            QString::fromUtf8("<p>Saturn: koniunkcja do Słońca, przejście 1 z 3<br>W orbie: "
                              "01.02.2027 – 01.02.2028<br><br>Saturn na Słońcu.</p>"));
  EXPECT_EQ(podpowiedz(3), QString::fromUtf8("<p>Saturn: postój, powrót do ruchu prostego</p>"));
  EXPECT_TRUE(podpowiedz(7).endsWith(QString::fromUtf8("<br><br>Pluton w domu czwartym.</p>")));
  // Markup in a text is shown as it is written.
  QSqlQuery q(Mag->Baza());
  ASSERT_TRUE(q.exec("UPDATE TranzytyDomy SET Opis = 'Dom <b>4</b> & rodzina.'"));
  EXPECT_TRUE(podpowiedz(7).endsWith("Dom &lt;b&gt;4&lt;/b&gt; &amp; rodzina.</p>"));
}

// The program's own texts over a year of a real chart, with the Moon and with
// every kind the default settings show: every event the calendar lists, of
// every planet, has its description.
TEST(OpisyDostarczone, KazdeZdarzenieZTabelMaTekst) {
  QTemporaryDir katalog;
  auto mag = PustyMagazyn(katalog, true);
  ASSERT_TRUE(mag.Ok()) << mag.Blad().Komunikat;
  const wykres::TDaneKosmotypuUrodz d = UrodzenieWKrakowie();
  const auto w = prognozy::WyszukiwanieWykresu(d, wykres::UstawieniaDomyslne(), Mjd(2027, 1, 1),
                                               Mjd(2028, 1, 1), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  ASSERT_TRUE(w.Ok());
  std::map<TRodzajZdarzenia, std::pair<int, int>> zTekstem; // with a text, of all
  for (const TZdarzenie& e :
       prognozy::SzukajZdarzen(w->Zapytanie, prognozy::EfemerydaSilnika(true))) {
    const auto opis = tranzyty::OpisZdarzenia(**mag, e);
    ASSERT_TRUE(opis.Ok()) << opis.Blad().Komunikat;
    EXPECT_FALSE(opis->isEmpty()) << "planeta " << e.Planeta << ", rodzaj " << int(e.Rodzaj)
                                  << ", punkt " << e.Punkt << ", aspekt " << e.RodzajAspektu;
    auto& [z, wszystkich] = zTekstem[e.Rodzaj];
    z += opis->isEmpty() ? 0 : 1;
    ++wszystkich;
  }
  for (const auto& [rodzaj, liczby] : zTekstem)
    std::printf("rodzaj %d: %d z %d zdarzeń z tekstem\n", int(rodzaj), liczby.first, liczby.second);
  EXPECT_EQ(zTekstem.size(), 4u);
}

// A local time the zone rules cannot settle keeps the birth's offset and is
// marked, in the list and in the printed list, with the note that explains it.
TEST(WierszeKalendarza, CzasZUrodzeniaOznaczony) {
  const TStrefaMiejsca nieznana{TStrefaMiejsca::Iana, "Nie/Istnieje", 60};
  const auto w = tranzyty::WierszeKalendarza(Zdarzenia(), nieznana);
  EXPECT_EQ(w[0].Godzina, "23:00*");
  const auto z = tranzyty::WierszeKalendarza(Zdarzenia(), Polska);
  EXPECT_EQ(z[0].Godzina, "23:00");
  EXPECT_FALSE(tranzyty::JestCzasZUrodzenia({&z[0], &z[1]}));
  EXPECT_TRUE(tranzyty::JestCzasZUrodzenia({&z[0], &w[1]}));
  EXPECT_TRUE(tranzyty::TekstListy({&w[0]}).endsWith(tranzyty::ObjasnienieCzasuZUrodzenia()));
  EXPECT_FALSE(tranzyty::TekstListy({&z[0]}).contains(tranzyty::ZnakCzasuZUrodzenia));
}

} // namespace
