// kosmotyp-oblicz tranzyty --osoba: the person from the card index, local
// times by the zone rules of the birth place at each event.
#include "katalog_danych_testow.h"
#include "magazyn.h"
#include "miejsca.h"
#include "osoby.h"
#include "panstwa.h"
#include "polecenia.h"
#include "uruchom_polecenie.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

namespace {

using testy_cli::TWynikUruchomienia;
using testy_cli::UruchomPolecenie;

class TranzytyOsoby : public testy_cli::TKatalogDanychTestow {
protected:
  static void SetUpTestSuite() {
    const auto mag = OtworzPustyKatalog();
    ASSERT_TRUE(mag);
    auto& m = *mag;
    const auto krakow = kartoteka::ZapiszMiejsce(
        m, {0, "Kraków", -1197, 3004, kartoteka::RodzajPolski, std::nullopt});
    ASSERT_TRUE(krakow) << krakow.Blad().Komunikat;
    const auto usa = kartoteka::DodajPanstwo(m, "Stany Zjednoczone");
    ASSERT_TRUE(usa) << usa.Blad().Komunikat;
    const auto nowyJork = kartoteka::ZapiszMiejsce(
        m, {0, "Nowy Jork", 4440, 2443, kartoteka::RodzajZagraniczny, *usa, "America/New_York"});
    ASSERT_TRUE(nowyJork) << nowyJork.Blad().Komunikat;
    const auto osoba = [&](const char* nazwisko, const char* imie, int dzien, int przes,
                           int miejsce) {
      kartoteka::TOsoba os{
          0, nazwisko, imie, {1980, 5, dzien}, obliczenia::TCzasZegarowy{14, 25}, przes, miejsce};
      const auto id = kartoteka::ZapiszOsobe(m, os);
      EXPECT_TRUE(id) << id.Blad().Komunikat;
      return id ? *id : 0;
    };
    osoba("Kowalska", "Anna", 17, 120, *krakow);
    Nowak1 = osoba("Nowak", "Jan", 1, 120, *krakow);
    osoba("Nowak", "Jan", 2, 120, *krakow);
    osoba("Smith", "John", 17, -240, *nowyJork);
  }

  static TWynikUruchomienia Tranzyty(std::vector<std::string> opcje) {
    std::vector<std::string> a = {"tranzyty", "--dane",     KatalogDanych(), "--od", "2027-01-01",
                                  "--do",     "2027-12-31", "--delta-t",     "nie"};
    a.insert(a.end(), opcje.begin(), opcje.end());
    return UruchomPolecenie(a);
  }

  // The offsets of "lokalnie" by the month of the event in UT.
  static std::map<int, std::set<std::string>> PrzesunieciaWMiesiacach(const std::string& wy) {
    std::map<int, std::set<std::string>> m;
    const std::regex wzor(R"x("ut": "\d{4}-(\d\d)-[^"]*", "lokalnie": "[^"]*([+-]\d\d:\d\d)")x");
    std::istringstream wiersze(wy);
    for (std::string w; std::getline(wiersze, w);) {
      std::smatch s;
      EXPECT_TRUE(std::regex_search(w, s, wzor)) << w;
      m[std::stoi(s[1])].insert(s[2]);
    }
    return m;
  }

