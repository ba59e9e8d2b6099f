// The offsets of foreign places: the in-memory copy, its checks and the write-back.
#include "katalog_testowy.h"
#include "miejsca.h"
#include "panstwa.h"
#include "przesuniecia.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <cmath>

namespace kartoteka {
namespace {

// Fixture with a freshly opened store and one country to attach foreign places to. Members are
// initialised in declaration order, so Mag must stay above Niemcy, whose initialiser dereferences
// it.
class Przesuniecia : public testy::TKatalogTestowy {
protected:
  std::unique_ptr<TMagazyn> Mag = testy::Otworz(Katalog());
  std::int32_t Niemcy = DodajPanstwo(*Mag, "Niemcy").Wartosc();

  // Counts the PrzesGMT rows with plain SQL rather than through the offsets functions, so a test
  // sees what really reached the table, including rows left for no place.
  int WierszyPrzesuniec() {
    QSqlQuery q(Mag->Baza());
    EXPECT_TRUE(q.exec("SELECT count(*) FROM PrzesGMT") && q.next());
    return q.value(0).toInt();
  }
};

// An edit begun for identifier 0 belongs to a place not yet saved. The offsets it collects must
// land under whatever identifier the saved place receives, not under 0.
TEST_F(Przesuniecia, NowaMiejscowoscDostajeObaPrzesunieciaPodNowymIdentyfikatorem) {
  // A place already posted, so that the new one does not get identifier 1 by chance.
  ASSERT_TRUE(ZapiszMiejsce(*Mag, {0, "Hamburg", -600, 3213, RodzajZagraniczny, Niemcy}).Ok());
  auto e = RozpocznijEdycjePrzesuniec(*Mag, 0);
  ASSERT_TRUE(e.Ok());
  EXPECT_EQ(Komunikat(DodajPrzesuniecie(e.Wartosc(), 60)), "");
  EXPECT_EQ(Komunikat(DodajPrzesuniecie(e.Wartosc(), 120)), "");
  // The returned identifier is the only key the offsets can be found by. Hamburg was saved without
  // offsets, so the two rows counted below are Berlin's alone.
  auto id = ZapiszMiejsceZPrzesunieciami(*Mag, {0, "Berlin", -805, 3151, RodzajZagraniczny, Niemcy},
                                         e.Wartosc());
  ASSERT_TRUE(id.Ok()) << id.Blad().Komunikat;
  EXPECT_NE(id.Wartosc(), 0);
  EXPECT_EQ(PrzesunieciaMiejsca(*Mag, id.Wartosc()).Wartosc(), (std::vector<int>{60, 120}));
  EXPECT_EQ(WierszyPrzesuniec(), 2);
}

// A default-constructed edit needs no store, so the range and duplicate rules are checked in
// memory only.
TEST_F(Przesuniecia, ZakresIPowtorzeniaSaOdrzucane) {
  TEdycjaPrzesuniec e;
  struct TPrzypadek {
    double Minuty;
    const char* Blad;
  };
  // The range -12..13 hours is -720..780 minutes, bounds included: -750 (-12.5 h) and 810 (13.5 h)
  // fall outside. Minutes are rounded before the duplicate check, so 344.6 collides with 345.
  const TPrzypadek przypadki[] = {
      {-720, ""},
      {780, ""},
      {-750, "Przesunięcie czasowe musi być w zakresie -12..13."},
      {810, "Przesunięcie czasowe musi być w zakresie -12..13."},
      {345, ""},
      {344.6, "Podane przesunięcie czasowe już istnieje."}, // rounds to 345
      {-720, "Podane przesunięcie czasowe już istnieje."},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(Komunikat(DodajPrzesuniecie(e, p.Minuty)), QString(p.Blad)) << p.Minuty;
  // Refused values never enter Biezace, and accepted ones keep their order of entry rather than
  // being sorted (345 after 780).
  EXPECT_EQ(e.Biezace, (std::vector<int>{-720, 780, 345}));
  // Changing a cell to its own value is fine, to another cell's value is not.
  EXPECT_EQ(Komunikat(ZmienPrzesuniecie(e, 2, 345)), "");
  EXPECT_EQ(Komunikat(ZmienPrzesuniecie(e, 2, 780)), "Podane przesunięcie czasowe już istnieje.");
  EXPECT_EQ(Komunikat(ZmienPrzesuniecie(e, 2, 330)), "");
  // Removing cell 0 drops -720. Index 17 lies past the end, and the expected list shows the edit
  // left unchanged by it.
  UsunPrzesuniecie(e, 0);
  UsunPrzesuniecie(e, 17);
  EXPECT_EQ(e.Biezace, (std::vector<int>{780, 330}));
}

TEST_F(Przesuniecia, AnulowanieNieZmieniaBazyAZapisZmieniaTylkoTeMiejscowosc) {
  auto berlin = ZapiszMiejsce(*Mag, {0, "Berlin", -805, 3151, RodzajZagraniczny, Niemcy});
  auto hamburg = ZapiszMiejsce(*Mag, {0, "Hamburg", -600, 3213, RodzajZagraniczny, Niemcy});
  {
    // Each edit starts from the offsets stored for that place, which is empty for Berlin at this
    // point.
    auto e = RozpocznijEdycjePrzesuniec(*Mag, berlin.Wartosc()).Wartosc();
    ASSERT_EQ(Komunikat(DodajPrzesuniecie(e, 60)), "");
    ASSERT_EQ(Komunikat(DodajPrzesuniecie(e, 120)), "");
    ASSERT_TRUE(ZapiszPrzesuniecia(*Mag, e, berlin.Wartosc()).Ok());
    auto h = RozpocznijEdycjePrzesuniec(*Mag, hamburg.Wartosc()).Wartosc();
    ASSERT_EQ(Komunikat(DodajPrzesuniecie(h, 60)), "");
    ASSERT_TRUE(ZapiszPrzesuniecia(*Mag, h, hamburg.Wartosc()).Ok());
  }
  {
    // Edits dropped without saving: cancel.
    auto e = RozpocznijEdycjePrzesuniec(*Mag, berlin.Wartosc()).Wartosc();
    // The reopened edit already holds the stored {60, 120}, so 60 counts as a duplicate here.
    EXPECT_EQ(Komunikat(DodajPrzesuniecie(e, 60)), "Podane przesunięcie czasowe już istnieje.");
    ASSERT_EQ(Komunikat(DodajPrzesuniecie(e, 180)), "");
    UsunPrzesuniecie(e, 0);
  }
  EXPECT_EQ(PrzesunieciaMiejsca(*Mag, berlin.Wartosc()).Wartosc(), (std::vector<int>{60, 120}));
  {
    auto e = RozpocznijEdycjePrzesuniec(*Mag, berlin.Wartosc()).Wartosc();
    ASSERT_EQ(Komunikat(DodajPrzesuniecie(e, 180)), "");
    // Cell 0 (60) becomes 0 while 120 and the added 180 stay, so the saved list reads {0, 120,
    // 180}.
    ASSERT_EQ(Komunikat(ZmienPrzesuniecie(e, 0, 0)), "");
    ASSERT_TRUE(ZapiszPrzesuniecia(*Mag, e, berlin.Wartosc()).Ok());
  }
  EXPECT_EQ(PrzesunieciaMiejsca(*Mag, berlin.Wartosc()).Wartosc(), (std::vector<int>{0, 120, 180}));
  EXPECT_EQ(PrzesunieciaMiejsca(*Mag, hamburg.Wartosc()).Wartosc(), (std::vector<int>{60}));
}

// The second Berlin clashes with the first by name, so the place is refused. No offset rows may be
// written without their place, hence the count of zero.
TEST_F(Przesuniecia, NieudanyZapisMiejscowosciNieZostawiaPrzesuniec) {
  ASSERT_TRUE(ZapiszMiejsce(*Mag, {0, "Berlin", -805, 3151, RodzajZagraniczny, Niemcy}).Ok());
  TEdycjaPrzesuniec e;
  ASSERT_EQ(Komunikat(DodajPrzesuniecie(e, 60)), "");
  auto w =
      ZapiszMiejsceZPrzesunieciami(*Mag, {0, "Berlin", -805, 3151, RodzajZagraniczny, Niemcy}, e);
  EXPECT_EQ(Komunikat(w), "Istnieje już miejsowość z podaną nazwą.");
  EXPECT_EQ(WierszyPrzesuniec(), 0);
}

// Hours use the locale's comma and drop trailing zeros: 345 min is 5.75 h, 90 min is 1.5 h, and
// -720 min is -12. Reading back trims spaces and gives nullopt for text that is not a number,
// including empty text.
TEST(TekstGodzin, GodzinyZPolskimPrzecinkiem) {
  const QLocale pl(QLocale::Polish, QLocale::Poland);
  EXPECT_EQ(TekstGodzin(345, pl), "5,75");
  EXPECT_EQ(TekstGodzin(90, pl), "1,5");
  EXPECT_EQ(TekstGodzin(-720, pl), "-12");
  EXPECT_EQ(MinutyZTekstuGodzin("5,75", pl), 345.0);
  EXPECT_EQ(MinutyZTekstuGodzin(" -12 ", pl), -720.0);
  EXPECT_EQ(MinutyZTekstuGodzin("abc", pl), std::nullopt);
  EXPECT_EQ(MinutyZTekstuGodzin("", pl), std::nullopt);
}

// Offsets of a third of an hour (Amsterdam's +0:20 and +1:20) read as two
// decimals, not sixteen; every whole minute of the range reads back as itself.
TEST(TekstGodzin, DwaMiejscaPoPrzecinkuWracajaDoTychSamychMinut) {
  // Two decimals are a step of 0.6 min, so the error is at most 0.3 min and lround recovers the
  // minute. For example, "0,33" reads as 19.8 min and rounds to 20. The longest text, such as
  // "-11,98" for -719, has six characters.
  const QLocale pl(QLocale::Polish, QLocale::Poland);
  EXPECT_EQ(TekstGodzin(20, pl), "0,33");
  EXPECT_EQ(TekstGodzin(80, pl), "1,33");
  EXPECT_EQ(TekstGodzin(-100, pl), "-1,67");
  for (int minuty = -720; minuty <= 780; ++minuty) {
    const QString tekst = TekstGodzin(minuty, pl);
    ASSERT_LE(tekst.size(), 6) << minuty;
    const auto wynik = MinutyZTekstuGodzin(tekst, pl);
    ASSERT_TRUE(wynik) << minuty;
    ASSERT_EQ(std::lround(*wynik), minuty) << tekst.toStdString();
  }
}

} // namespace
} // namespace kartoteka
