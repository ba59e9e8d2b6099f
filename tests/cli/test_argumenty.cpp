// Option parsing and birth-data checks of kosmotyp-oblicz, run in-process.
#include "pola_urodz.h"
#include "polecenia.h"
#include "program.h"
#include "uruchom_polecenie.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

using namespace wiersz_polecen;

namespace {

using testy_cli::TWynikUruchomienia;
using testy_cli::UruchomPolecenie;

TWynikUruchomienia Uruchom(std::vector<std::string> argumenty, const std::string& wejscie = "") {
  return UruchomPolecenie(argumenty, wejscie);
}

std::vector<std::string> Urodz(std::vector<std::string> zmiany) {
  std::vector<std::string> a = {"urodz", "--data", "1980-05-17", "--czas", "14:25", "--przes",
                                "120",   "--dlug", "-1257",      "--szer", "3014"};
  a.insert(a.end(), zmiany.begin(), zmiany.end());
  return a;
}

} // namespace

TEST(DaneUrodz, PoprawneDane) {
  TPolaUrodz pola{"1980-05-17", "14:25", "120", "-1257", "+3014", "Jan Żółć", "Kraków"};
  const auto d = ParsujDaneUrodz(pola);
  ASSERT_TRUE(d) << d.Blad().Komunikat;
  EXPECT_EQ(obliczenia::RozkodujDate(d->DataCzas), (obliczenia::TDataKalendarzowa{1980, 5, 17}));
  const auto c = obliczenia::RozkodujCzas(d->DataCzas);
  EXPECT_EQ(c.Godzina, 14);
  EXPECT_EQ(c.Minuta, 25);
  EXPECT_FALSE(d->CzasNieznany);
  EXPECT_EQ(d->PrzesGMT, 120);
  EXPECT_EQ(d->Dlug, -1257);
  EXPECT_EQ(d->Szer, 3014);
  EXPECT_EQ(d->Nazwa, "Jan Żółć");

  // No time, or an empty one: unknown, clock left at 00:00.
  for (std::optional<std::string> czas :
       {std::optional<std::string>{}, std::optional<std::string>{" "}}) {
    pola.Czas = czas;
    const auto n = ParsujDaneUrodz(pola);
    ASSERT_TRUE(n);
    EXPECT_TRUE(n->CzasNieznany);
    EXPECT_EQ(obliczenia::RozkodujCzas(n->DataCzas).Godzina, 0);
  }
  // The limits themselves are allowed.
  const auto granice = ParsujDaneUrodz(
      {"1000-01-01", "00:00", "-780", "10800", "-5400", std::nullopt, std::nullopt});
  EXPECT_TRUE(granice) << granice.Blad().Komunikat;
  const auto granice2 =
      ParsujDaneUrodz({"3000-12-31", "23:59", "780", "-10800", "5400", std::nullopt, std::nullopt});
  EXPECT_TRUE(granice2) << granice2.Blad().Komunikat;
  EXPECT_TRUE(ParsujDaneUrodz({"2000-02-29", "", "0", "0", "0", {}, {}}));
}

// Every invalid argument: exit 2, nothing on standard output, a Polish message
// naming the field and what it allows.
TEST(DaneUrodz, BledneArgumenty) {
  struct {
    std::vector<std::string> argumenty;
    std::vector<std::string> fragmenty;
  } przypadki[] = {
      {Urodz({"--szer", "1"}), {"--szer", "więcej niż raz"}},
      {{"urodz", "--data", "1980-05-17", "--przes", "0", "--dlug", "0"}, {"--szer", "brak"}},
      {{"urodz", "--czas", "12:00", "--przes", "0", "--dlug", "0", "--szer", "0"},
       {"--data", "brak"}},
      {{"urodz", "--data"}, {"--data", "wymaga wartości"}},
      {Urodz({"--kolor", "x"}), {"nieznana opcja", "--kolor", "--miejsce"}},
      {Urodz({"zbędne"}), {"nieoczekiwany argument", "zbędne"}},
      {{"nieznane"}, {"nieznane polecenie", "urodz", "porown", "wsadowo"}},
  };
  for (const auto& p : przypadki) {
    const auto w = Uruchom(p.argumenty);
    EXPECT_EQ(w.Kod, KodBladDanych) << w.Bledy;
    EXPECT_EQ(w.Wy, "");
    for (const auto& f : p.fragmenty)
      EXPECT_NE(w.Bledy.find(f), std::string::npos) << f << " in: " << w.Bledy;
  }
}

