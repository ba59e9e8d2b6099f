// kosmotyp-oblicz tranzyty, run in-process.
#include "polecenia.h"
#include "uruchom_polecenie.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using testy_cli::TWynikUruchomienia;
using testy_cli::UruchomPolecenie;

// The option names and values alternate, which is the order that Tranzyty relies on when it steps
// by two.
const std::vector<std::string> Urodzenie = {"--data", "1980-05-17", "--czas", "14:25",  "--przes",
                                            "120",    "--dlug",     "-1197",  "--szer", "3004"};

// With zGodzina false, the "--czas" pair is left out, so the chart is computed without a birth
// hour.
TWynikUruchomienia Tranzyty(std::vector<std::string> opcje, bool zGodzina = true) {
  std::vector<std::string> a = {"tranzyty"};
  // Stepping by two keeps each option together with its value, so leaving out "--czas" also leaves
  // out "14:25".
  for (std::size_t i = 0; i < Urodzenie.size(); i += 2)
    if (zGodzina || Urodzenie[i] != "--czas")
      a.insert(a.end(), {Urodzenie[i], Urodzenie[i + 1]});
  a.insert(a.end(), opcje.begin(), opcje.end());
  return UruchomPolecenie(a);
}

} // namespace

// Each bad call must end with code 2, include the given text in its error output and print
// nothing.
TEST(PolecenieTranzyty, ZleDaneOdrzucaPoPolsku) {
  const struct {
    std::vector<std::string> Opcje;
    std::string WBledach;
  } przypadki[] = {
      {{"--od", "2027-01-01", "--do", "2026-12-31"}, "wcześniejszy niż jego początek"},
      {{"--od", "1920-01-01", "--do", "2021-01-02"}, "dłuższy niż 100 lat"},
      {{"--od", "1899-12-31", "--do", "1900-02-01"}, "poza zakresem efemerydy"},
      {{"--od", "2050-12-01", "--do", "2051-01-01"}, "poza zakresem efemerydy"},
      {{"--od", "2027-01-01", "--do", "2027-02-01", "--aspekty", "kwadrat"},
       "Nieznany rodzaj aspektu"},
      {{"--od", "2027-01-01", "--do", "2027-02-01", "--planety", "11"}, "--planety"},
      // Each event would be listed once per repeat.
      {{"--od", "2027-01-01", "--do", "2027-02-01", "--planety", "1,1,1"},
       "Planetę 1 podano w --planety więcej niż raz."},
  };
  for (const auto& p : przypadki) {
    const auto w = Tranzyty(p.Opcje);
    EXPECT_EQ(w.Kod, 2) << p.WBledach;
    EXPECT_NE(w.Bledy.find(p.WBledach), std::string::npos) << w.Bledy;
    EXPECT_TRUE(w.Wy.empty());
  }
}

// Saturn alone (planet 7) over 2027 with --delta-t nie, so the moments follow the universal-time
// convention.
TEST(PolecenieTranzyty, WierszNaZdarzenieWedlugCzasu) {
  const auto w =
      Tranzyty({"--od", "2027-01-01", "--do", "2027-12-31", "--planety", "7", "--delta-t", "nie"});
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  // Saturn opposes natal Pluto on 21 April 2027 (checked against an independent
  // ephemeris: under a minute apart, the series' own error at Saturn's speed).
  EXPECT_NE(w.Wy.find("{\"rodzaj\": \"aspekt\", \"planeta\": 7, \"punkt\": 10, \"kat\": 180, "
                      "\"ut\": \"2027-04-21T19:33:49Z"),
            std::string::npos)
      << w.Wy;
  // With terrestrial time (the default) the sky is ΔT (about 79 s in 2027) ahead
  // of the universal-time convention, so the event comes that much earlier.
  const auto zDeltaT = Tranzyty({"--od", "2027-01-01", "--do", "2027-12-31", "--planety", "7"});
  // 19:33:49 minus 79 s is 19:32:30, the same opposition with ΔT applied.
  EXPECT_NE(zDeltaT.Wy.find("\"punkt\": 10, \"kat\": 180, \"ut\": \"2027-04-21T19:32:30Z"),
            std::string::npos)
      << zDeltaT.Wy;
  EXPECT_NE(w.Wy.find("{\"rodzaj\": \"postoj\", \"planeta\": 7"), std::string::npos);
  std::string poprzedni;
  std::istringstream wiersze(w.Wy);
  for (std::string wiersz; std::getline(wiersze, wiersz);) {
    // The 30 characters from the "ut" key cover the quoted timestamp, so comparing them as text
    // checks the time order of the lines.
    const auto ut = wiersz.substr(wiersz.find("\"ut\": "), 30);
    EXPECT_LE(poprzedni, ut);
    poprzedni = ut;
  }
}

