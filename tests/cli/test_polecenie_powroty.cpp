// kosmotyp-oblicz solariusz, lunariusz and progresje, run in-process.
#include "polecenia.h"
#include "urodzenia.h"
#include "uruchom_polecenie.h"

#include <gtest/gtest.h>

namespace {

using testy_cli::TWynikUruchomienia;
using testy_cli::UruchomPolecenie;

TWynikUruchomienia Uruchom(const std::string& polecenie, std::vector<std::string> opcje) {
  std::vector<std::string> a = przyklady::ZUrodzeniemWKrakowie({polecenie, "--delta-t", "nie"});
  a.insert(a.end(), opcje.begin(), opcje.end());
  return UruchomPolecenie(a);
}

} // namespace

TEST(PolecenieSolariusz, PowrotyIZleDane) {
  const struct {
    std::string Polecenie;
    std::vector<std::string> Opcje;
    int Kod;
    std::string WWyniku; // a piece of the output, or of the message
  } przypadki[] = {
      // The Sun back at its natal longitude on the evening of the birthday.
      {"solariusz", {"--rok", "2027"}, 0, "{\"ut\": \"2027-05-17T21:00:"},
      {"solariusz", {"--rok", "1980"}, 0, "{\"ut\": \"1980-05-17T12:25:00Z\""},
      {"solariusz", {"--rok", "2051"}, 2, "od 1900 do 2050."},
      {"lunariusz", {"--miesiac", "2027-03"}, 0, "{\"ut\": \"2027-03-16T12:"},
      {"lunariusz", {"--miesiac", "2027-13"}, 2, "--miesiac"},
      {"lunariusz", {"--miesiac", "2051-01"}, 2, "poza zakresem efemerydy"},
      {"progresje", {"--na-dzien", "2020-05-17"}, 0, "\"ut_progresji\": \"1980-06-26T12:"},
      {"progresje", {"--na-dzien", "1970-01-01"}, 2, "wcześniejszy niż dzień urodzenia"},
      {"progresje", {"--na-dzien", "1980-05-16"}, 2, "wcześniejszy niż dzień urodzenia"},
      // The birthday itself, before the birth hour: age 0, the birth moment.
      {"progresje", {"--na-dzien", "1980-05-17"}, 0, "\"ut_progresji\": \"1980-05-17T12:25:00Z\""},
      {"progresje",
       {"--na-dzien", "2020-05-17", "--osie", "naibod"},
       0,
       "\"osie\": \"naibod\", \"rok_zycia_dni\": 365.24219"},
      {"progresje", {"--na-dzien", "2020-05-17"}, 0, "\"osie\": \"luk-sloneczny\""},
      {"progresje",
       {"--na-dzien", "2020-05-17", "--osie", "placidus"},
       2,
       "Dozwolone: luk-sloneczny, naibod, rektascensja."},
      // No return before the birth: the first is that of the birth year or month.
      {"solariusz",
       {"--rok", "1979"},
       2,
       "przed urodzeniem: pierwszy solariusz to rok urodzenia (1980)"},
      {"lunariusz",
       {"--miesiac", "1980-04"},
       2,
       "pierwszy lunariusz to miesiąc urodzenia (05.1980)"},
      {"progresje",
       {"--na-dzien", "2020-05-17", "--wiek-od", "50", "--wiek-do", "40"},
       2,
       "--wiek-do"},
  };
  for (const auto& p : przypadki) {
    const auto w = Uruchom(p.Polecenie, p.Opcje);
    EXPECT_EQ(w.Kod, p.Kod) << p.Polecenie << " " << w.Bledy;
    EXPECT_NE((p.Kod == 0 ? w.Wy : w.Bledy).find(p.WWyniku), std::string::npos)
        << p.Polecenie << ": " << w.Wy.substr(0, 200) << w.Bledy;
  }
}

// Forty years on, the progressed Sun has made its aspects of the first forty
// days; the list holds no trivial event of a point on its own natal place.
TEST(PolecenieSolariusz, ProgresjeZdarzenia) {
  const auto w = Uruchom("progresje", {"--na-dzien", "2020-05-17"});
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_NE(w.Wy.find("{\"rodzaj\": \"progresja\", \"planeta\": 1, \"punkt\": 3, \"kat\": 0, "
                      "\"ut\": \"1985-08-01T"),
            std::string::npos);
  EXPECT_NE(w.Wy.find("{\"rodzaj\": \"znak\", \"planeta\": 2"), std::string::npos);
  EXPECT_NE(w.Wy.find("{\"rodzaj\": \"dyrekcja\""), std::string::npos);
  EXPECT_EQ(w.Wy.find("\"wiek\": 0}"), std::string::npos);
}

// At the start of the ephemeris: January 1900 begins in 1899 in UT east of
// Greenwich and its lunar return is still found; the solar return of 1900 of
// a birthday on New Year's Day is found too.
TEST(PolecenieSolariusz, PowrotyNaPoczatkuEfemerydy) {
  const std::vector<std::string> urodzenie = {"--data",  "1899-01-01", "--czas",    "00:30",
                                              "--przes", "60",         "--dlug",    "-1197",
                                              "--szer",  "3004",       "--delta-t", "nie"};
  auto z = [&](std::vector<std::string> a) {
    a.insert(a.begin() + 1, urodzenie.begin(), urodzenie.end());
    return UruchomPolecenie(a);
  };
  const auto lunariusz = z({"lunariusz", "--miesiac", "1900-01"});
  EXPECT_EQ(lunariusz.Kod, 0) << lunariusz.Bledy;
  EXPECT_NE(lunariusz.Wy.find("\"lokalnie\": \"1900-01-"), std::string::npos)
      << lunariusz.Wy.substr(0, 120);
  const auto solariusz = z({"solariusz", "--rok", "1900"});
  EXPECT_EQ(solariusz.Kod, 0) << solariusz.Bledy;
  EXPECT_NE(solariusz.Wy.find("\"lokalnie\": \"1900-01-01T"), std::string::npos)
      << solariusz.Wy.substr(0, 120);
}
