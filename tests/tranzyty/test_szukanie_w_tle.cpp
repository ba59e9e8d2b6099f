// The search off the window's thread: the same events as a direct call,
// progress up to 100, a cancel that ends in Anulowane and no result.
#include "szukanie_w_tle.h"

#include "efemeryda_silnika.h"
#include "zdarzenia_testowe.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace tranzyty::testy;

prognozy::TZapytanieTranzytow Zapytanie(double lata) {
  prognozy::TZapytanieTranzytow z;
  z.Od = Mjd(2027, 1, 1);
  z.Do = z.Od + lata * 365.25;
  z.Planety = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  z.Punkty = {{1, 56.5}, {10, 199.0}, {13, 250.0}};
  z.Aspekty = prognozy::AspektyTranzytowDomyslne();
  return z;
}

TEST(SzukanieWTle, WynikJakWprostIPostep) {
  tranzyty::TSzukanieWTle s;
  QSignalSpy postep(&s, &tranzyty::TSzukanieWTle::Postep);
  QSignalSpy gotowe(&s, &tranzyty::TSzukanieWTle::Gotowe);
  const auto efemeryda = prognozy::EfemerydaSilnika(false);
  s.Rozpocznij(Zapytanie(1), efemeryda);
  EXPECT_TRUE(s.Trwa());
  ASSERT_TRUE(gotowe.wait(20000));
  EXPECT_FALSE(s.Trwa());
  EXPECT_EQ(s.Zdarzenia(), prognozy::SzukajZdarzen(Zapytanie(1), efemeryda));
  ASSERT_FALSE(postep.isEmpty());
  EXPECT_EQ(postep.last().at(0).toInt(), 100);
  for (int i = 1; i < postep.size(); ++i)
    EXPECT_LE(postep.at(i - 1).at(0).toInt(), postep.at(i).at(0).toInt());
}

TEST(SzukanieWTle, AnulowanieNieOglaszaWyniku) {
  tranzyty::TSzukanieWTle s;
  QSignalSpy gotowe(&s, &tranzyty::TSzukanieWTle::Gotowe);
  QSignalSpy anulowane(&s, &tranzyty::TSzukanieWTle::Anulowane);
  // A century with the Moon: far longer than the moment it takes to cancel.
  s.Rozpocznij(Zapytanie(100), prognozy::EfemerydaSilnika(false));
  s.Anuluj();
  ASSERT_TRUE(anulowane.wait(20000));
  EXPECT_TRUE(gotowe.isEmpty());
  EXPECT_TRUE(s.Zdarzenia().empty());
  EXPECT_FALSE(s.Trwa());

  // A new search after a cancelled one runs to its end.
  s.Rozpocznij(Zapytanie(0.1), prognozy::EfemerydaSilnika(false));
  ASSERT_TRUE(gotowe.wait(20000));
  EXPECT_FALSE(s.Zdarzenia().empty());
}

TEST(SzukanieWTle, ZniszczenieWTrakcieCzeka) {
  auto s = std::make_unique<tranzyty::TSzukanieWTle>();
  s->Rozpocznij(Zapytanie(100), prognozy::EfemerydaSilnika(false));
  s.reset(); // cancels and joins: nothing reaches a destroyed object
  QCoreApplication::processEvents();
  SUCCEED();
}

} // namespace