// --aspekty names every kind the search finds, the minor ones as --orb names
// them: the septiles and biquintiles of the Sun within the month.
TEST(PolecenieTranzyty, AspektyKazdegoRodzaju) {
  // Only the Sun, and only septiles and biquintiles, within January 2027.
  const auto w = Tranzyty({"--od", "2027-01-01", "--do", "2027-01-31", "--planety", "1",
                           "--aspekty", "septyl,bikwintyl"});
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_NE(w.Wy.find("\"planeta\": 1, \"punkt\": "), std::string::npos) << w.Wy;
  std::istringstream wiersze(w.Wy);
  int aspekty = 0;
  for (std::string wiersz; std::getline(wiersze, wiersz);)
    if (wiersz.find("\"rodzaj\": \"aspekt\"") != std::string::npos) {
      ++aspekty;
      // Each aspect line found must carry one of the two angles asked for, printed as 51 or 144.
      EXPECT_TRUE(wiersz.find("\"kat\": 51,") != std::string::npos ||
                  wiersz.find("\"kat\": 144,") != std::string::npos)
          << wiersz;
    }
  EXPECT_GT(aspekty, 0) << w.Wy;
}

TEST(PolecenieTranzyty, BezGodzinyBezDomowIOsi) {
  // Without a birth hour the run still exits with 0, warns in the error output, and lists no house
  // events and no events for points 13 and 14.
  const auto w = Tranzyty({"--od", "2027-01-01", "--do", "2027-06-30"}, false);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_NE(w.Bledy.find("bez godziny urodzenia"), std::string::npos);
  EXPECT_EQ(w.Wy.find("\"rodzaj\": \"dom\""), std::string::npos);
  EXPECT_EQ(w.Wy.find("\"punkt\": 13,"), std::string::npos);
  EXPECT_EQ(w.Wy.find("\"punkt\": 14, \"kat\""), std::string::npos);
  EXPECT_NE(w.Wy.find("\"rodzaj\": \"znak\""), std::string::npos);
}

namespace {

// UrodzZTranzytem runs "urodz" with the full birth data, hour included, followed by the given
// options.
TWynikUruchomienia UrodzZTranzytem(std::vector<std::string> opcje) {
  std::vector<std::string> a = {"urodz"};
  a.insert(a.end(), Urodzenie.begin(), Urodzenie.end());
  a.insert(a.end(), opcje.begin(), opcje.end());
  return UruchomPolecenie(a);
}

} // namespace

TEST(PolecenieTranzyty, UrodzZTranzytemDajeWykresTranzytowy) {
  // A transit time without a zone is read at the birth's offset.
  const auto lokalnie = UrodzZTranzytem({"--tranzyt", "2027-03-15T13:00"});
  ASSERT_EQ(lokalnie.Kod, 0) << lokalnie.Bledy;
  // rfind with position 0 checks the prefix: the output has to start with the Wykres1 object.
  EXPECT_EQ(lokalnie.Wy.rfind("{\"Wykres1\":{", 0), 0u) << lokalnie.Wy.substr(0, 80);
  EXPECT_NE(lokalnie.Wy.find("\"AspektyPorown\":["), std::string::npos);
  // The transit orbs, not the comparison's.
  EXPECT_NE(lokalnie.Wy.find("\"Orby\":[2,1,1,1,1,1,1,1.5,1,2,1,2,1,1,1,2]"), std::string::npos);
  // 13:00 at the birth's +02:00 is 11:00 UT.
  const auto ut = UrodzZTranzytem({"--tranzyt", "2027-03-15T11:00Z"});
  EXPECT_EQ(ut.Wy, lokalnie.Wy);
  // Without the "Z", 11:00 is local time, two hours away from 13:00 local, so the chart must
  // differ.
  const auto inna = UrodzZTranzytem({"--tranzyt", "2027-03-15T11:00"});
  EXPECT_NE(inna.Wy, lokalnie.Wy);

  const struct {
    std::vector<std::string> Opcje;
    const char* WBledach;
  } zle[] = {
      {{"--tranzyt", "2027-03-15"}, "RRRR-MM-DDTGG:MM"},
      {{"--tranzyt", "2027-13-15T10:00"}, "--tranzyt"},
      {{"--tranzyt", "2027-03-15T10:00", "--druk", "mono"}, "nie działa z --tranzyt"},
  };
  // Each bad --tranzyt call must end with code 2, include the given text in its error output and
  // print nothing.
  for (const auto& p : zle) {
    const auto w = UrodzZTranzytem(p.Opcje);
    EXPECT_EQ(w.Kod, 2) << p.WBledach;
    EXPECT_NE(w.Bledy.find(p.WBledach), std::string::npos) << w.Bledy;
    EXPECT_TRUE(w.Wy.empty());
  }
}