TEST(DaneUrodz, WartosciPozaZakresem) {
  struct {
    std::string opcja, wartosc;
    std::vector<std::string> fragmenty;
  } przypadki[] = {
      {"--data", "0999-01-01", {"--data", "rok 999", "1000..3000"}},
      {"--data", "3001-01-01", {"--data", "rok 3001", "1000..3000"}},
      {"--data", "1980-13-01", {"--data", "miesiąc 13", "1..12"}},
      {"--data", "1900-02-29", {"--data", "dzień 29", "1..28", "gregoriański"}},
      {"--data", "1980-04-31", {"--data", "dzień 31", "1..30"}},
      // The days the calendar reform skipped, both ends of the gap.
      {"--data", "1582-10-05", {"--data", "1582-10-05", "nie było", "reforma kalendarza"}},
      {"--data", "1582-10-14", {"--data", "1582-10-14", "nie było", "4 października"}},
      {"--data", "17.05.1980", {"--data", "RRRR-MM-DD"}},
      {"--data", "1980-05-17x", {"--data", "RRRR-MM-DD"}},
      {"--data", "", {"--data", "RRRR-MM-DD"}},
      {"--czas", "24:00", {"--czas", "00:00", "23:59"}},
      {"--czas", "12:60", {"--czas", "GG:MM"}},
      {"--czas", "12:5", {"--czas", "GG:MM"}},
      {"--czas", "-1:00", {"--czas", "GG:MM"}},
      {"--przes", "781", {"--przes", "-780", "780"}},
      {"--przes", "-781", {"--przes", "-780", "780"}},
      {"--przes", "1.5", {"--przes", "liczbą całkowitą"}},
      {"--przes", "99999999999999999999", {"--przes", "poza zakresem"}},
      {"--przes", "+-5", {"--przes", "liczbą całkowitą"}},
      {"--dlug", "10801", {"--dlug", "-10800", "10800", "zachodnia dodatnia"}},
      {"--dlug", "abc", {"--dlug", "liczbą całkowitą"}},
      {"--szer", "5401", {"--szer", "-5400", "5400", "północna dodatnia"}},
      {"--szer", "", {"--szer", "liczbą całkowitą"}},
      {"--nazwa", "\xC3\x28", {"--nazwa", "UTF-8"}},
      {"--miejsce", "a\xFF", {"--miejsce", "UTF-8"}},
  };
  for (const auto& p : przypadki) {
    std::vector<std::string> a = {"urodz"};
    const std::pair<const char*, const char*> domyslne[] = {{"--data", "1980-05-17"},
                                                            {"--czas", "14:25"},
                                                            {"--przes", "120"},
                                                            {"--dlug", "-1257"},
                                                            {"--szer", "3014"}};
    for (const auto& [o, v] : domyslne)
      if (p.opcja != o) {
        a.push_back(o);
        a.push_back(v);
      }
    a.push_back(p.opcja);
    a.push_back(p.wartosc);
    const auto w = Uruchom(a);
    EXPECT_EQ(w.Kod, KodBladDanych) << p.opcja << " " << p.wartosc;
    EXPECT_EQ(w.Wy, "");
    for (const auto& f : p.fragmenty)
      EXPECT_NE(w.Bledy.find(f), std::string::npos) << f << " in: " << w.Bledy;
  }
}

TEST(DaneUrodz, KomunikatNieWypisujeZnakowSterujacych) {
  const auto w = Uruchom(Urodz({"--kolor\x1b[31m", "x"}));
  EXPECT_EQ(w.Kod, KodBladDanych);
  EXPECT_EQ(w.Bledy.find('\x1b'), std::string::npos) << w.Bledy;
}

TEST(DaneUrodz, Pomoc) {
  const auto ogolna = Uruchom({"--help"});
  EXPECT_EQ(ogolna.Kod, KodSukces);
  for (const char* f : {"urodz", "porown", "wsadowo", "Przykłady", "minutach łuku"})
    EXPECT_NE(ogolna.Wy.find(f), std::string::npos) << f;
  for (const char* polecenie : {"urodz", "porown", "wsadowo"}) {
    const auto w = Uruchom({polecenie, "--help"});
    EXPECT_EQ(w.Kod, KodSukces);
    EXPECT_NE(w.Wy.find("Przykład"), std::string::npos) << polecenie;
    EXPECT_NE(w.Wy.find("kosmotyp-oblicz " + std::string(polecenie)), std::string::npos);
  }
  const auto bez = Uruchom({});
  EXPECT_EQ(bez.Kod, KodBladDanych);
  EXPECT_NE(bez.Bledy.find("Polecenia"), std::string::npos);
  const auto wersja = Uruchom({"--version"});
  EXPECT_EQ(wersja.Kod, KodSukces);
  EXPECT_EQ(wersja.Wy, "kosmotyp-oblicz, wersja 4.0\n");
}

