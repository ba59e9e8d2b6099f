// kosmotyp-oblicz strefa, run in-process.
#include "polecenia.h"
#include "uruchom_polecenie.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Each call of Strefa runs the "strefa" command in-process.
const auto Strefa = testy_cli::Polecenie("strefa");

// Each case gives the options, the exit code, the exact standard output and a piece of the error
// text. An empty piece means the error output must be empty.
TEST(PolecenieStrefa, Przypadki) {
  struct {
    std::vector<std::string> opcje;
    int kod;
    std::string wy;
    std::string wBledach; // a piece of the error message
  } przypadki[] = {
      {{"--data", "1930-06-01", "--czas", "12:00"}, 0, "60\n", ""},
      // The hour that came twice: asked, both offsets listed, picked by the option.
      {{"--data", "2004-10-31", "--czas", "02:30"},
       5,
       "120 czas letni\n60 czas zimowy\n",
       "Ta godzina wystąpiła dwa razy: czas letni (+2:00) czy zimowy (+1:00)? Wybierz "
       "--czas-letni tak (120 min) albo --czas-letni nie (60 min)."},
      {{"--data", "2004-10-31", "--czas", "02:30", "--czas-letni", "tak"}, 0, "120\n", ""},
      {{"--data", "2004-10-31", "--czas", "02:30", "--czas-letni=nie"}, 0, "60\n", ""},
      {{"--data", "1983-09-25", "--czas", "01:30"},
       5,
       "120 czas letni\n60 czas zimowy\n",
       "dwa razy"},
      {{"--data", "1983-09-25", "--czas", "01:30", "--czas-letni", "nie"}, 0, "60\n", ""},
      {{"--data", "1983-09-25", "--czas", "02:00"}, 0, "60\n", ""},
      {{"--data", "1983-09-25", "--czas", "00:59"}, 0, "120\n", ""},
      // Under the German occupation; the end of 1940's summer time moved no clock.
      {{"--data", "1942-11-02", "--czas", "02:15", "--obszar", "8"},
       5,
       "120 czas letni\n60 czas zimowy\n",
       "dwa razy"},
      {{"--data", "1940-12-31", "--czas", "23:30", "--obszar", "8"}, 0, "120\n", ""},
      // Outside that hour the option changes nothing.
      {{"--data", "2004-07-01", "--czas", "12:00", "--czas-letni", "nie"}, 0, "120\n", ""},
      {{"--data", "2004-10-31", "--czas", "02:30", "--czas-letni", "chyba"}, 2, "", "--czas-letni"},
      {{"--data", "2004-10-31", "--czas", "03:00"}, 0, "60\n", ""},
      {{"--data", "1939-09-15", "--czas", "12:00"},
       3,
       "1 Polska\n8 Okupacja niemiecka\n9 Okupacja radziecka (+2:00)\n10 Okupacja radziecka (+3:00, Moskwa)\n",
       "--obszar N"},
      {{"--data", "1939-09-15", "--czas", "12:00", "--obszar", "9"}, 0, "120\n", ""},
      {{"--data", "1900-05-01", "--czas", "12:00", "--obszar=4"}, 0, "84\n", ""},
      {{"--data", "1939-09-15", "--czas", "12:00", "--obszar", "4"},
       2,
       "1 Polska\n8 Okupacja niemiecka\n9 Okupacja radziecka (+2:00)\n10 Okupacja radziecka (+3:00, Moskwa)\n",
       "nie istniał"},
      {{"--data", "1930-06-01", "--czas", "12:00", "--obszar", "1"}, 0, "60\n", ""},
      {{"--data", "1930-06-01", "--czas", "12:00", "--obszar", "8"}, 2, "", "tylko obszar 1"},
      {{"--data", "2004-03-28", "--czas", "02:30"},
       2,
       "",
       "Podana godzina nie istnieje ze względu na przesunięcie czasu do przodu."},
      {{"--data", "1890-01-01", "--czas", "12:00", "--obszar", "2"}, 4, "", "Zabór austriacki"},
      {{"--data", "1879-12-31", "--czas", "12:00"}, 4, "", "przed 1880"},
      {{"--data", "1939-09-15", "--czas", "12:00", "--obszar", "10"}, 0, "180\n", ""},
      {{"--data", "1939-09-15", "--czas", "12:00", "--obszar", "12"}, 2, "", "--obszar"},
      {{"--data", "1939-09-15"}, 2, "", "--czas"},
      {{"--data", "1939-02-30", "--czas", "12:00"}, 2, "", "--data"},
      {{"--data", "1939-09-15", "--czas", "25:00"}, 2, "", "--czas"},
  };
  for (const auto& p : przypadki) {
    std::string opis;
    for (const auto& o : p.opcje)
      opis += o + " ";
    // The trace puts the case's options in any failure message.
    SCOPED_TRACE(opis);
    const auto w = Strefa(p.opcje);
    EXPECT_EQ(w.Kod, p.kod) << w.Bledy;
    // Standard output is compared exactly even on failure: code 5 lists both offsets, and code 3
    // and some code-2 cases list the areas.
    EXPECT_EQ(w.Wy, p.wy);
    if (p.wBledach.empty())
      EXPECT_EQ(w.Bledy, "");
    else
      EXPECT_NE(w.Bledy.find(p.wBledach), std::string::npos) << w.Bledy;
  }
}

TEST(PolecenieStrefa, PomocIListaPolecen) {
  // The help text of "strefa" names --obszar, --czas-letni and the meaning of exit code 5.
  const auto pomoc = Strefa({"--help"});
  EXPECT_EQ(pomoc.Kod, 0);
  EXPECT_NE(pomoc.Wy.find("--obszar N"), std::string::npos);
  EXPECT_NE(pomoc.Wy.find("--czas-letni tak|nie"), std::string::npos);
  EXPECT_NE(pomoc.Wy.find("5 — godzina wystąpiła dwa razy"), std::string::npos);
  std::istringstream we;
  std::ostringstream wy, bledy;
  // A top-level --help, given without a command, must list "strefa" among the commands. Its input
  // stream stays empty.
  EXPECT_EQ(wiersz_polecen::Uruchom({"--help"}, we, wy, bledy), 0);
  EXPECT_NE(wy.str().find("strefa"), std::string::npos);
}

} // namespace
