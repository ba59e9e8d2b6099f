/*
 * Tests the text rules of the offset field. SprawdzPrzesuniecie returns the message for a rejected
 * text and an empty view for an accepted one. MinutyZTekstu turns the text into minutes, and
 * CzyZnakPrzesuniecia decides which typed characters the field allows.
 */
#include "przesuniecie_tekst.h"

#include <gtest/gtest.h>

using namespace strefy;

// Decimal hours use a comma, and "h:mm" needs two minute digits below 60. The range is -12 to 13
// hours inclusive, so "13:01" (781 minutes) is rejected.
TEST(PrzesuniecieTekst, SprawdzenieIMinuty) {
  struct {
    const char* tekst;
    std::string_view komunikat; // empty: accepted
    std::int64_t minuty;
  } przypadki[] = {
      {"+1", {}, 60},
      {"2", {}, 120},
      {"1,5", {}, 90},
      {"-12", {}, -720},
      {"13", {}, 780},
      {"  -1 ", {}, -60},
      {"0,125", {}, 8},  // 7.5 min: halves to even
      {"0,375", {}, 22}, // 22.5 min
      {"-0,125", {}, -8},
      {",5", {}, 30},
      {"13,5", KomunikatPozaZakresem, 810},
      {"-12,1", KomunikatPozaZakresem, -726},
      {"999999", KomunikatPozaZakresem, 59999940},
      {"", KomunikatPodajPrzesuniecie, 0},
      {"   ", KomunikatPodajPrzesuniecie, 0},
      {"+", KomunikatNieLiczba, 0},
      {"-", KomunikatNieLiczba, 0},
      {",", KomunikatNieLiczba, 0},
      {"1,2,3", KomunikatNieLiczba, 0},
      {"1.5", KomunikatNieLiczba, 0},
      {"+-1", KomunikatNieLiczba, 0},
      {"1-", KomunikatNieLiczba, 0},
      {"1 5", KomunikatNieLiczba, 0},
      // Hours and minutes, as local mean time needs (Warsaw +1:24, Kraków +1:20).
      {"+1:20", {}, 80},
      {"1:24", {}, 84},
      {"-0:36", {}, -36},
      {"+12:59", {}, 779},
      {"13:01", KomunikatPozaZakresem, 781},
      {"1:60", KomunikatNieLiczba, 0},
      {"1:5", KomunikatNieLiczba, 0},
      {"1:", KomunikatNieLiczba, 0},
      {":30", KomunikatNieLiczba, 0},
      {"1,5:30", KomunikatNieLiczba, 0},
      {"1:20:00", KomunikatNieLiczba, 0},
      {"+-1:20", KomunikatNieLiczba, 0},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(SprawdzPrzesuniecie(p.tekst), p.komunikat) << "'" << p.tekst << "'";
    // Minutes are also checked for out-of-range texts, which are still numbers: "999999" gives
    // 999999 × 60 = 59999940.
    if (p.komunikat.empty() || p.komunikat == KomunikatPozaZakresem) {
      // MinutyZTekstu gets the text with spaces stripped from both ends, so "  -1 " is passed as
      // "-1".
      std::string_view t = p.tekst;
      while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
      while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
      EXPECT_EQ(MinutyZTekstu(t), p.minuty) << "'" << p.tekst << "'";
    }
  }
}

TEST(PrzesuniecieTekst, ZnakiEdycji) {
  for (const char32_t z : std::u32string_view(U"0123456789+,-:"))
    EXPECT_TRUE(CzyZnakPrzesuniecia(z));
  // Only the ASCII '-' counts as a minus; U+2212 is refused, as are the period, the space and
  // letters.
  for (const char32_t z : {U'.', U' ', U'a', U'ą', U'e', U'\u2212'})
    EXPECT_FALSE(CzyZnakPrzesuniecia(z));
}