TEST(DaneUrodz, BledneOsobyPorownania) {
  struct {
    std::string osoba1, osoba2;
    std::vector<std::string> fragmenty;
  } przypadki[] = {
      {"1980-05-17;14:25;120;-1257",
       "1980-05-17;14:25;120;-1257;3014",
       {"--osoba1", "5 pól", "jest 4"}},
      {"1980-05-17;14:25;120;-1257;3014",
       "1980-05-17;25:00;120;-1257;3014",
       {"--osoba2", "godzina"}},
      {"1980-05-17;14:25;120;-1257;3014",
       "1980-05-17;;120;-1257;9000",
       {"--osoba2", "szerokość", "5400"}},
  };
  for (const auto& p : przypadki) {
    const auto w = Uruchom({"porown", "--osoba1", p.osoba1, "--osoba2", p.osoba2});
    EXPECT_EQ(w.Kod, KodBladDanych);
    EXPECT_EQ(w.Wy, "");
    for (const auto& f : p.fragmenty)
      EXPECT_NE(w.Bledy.find(f), std::string::npos) << f << " in: " << w.Bledy;
  }
  EXPECT_EQ(Uruchom({"porown", "--osoba1", "1980-05-17;14:25;120;-1257;3014"}).Kod, KodBladDanych);
}

TEST(Wsadowo, BledneWierszeNieZatrzymujaPrzetwarzania) {
  const std::string wejscie = "\xEF\xBB\xBF"
                              "Data,Czas,Przes,Dlug,Szer\r\n"
                              "1980-13-01,12:00,60,0,0\r\n"
                              "\r\n" +
                              std::string(10000, 'x') +
                              "\n"
                              "1980-01-01,12:00,60,0\n"
                              "1980-01-01,12:00,60,0,0,7\n"
                              "data,czas,przes,dlug,szer\n"
                              "1980-01-01,12:00,60,0,99999";
  const auto w = Uruchom({"wsadowo"}, wejscie);
  EXPECT_EQ(w.Kod, KodSukces);
  EXPECT_EQ(w.Bledy, "");
  const std::string oczekiwane[] = {
      R"({"blad":"miesiąc 13","wiersz":2})", R"({"blad":"dłuższy niż 4096","wiersz":4})",
      R"({"blad":"5 pól","wiersz":5})",      R"({"blad":"jest 6","wiersz":6})",
      R"({"blad":"data","wiersz":7})",       R"({"blad":"szer","wiersz":8})",
  };
  std::istringstream s(w.Wy);
  std::string wiersz;
  for (const auto& o : oczekiwane) {
    ASSERT_TRUE(std::getline(s, wiersz)) << w.Wy;
    const auto numer = o.substr(o.find(",\"wiersz\""));
    EXPECT_EQ(wiersz.substr(wiersz.size() - numer.size()), numer) << wiersz;
    const auto fragment = o.substr(9, o.find('"', 9) - 9);
    EXPECT_NE(wiersz.find(fragment), std::string::npos) << fragment << " in " << wiersz;
  }
  EXPECT_FALSE(std::getline(s, wiersz)) << wiersz;
}

// Spreadsheets of old save a lone CR; every ending gives its records and the
// line numbers count each ending once.
TEST(Wsadowo, KonceWierszyCrLfICrLf) {
  const std::string dobry = "1980-05-17,14:25,120,-1257,3014";
  for (const std::string koniec : {"\r", "\n", "\r\n"}) {
    const std::string wejscie = "data,czas,przes,dlug,szer" + koniec + dobry + koniec +
                                "1980-13-01,12:00,60,0,0" + koniec + koniec + dobry;
    const auto w = Uruchom({"wsadowo"}, wejscie);
    EXPECT_EQ(w.Kod, KodSukces);
    std::istringstream s(w.Wy);
    std::vector<std::string> wiersze;
    for (std::string l; std::getline(s, l);)
      wiersze.push_back(l);
    ASSERT_EQ(wiersze.size(), 3u) << w.Wy.substr(0, 300);
    EXPECT_EQ(wiersze[0].rfind("{\"Nazwa\":", 0), 0u);
    EXPECT_NE(wiersze[1].find("\"wiersz\":3}"), std::string::npos) << wiersze[1];
    EXPECT_EQ(wiersze[2].rfind("{\"Nazwa\":", 0), 0u);
  }
  // Mixed in one input.
  const auto w = Uruchom({"wsadowo"}, dobry + "\r" + dobry + "\n" + dobry + "\r\n" + dobry);
  EXPECT_EQ(std::count(w.Wy.begin(), w.Wy.end(), '\n'), 4) << w.Wy.substr(0, 300);
  EXPECT_EQ(w.Wy.find("blad"), std::string::npos);
}