  static inline int Nowak1 = 0;
};

TEST_F(TranzytyOsoby, TeSameZdarzeniaCoZDanychICzasWedlugRegul) {
  const auto zOsoby = Tranzyty({"--osoba", "Anna Kowalska"});
  ASSERT_EQ(zOsoby.Kod, 0) << zOsoby.Bledy;
  const auto zDanych = Tranzyty({"--data", "1980-05-17", "--czas", "14:25", "--przes", "120",
                                 "--dlug", "-1197", "--szer", "3004"});
  ASSERT_EQ(zDanych.Kod, 0) << zDanych.Bledy;
  // Apart from the local times, the same lines.
  const std::regex lokalnie(R"("lokalnie": "[^"]*")");
  EXPECT_EQ(std::regex_replace(zOsoby.Wy, lokalnie, ""),
            std::regex_replace(zDanych.Wy, lokalnie, ""));
  EXPECT_NE(zOsoby.Wy.find("\"ut\": \"2027-04-21T19:33:49Z\", \"lokalnie\": "
                           "\"2027-04-21T21:33:49+02:00\""),
            std::string::npos)
      << zOsoby.Wy;
  // Winter time in Poland from November to March, summer time from April to
  // September; the birth's offset alone (+02:00) would be wrong in winter.
  for (const auto& [miesiac, przes] : PrzesunieciaWMiesiacach(zOsoby.Wy)) {
    SCOPED_TRACE(miesiac);
    if (miesiac <= 2 || miesiac >= 11) {
      EXPECT_EQ(przes, std::set<std::string>{"+01:00"});
    } else if (miesiac >= 4 && miesiac <= 9) {
      EXPECT_EQ(przes, std::set<std::string>{"+02:00"});
    }
  }
  EXPECT_EQ(PrzesunieciaWMiesiacach(zDanych.Wy)[1], std::set<std::string>{"+02:00"});
}

TEST_F(TranzytyOsoby, StrefaMiejscaZagranicznego) {
  const auto w = Tranzyty({"--osoba", "smith john"});
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  const auto m = PrzesunieciaWMiesiacach(w.Wy);
  ASSERT_TRUE(m.contains(1) && m.contains(7));
  EXPECT_EQ(m.at(1), std::set<std::string>{"-05:00"});
  EXPECT_EQ(m.at(7), std::set<std::string>{"-04:00"});
}

TEST_F(TranzytyOsoby, ZlaOsobaPoPolsku) {
  const struct {
    std::vector<std::string> Opcje;
    const char* WBledach;
  } przypadki[] = {
      {{"--osoba", "Ewa Nieznana"}, "nie ma osoby „Ewa Nieznana”"},
      {{"--osoba", "Jan Nowak"}, "kilka osób „Jan Nowak”; podaj numer"},
      {{"--osoba", "Anna Kowalska", "--data", "1980-05-17"}, "albo --osoba, albo dane urodzenia"},
      {{}, "brak wymaganej opcji --data"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.WBledach);
    const auto w = Tranzyty(p.Opcje);
    EXPECT_EQ(w.Kod, 2);
    EXPECT_NE(w.Bledy.find(p.WBledach), std::string::npos) << w.Bledy;
    EXPECT_TRUE(w.Wy.empty());
  }
  const auto poNumerze = Tranzyty({"--osoba", std::to_string(Nowak1)});
  EXPECT_EQ(poNumerze.Kod, 0) << poNumerze.Bledy;
}

TEST_F(TranzytyOsoby, OpisyZdarzenJakNaWydrukuKalendarza) {
  // The descriptions of the year as the calendar prints them, from the texts
  // the program fills the data folder with: Saturn's stay opposite Pluto
  // under its date, its text once; a target in the data folder's place is
  // refused before anything is computed.
  const std::string plik = Sciezka("opisy.txt");
  const auto w = Tranzyty({"--osoba", "Anna Kowalska", "--planety", "7", "--opisy", plik});
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  QFile f(QString::fromStdString(plik));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString opisy = QString::fromUtf8(f.readAll());
  const QStringList czesci = opisy.split(QStringLiteral("\n\n"));
  const auto opozycja = std::find_if(czesci.begin(), czesci.end(), [](const QString& c) {
    return c.startsWith(QString::fromUtf8("21.04.2027  SATURN: OPOZYCJA DO PLUTONA"));
  });
  ASSERT_NE(opozycja, czesci.end()) << opisy.toStdString();
  const QStringList linie = opozycja->split('\n');
  ASSERT_EQ(linie.size(), 2) << opozycja->toStdString();
  EXPECT_GT(linie[1].size(), 100);
  EXPECT_EQ(opisy.count(linie[1]), 1);
  const auto zlyPlik = Tranzyty({"--osoba", "Anna Kowalska", "--opisy", KatalogDanych()});
  EXPECT_EQ(zlyPlik.Kod, 2);
  EXPECT_NE(zlyPlik.Bledy.find("--opisy"), std::string::npos) << zlyPlik.Bledy;
}

// A year of every planet would bury the reading under minor aspects: without
// --aspekty the descriptions keep the five major kinds (the JSON lines keep
// every kind the settings show), and a minor kind asked for reads its own
// short text, printed once.
TEST_F(TranzytyOsoby, OpisyDrobnychAspektowTylkoNaZyczenie) {
  const auto czytaj = [](const std::string& plik) {
    QFile f(QString::fromStdString(plik));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
  };
  const std::string domyslne = Sciezka("domyslne.txt");
  const auto w = Tranzyty({"--osoba", "Anna Kowalska", "--opisy", domyslne});
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_NE(w.Wy.find("\"kat\": 150"), std::string::npos);
  const QString opisy = czytaj(domyslne);
  EXPECT_TRUE(opisy.contains(QString::fromUtf8(": KWADRATURA DO ")));
  for (const char* drobny : {"KWINKUNKS", "PÓŁKWADRAT", "KWINTYL", "PÓŁSEKSTYL", "NONAGON"})
    EXPECT_FALSE(opisy.contains(QString::fromUtf8(": %1 DO ").arg(QString::fromUtf8(drobny))))
        << drobny;

  const std::string wybrane = Sciezka("wybrane.txt");
  const auto z =
      Tranzyty({"--osoba", "Anna Kowalska", "--aspekty", "kwinkunks,opozycja", "--opisy", wybrane});
  ASSERT_EQ(z.Kod, 0) << z.Bledy;
  const QStringList czesci = czytaj(wybrane).split(QStringLiteral("\n\n"));
  int kwinkunksy = 0;
  QString tekst;
  for (const QString& c : czesci) {
    if (!c.contains(QString::fromUtf8(": KWINKUNKS DO ")))
      continue;
    const QString opis = c.section('\n', 1);
    if (++kwinkunksy == 1)
      tekst = opis;
    else
      EXPECT_TRUE(opis.startsWith(QString::fromUtf8("Opis jak przy zdarzeniu z ")))
          << opis.toStdString();
  }
  EXPECT_GT(kwinkunksy, 3);
  EXPECT_TRUE(tekst.startsWith(QString::fromUtf8("Kwinkunks "))) << tekst.toStdString();
}

} // namespace
