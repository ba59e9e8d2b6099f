// The calendar's rows: local dates, names, passes within one stay in an orb,
// the filters and the descriptions from the transit tables.
#include "wiersze_kalendarza.h"

#include "czas.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using prognozy::TRodzajZdarzenia;
using prognozy::TZdarzenie;
using tranzyty::TFiltrKalendarza;
using tranzyty::TStrefaMiejsca;

double Mjd(int rok, int miesiac, int dzien, int godzina = 0) {
  return obliczenia::ObliczMJD(dzien, miesiac, rok, godzina);
}

TZdarzenie Aspekt(int planeta, int punkt, int rodzaj, double moment, double wejscie, int przejscie,
                  bool wsteczny = false) {
  TZdarzenie e;
  e.Planeta = planeta;
  e.Punkt = punkt;
  e.RodzajAspektu = rodzaj;
  e.Moment = moment;
  e.Wejscie = wejscie;
  e.Wyjscie = Mjd(2028, 2, 1);
  e.Przejscie = przejscie;
  e.Wsteczny = wsteczny;
  return e;
}

TZdarzenie Inne(TRodzajZdarzenia rodzaj, int planeta, int punkt, double moment) {
  TZdarzenie e;
  e.Rodzaj = rodzaj;
  e.Planeta = planeta;
  e.Punkt = punkt;
  e.Moment = e.Wejscie = e.Wyjscie = moment;
  return e;
}

// Saturn's three passes over the Sun (one stay), a later single square to the
// MC, a minor aspect, a sign and a house ingress, a station.
std::vector<TZdarzenie> Zdarzenia() {
  const double wejscie = Mjd(2027, 2, 1);
  return {
      Aspekt(7, 1, 0, Mjd(2027, 3, 1, 22), wejscie, 1),
      Inne(TRodzajZdarzenia::Znak, 6, 5, Mjd(2027, 4, 10, 6)),
      Aspekt(7, 1, 0, Mjd(2027, 7, 1, 12), wejscie, 2, true),
      Inne(TRodzajZdarzenia::Postoj, 7, 0, Mjd(2027, 8, 1)),
      Aspekt(7, 1, 0, Mjd(2027, 11, 2, 12), wejscie, 3),
      Aspekt(5, 15, 9, Mjd(2027, 11, 3), Mjd(2027, 11, 1), 1),
      Aspekt(4, 3, 14, Mjd(2027, 11, 4), Mjd(2027, 11, 3), 1),
      Inne(TRodzajZdarzenia::Dom, 10, 4, Mjd(2027, 12, 1)),
  };
}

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
      {"10.04.2027", "08:00", "Jowisz", "wejście w znak", "Lew", ""},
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

class OpisyTranzytow : public ::testing::Test {
protected:
  void SetUp() override {
    kartoteka::TOpcjeMagazynu opcje;
    opcje.Zasiej = false;
    opcje.Opisy = false;
    auto w = kartoteka::OtworzMagazyn(Katalog.filePath("dane"), opcje);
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

TEST_F(OpisyTranzytow, KluczeTabelWedlugZdarzenia) {
  const auto z = Zdarzenia();
  const std::pair<std::size_t, const char*> przypadki[] = {
      {0, "Saturn na Słońcu."},
      // The chart's MC (15) is 14 in the table; the aspect kind is kind + 1.
      {5, "Mars w kwadraturze do MC."},
      {7, "Pluton w domu czwartym."},
      {6, ""}, // no row for the quincunx
      {1, ""}, // sign ingresses have no text
  };
  for (const auto& [i, tekst] : przypadki) {
    SCOPED_TRACE(i);
    const auto opis = tranzyty::OpisZdarzenia(*Mag, z[i]);
    ASSERT_TRUE(opis.Ok()) << opis.Blad().Komunikat;
    EXPECT_EQ(*opis, QString::fromUtf8(tekst));
  }
}

} // namespace

int main(int argc, char** argv) {
  QCoreApplication aplikacja(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