// An option's value may be "--help" or "-h": it is a value, not a request.
TEST(DaneUrodz, PomocJakoWartoscOpcji) {
  for (const auto& nazwa : std::vector<std::vector<std::string>>{
           {"--nazwa", "--help"}, {"--nazwa=--help"}, {"--miejsce", "-h"}}) {
    const auto w = Uruchom(Urodz(nazwa));
    EXPECT_EQ(w.Kod, KodSukces) << w.Bledy;
    EXPECT_EQ(w.Wy.rfind("{\"Nazwa\":", 0), 0u) << w.Wy.substr(0, 100);
  }
  EXPECT_NE(Uruchom(Urodz({"--nazwa", "Jan", "--help"})).Wy.find("Użycie"), std::string::npos);
}

TEST(Wsadowo, ZnacznikKolejnosciBajtowPrzedDanymi) {
  const auto w = Uruchom({"wsadowo"}, "\xEF\xBB\xBF"
                                      "1980-05-17,14:25,120,-1257,3014\n");
  EXPECT_EQ(w.Kod, KodSukces);
  EXPECT_EQ(w.Wy.find("blad"), std::string::npos) << w.Wy.substr(0, 200);
  EXPECT_EQ(w.Wy.rfind("{\"Nazwa\":", 0), 0u) << w.Wy.substr(0, 200);
}

// The libraries never create the application object: without one (this test
// program has none) drawings and the data store fail with a message.
TEST(Argumenty, BezAplikacjiBibliotekaJejNieTworzy) {
  const auto rysunki = Uruchom(Urodz({"--rysunki", QDir::tempPath().toStdString() + "/nigdy"}));
  EXPECT_EQ(rysunki.Kod, KodBladObliczen);
  EXPECT_NE(rysunki.Bledy.find("QGuiApplication"), std::string::npos) << rysunki.Bledy;
  const auto dane = Uruchom({"dane", "--katalog", QDir::tempPath().toStdString() + "/nigdy"});
  EXPECT_EQ(dane.Kod, KodBladObliczen);
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
  EXPECT_FALSE(QDir(QDir::tempPath() + "/nigdy").exists());
}

// The batch and the plain chart run without a Qt application (its start-up
// slows the computation of the whole process); drawing, printing and the data
// store get the one they need.
TEST(Aplikacja, TylkoDlaWywolanKtorePotrzebujaQt) {
  using enum TRodzajAplikacji;
  const struct {
    std::vector<std::string> Argumenty;
    TRodzajAplikacji Rodzaj;
  } przypadki[] = {
      {{}, Brak},
      {{"--help"}, Brak},
      {{"--version"}, Brak},
      {{"nieznane", "--pdf", "x.pdf"}, Brak},
      {{"wsadowo"}, Brak},
      {{"wsadowo", "--domy", "koch"}, Brak},
      {{"wsadowo", "--dane", "d"}, Podstawowa},
      {{"tranzyty", "--dane=d"}, Podstawowa},
      {{"tranzyty", "--opisy", "o.txt"}, Podstawowa},
      {{"urodz", "--miejscowosc", "Kraków"}, Podstawowa},
      {{"urodz", "--dane", "d"}, Graficzna},
      {{"strefa", "--data", "1950-01-01"}, Brak},
      {Urodz({}), Brak},
      {{"porown", "--osoba1", "1980-05-17;14:25;120;-1257;3014"}, Brak},
      {{"urodz", "--nazwa", "--pdfx"}, Brak},
      {{"dane"}, Podstawowa},
      {{"opisy", "--dane", "d"}, Podstawowa},
      {{"urodz", "--pdf", "x.pdf"}, Graficzna},
      {{"urodz", "--pdf=x.pdf"}, Graficzna},
      {{"urodz", "--rysunki", "k"}, Graficzna},
      {{"urodz", "--druk", "1"}, Graficzna},
      {{"porown", "--interpretacja", "x.txt"}, Graficzna},
      {{"porown", "--interpretacja-pdf", "x.pdf"}, Graficzna},
      {{"urodz", "--dane", "d", "--interpretacja", "x.txt"}, Graficzna},
      {{"solariusz", "--pdf", "x.pdf"}, Graficzna},
      {{"solariusz", "--dane", "d", "--interpretacja-pdf", "x.pdf"}, Graficzna},
      {{"progresje", "--interpretacja-pdf=x.pdf"}, Graficzna},
      {{"lunariusz", "--dane", "d", "--interpretacja", "x.txt"}, Podstawowa},
      {{"efemeryda", "--zacmienia", "--od", "1900", "--do", "2050"}, Brak},
      {{"efemeryda", "--dane", "d"}, Podstawowa},
      {{"efemeryda", "--pdf", "e.pdf"}, Graficzna},
  };
  for (const auto& p : przypadki) {
    std::string opis;
    for (const auto& a : p.Argumenty)
      opis += a + ' ';
    EXPECT_EQ(PotrzebnaAplikacja(p.Argumenty), p.Rodzaj) << opis;
  }
}
