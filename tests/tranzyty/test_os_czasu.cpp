// The timeline: a bar per stay in an orb, exact moments where the scale puts
// them, the "today" line, the bar under the mouse, zoom and scroll kept
// inside the period.
#include "os_czasu.h"

#include "zdarzenia_testowe.h"

#include "../render/zapis_rysunku.h"

#include <gtest/gtest.h>

namespace {

using namespace tranzyty::testy;
using tranzyty::TWidokOsi;

std::vector<const tranzyty::TWierszKalendarza*>
Wskazniki(const std::vector<tranzyty::TWierszKalendarza>& w) {
  std::vector<const tranzyty::TWierszKalendarza*> p;
  for (const auto& x : w)
    p.push_back(&x);
  return p;
}

const tranzyty::TStrefaMiejsca Polska{tranzyty::TStrefaMiejsca::RegulyPolskie, {}, 60};

TEST(OsCzasu, PaskiPobytowIZnacznikiDokladnych) {
  const auto wiersze = tranzyty::WierszeKalendarza(Zdarzenia(), Polska);
  // The year 2027: 365 days on 730 units, two a day.
  const TWidokOsi widok{Mjd(2027, 1, 1), Mjd(2028, 1, 1), Mjd(2027, 6, 1), 730};
  const auto u = tranzyty::UkladOsi(Wskazniki(wiersze), widok);
  const int x0 = tranzyty::SzerokoscEtykietOsi;
  ASSERT_EQ(u.Paski.size(), 3u); // Saturn–Sun (3 passes), Mars–MC, Venus–Mercury
  const auto& saturn = u.Paski[0];
  EXPECT_EQ(saturn.Etykieta, QString::fromUtf8("Saturn koniunkcja Słońce"));
  // Entered on 1 February (day 31), left after the view's end: cut at it.
  EXPECT_EQ(saturn.Prostokat.left(), x0 + 62);
  EXPECT_EQ(saturn.Prostokat.right(), x0 + 730);
  const std::vector<int> dokladne = {x0 + int(std::lround((Mjd(2027, 3, 1, 22) - widok.Od) * 2)),
                                     x0 + int(std::lround((Mjd(2027, 7, 1, 12) - widok.Od) * 2)),
                                     x0 + int(std::lround((Mjd(2027, 11, 2, 12) - widok.Od) * 2))};
  EXPECT_EQ(saturn.XDokladnych, dokladne);
  EXPECT_EQ(u.Paski[1].Etykieta, QString::fromUtf8("Mars kwadratura MC"));
  EXPECT_EQ(u.XDzis, x0 + 2 * 151);
  // Months on a year's view, the year's number at January.
  ASSERT_EQ(u.Podzialka.size(), 13u);
  EXPECT_EQ(u.Podzialka[0].Etykieta, "2027");
  EXPECT_EQ(u.Podzialka[1].Etykieta, "lut");
  EXPECT_EQ(u.Podzialka[1].X, x0 + 62);

  // The bar under the mouse: by row.
  EXPECT_EQ(tranzyty::PasekWPunkcie(u, saturn.Prostokat.center()), 0);
  EXPECT_EQ(tranzyty::PasekWPunkcie(u, u.Paski[2].Prostokat.center()), 2);
  EXPECT_EQ(tranzyty::PasekWPunkcie(u, {x0 + 10, 2}), -1);
  EXPECT_EQ(tranzyty::PasekWPunkcie(u, {x0 + 10, u.Wysokosc + 20}), -1);

  // A view of March only: one bar, one exact pass, no "today".
  const auto marzec = tranzyty::UkladOsi(Wskazniki(wiersze),
                                         {Mjd(2027, 3, 1), Mjd(2027, 4, 1), Mjd(2027, 6, 1), 620});
  ASSERT_EQ(marzec.Paski.size(), 1u);
  EXPECT_EQ(marzec.Paski[0].XDokladnych.size(), 1u);
  EXPECT_FALSE(marzec.XDzis);
  EXPECT_EQ(marzec.Podzialka.front().Etykieta, "1 mar");

  const QPicture obraz = tranzyty::RysujOs(u);
  EXPECT_EQ(obraz.boundingRect(), QRect(0, 0, u.Szerokosc, u.Wysokosc));
}

// A period ending a few days into December: its last mark lies so near the
// end that the label has no room on its right, and stands on the left.
TEST(OsCzasu, OstatniMiesiacZEtykieta) {
  const TWidokOsi widok{Mjd(2027, 1, 1), Mjd(2027, 12, 3), Mjd(2027, 6, 1), 700};
  const auto u = tranzyty::UkladOsi({}, widok);
  ASSERT_EQ(u.Podzialka.back().Etykieta, "gru");
  const TZapisRysunku z = ZapiszRysunek(tranzyty::RysujOs(u), u.Szerokosc, u.Wysokosc);
  for (const char* miesiac : {"2027", "lut", "lis", "gru"})
    EXPECT_EQ(z.TekstyRowne(miesiac).size(), 1u) << miesiac;
  const auto gru = z.TekstyRowne("gru");
  ASSERT_EQ(gru.size(), 1u);
  EXPECT_LT(gru[0].RogLewyGorny.x(), u.Podzialka.back().X);
}

TEST(OsCzasu, PowiekszanieIPrzesuwanieWOkresie) {
  const double od = Mjd(2027, 1, 1), doM = Mjd(2028, 1, 1);
  const TWidokOsi caly{od, doM, std::nullopt, 800};
  struct TPrzypadek {
    const char* Opis;
    TWidokOsi Widok;
    double Od, Do;
  };
  const double srodek = od + 100;
  const TPrzypadek przypadki[] = {
      {"dwa razy bliżej wokół dnia 100", tranzyty::Powieksz(caly, srodek, 2, od, doM), srodek - 50,
       srodek + 132.5},
      {"oddalenie nie wychodzi poza okres", tranzyty::Powieksz(caly, srodek, 0.25, od, doM), od,
       doM},
      {"nie bliżej niż doba", tranzyty::Powieksz(caly, srodek, 1e6, od, doM), srodek - 0.5,
       srodek + 0.5},
      {"przesunięcie o 30 dni przy końcu okresu",
       tranzyty::Przesun({doM - 40, doM - 10, std::nullopt, 800}, 30, od, doM), doM - 30, doM},
      {"przesunięcie wstecz przed początek", tranzyty::Przesun({od, od + 10, {}, 800}, -5, od, doM),
       od, od + 10},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    EXPECT_NEAR(p.Widok.Od, p.Od, 1e-3);
    EXPECT_NEAR(p.Widok.Do, p.Do, 1e-3);
  }
}

} // namespace
