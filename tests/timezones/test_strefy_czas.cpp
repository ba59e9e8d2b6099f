/*
 * Tests the area table and the rules that settle the GMT offset of a birth moment.
 * TSkryptUzytkownika stands in for the three dialogs: it answers from preset fields and records
 * every question. Each case can therefore check both the result of UstalPrzesuniecieGMT and which
 * questions were asked. Lower-level pieces are tested on their own: the order of periods, the
 * moment of a clock change, comparison of moments to the millisecond, the question texts and the
 * handling of rule kinds.
 */
#include "strefy_czas.h"

#include "przesuniecie_albo_anulowanie.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace strefy;
using obliczenia::TCzasZegarowy;
using obliczenia::TDataKalendarzowa;
using obliczenia::ZakodujDateCzas;

namespace {

// Hour and minute default to midnight.
TDataCzas Chwila(int rok, int miesiac, int dzien, int godzina = 0, int minuta = 0) {
  return ZakodujDateCzas({rok, miesiac, dzien}, {godzina, minuta});
}

// A user who answers from a script and remembers what was asked.
struct TSkryptUzytkownika {
  // -1 means the choice dialog is cancelled.
  std::int32_t WybranyObszar = -1;
  // By default, the offset dialog is cancelled.
  TPodanePrzesuniecie Podane{0, true};

  // The answer to "which occurrence?": nothing cancels.
  std::optional<std::int32_t> OdpowiedzOGodzine;

  // One entry per call of the choice dialog, holding the offered area numbers in order.
  std::vector<std::vector<std::int32_t>> OferowaneObszary;
  int PytaniaOPrzesuniecie = 0;
  std::vector<TPodwojnaGodzina> PytaniaOGodzine;

  // The lambdas capture this, so the returned dialogs must not be used after the script object is
  // gone; each case keeps both in one scope.
  TDialogiStref Dialogi() {
    TDialogiStref d;
    d.WybierzObszar = [this](const std::vector<TOpisStrefy>& lista) {
      std::vector<std::int32_t> numery;
      for (const auto& opis : lista) {
        // Each offered name must be the table's name for that area number.
        EXPECT_EQ(opis.Nazwa, Strefy(opis.Strefa).Nazwa);
        numery.push_back(opis.Strefa);
      }
      OferowaneObszary.push_back(numery);
      // Returned whether or not it was offered, so the rules' own check of the answer can be
      // tested.
      return WybranyObszar;
    };
    d.PodajPrzesuniecie = [this] {
      ++PytaniaOPrzesuniecie;
      return Podane;
    };
    d.WybierzPrzesuniecieGodziny = [this](const TPodwojnaGodzina& godzina) {
      PytaniaOGodzine.push_back(godzina);
      // The scripted answer is returned as given, even when it is neither of the offered offsets.
      return OdpowiedzOGodzine ? TPodanePrzesuniecie{*OdpowiedzOGodzine, false}
                               : TPodanePrzesuniecie{0, true};
    };
    return d;
  }
};

TEST(StrefyCzas, NazwyObszarow) {
  const char* nazwy[] = {"Polska",
                         "Zabór austriacki",
                         "Zabór niemiecki",
                         "Zabór rosyjski (Królestwo Kongresowe)",
                         "Zabór rosyjski (Litwa)",
                         "Zabór rosyjski (Białoruś)",
                         "Zabór rosyjski (Ukraina)",
                         "Okupacja niemiecka",
                         "Okupacja radziecka (+2:00)",
                         "Okupacja radziecka (+3:00, Moskwa)",
                         "Wilno litewskie (+1:00)"};
  // Both arrays are indexed by n − 1, so they need one entry for each area up to LiczbaStref.
  const std::size_t liczbyOkresow[] = {28, 4, 4, 1, 2, 3, 3, 7, 1, 1, 1};
  for (int n = 1; n <= LiczbaStref; ++n) {
    EXPECT_EQ(Strefy(n).Numer, n);
    EXPECT_EQ(Strefy(n).Nazwa, nazwy[n - 1]);
    EXPECT_EQ(Strefy(n).Okresy.size(), liczbyOkresow[n - 1]) << n;
  }
}

// Periods of an area follow each other without overlap, in search order.
TEST(StrefyCzas, OkresyNieZachodzaNaSiebie) {
  for (int n = 1; n <= LiczbaStref; ++n) {
    const auto& okresy = Strefy(n).Okresy;
    for (std::size_t i = 0; i < okresy.size(); ++i) {
      const TOkresStrefy& o = okresy[i];
      // Every period has a closed start.
      ASSERT_FALSE(o.Od.Otwarta);
      if (!o.Do.Otwarta) {
        // A period with a closed end must end after it starts.
        EXPECT_LT(PorownajMomenty(MomentGranicy(o.Od), MomentGranicy(o.Do)), 0) << n << "/" << i;
      }
      if (i > 0) {
        // A period may start exactly where the previous one ended (a result of 0) but not before.
        EXPECT_LE(PorownajMomenty(MomentGranicy(okresy[i - 1].Do), MomentGranicy(o.Od)), 0)
            << n << "/" << i;
      }
    }
  }
}

// One scripted run of UstalPrzesuniecieGMT: what it must ask and what it must return.
struct TPrzypadek {
  const char* opis;
  TDataCzas moment;
  std::int32_t wybor;                  // the area the user picks (-1: cancels)
  std::optional<std::int32_t> podane;  // minutes typed in the offset dialog, none: cancels
  std::vector<std::int32_t> oferowane; // areas offered, empty: no choice dialog
  bool pytaOPrzesuniecie;
  enum { Minuty, Anulowane, PominietaGodzina } wynik;
  std::int32_t minuty;
};

TEST(StrefyCzas, PrzypadkiGraniczne) {
  // The partition areas, expected in this order.
  const std::vector<std::int32_t> zabory{2, 3, 4, 5, 6, 7};
  // The Soviet-occupied area at +2:00 and at Moscow time side by side, and
  // Wilno under Lithuania from 28 October 1939 to 2 August 1940.
  const std::vector<std::int32_t> wrzesien39{1, 8, 9, 10};
  // The list once "Polska" is no longer offered.
  const std::vector<std::int32_t> okupacja{8, 9, 10};
  const std::vector<std::int32_t> wilnoLitewskie{8, 9, 10, 11};
  // clang-format off
  const TPrzypadek przypadki[] = {
    {"1930 Polska bez pytania",            Chwila(1930, 6, 1, 12),   -1, {},  {},          false, TPrzypadek::Minuty, 60},
    {"wrzesień 1939, okupacja radziecka",  Chwila(1939, 9, 15, 12),  9,  {},  wrzesien39,  false, TPrzypadek::Minuty, 120},
    {"wrzesień 1939, Polska",              Chwila(1939, 9, 15, 12),  1,  {},  wrzesien39,  false, TPrzypadek::Minuty, 60},
    {"wrzesień 1939, okupacja niemiecka",  Chwila(1939, 9, 15, 12),  8,  {},  wrzesien39,  false, TPrzypadek::Minuty, 60},
    {"październik 1939: bez Polski",       Chwila(1939, 10, 1),      9,  {},  okupacja,    false, TPrzypadek::Minuty, 120},
    {"październik 1939, czas moskiewski",  Chwila(1939, 10, 1),      10, {},  okupacja,    false, TPrzypadek::Minuty, 180},
    {"27.10.1939: Wilno jeszcze nie",      Chwila(1939, 10, 27, 23, 59), 9, {}, okupacja,  false, TPrzypadek::Minuty, 120},
    {"28.10.1939: Wilno litewskie",        Chwila(1939, 10, 28),     11, {},  wilnoLitewskie, false, TPrzypadek::Minuty, 60},
    {"2.08.1940: Wilno litewskie",         Chwila(1940, 8, 2, 23, 59), 11, {}, wilnoLitewskie, false, TPrzypadek::Minuty, 60},
    {"3.08.1940: Wilno radzieckie",        Chwila(1940, 8, 3),       10, {},  okupacja,    false, TPrzypadek::Minuty, 180},
    {"wybór anulowany",                    Chwila(1939, 9, 15, 12),  -1, 75,  wrzesien39,  false, TPrzypadek::Anulowane, 0},
    {"Królestwo Kongresowe 1900",          Chwila(1900, 5, 1, 12),   4,  {},  zabory,      false, TPrzypadek::Minuty, 84},
    {"Litwa 1918",                         Chwila(1918, 3, 1, 12),   5,  {},  zabory,      false, TPrzypadek::Minuty, 95},
    {"listopad 1918: Polska wśród zaborów",Chwila(1918, 11, 20, 12), 1,  {},  {1, 2, 3, 4, 5, 6, 7}, false, TPrzypadek::Minuty, 60},
    {"zabór austriacki 1890: pytanie",     Chwila(1890, 1, 1),       2,  90,  zabory,      true,  TPrzypadek::Minuty, 90},
    {"zabór austriacki 1890: anulowane",   Chwila(1890, 1, 1),       2,  {},  zabory,      true,  TPrzypadek::Anulowane, 0},
    {"przed 1880: od razu pytanie",        Chwila(1879, 12, 31, 23, 59), -1, 84, {},       true,  TPrzypadek::Minuty, 84},
    {"1945-06-01 00:00 czas letni",        Chwila(1945, 6, 1),       -1, {},  {},          false, TPrzypadek::Minuty, 120},
    {"2004-03-28 02:30 nie istnieje",      Chwila(2004, 3, 28, 2, 30), -1, {}, {},         false, TPrzypadek::PominietaGodzina, 0},
    {"2004-03-28 03:00 już letni",         Chwila(2004, 3, 28, 3),   -1, {},  {},          false, TPrzypadek::Minuty, 120},
    {"2004-10-31 03:00 zimowy",            Chwila(2004, 10, 31, 3),  -1, {},  {},          false, TPrzypadek::Minuty, 60},
    {"2009-10-28: koniec lata 25.10",      Chwila(2009, 10, 28, 12), -1, {},  {},          false, TPrzypadek::Minuty, 60},
    // The year before kept +120 already: no clock moved, the hour exists.
    {"1922-01-01 00:00 jak w 1921",        Chwila(1922, 1, 1),       -1, {},  {},          false, TPrzypadek::Minuty, 120},
    {"1922-01-01 00:30 jak w 1921",        Chwila(1922, 1, 1, 0, 30), -1, {}, {},          false, TPrzypadek::Minuty, 120},
    {"1921-12-31 23:59",                   Chwila(1921, 12, 31, 23, 59), -1, {}, {},       false, TPrzypadek::Minuty, 120},
    {"1942-01-01 00:30 okupacja niem.",    Chwila(1942, 1, 1, 0, 30), 8, {},  okupacja,    false, TPrzypadek::Minuty, 120},
    {"1942-01-01 01:00 okupacja niem.",    Chwila(1942, 1, 1, 1),    8,  {},  okupacja,    false, TPrzypadek::Minuty, 120},
    {"1919-04-15 02:00 nie istnieje",      Chwila(1919, 4, 15, 2),   -1, {},  {},          false, TPrzypadek::PominietaGodzina, 0},
    {"1919-04-15 03:00 letni",             Chwila(1919, 4, 15, 3),   -1, {},  {},          false, TPrzypadek::Minuty, 120},
    {"1919-04-15 01:59 jeszcze zimowy",    Chwila(1919, 4, 15, 1, 59), -1, {}, {},         false, TPrzypadek::Minuty, 60},
    {"1919-12-31 23:59 letni do końca",    Chwila(1919, 12, 31, 23, 59), -1, {}, {},       false, TPrzypadek::Minuty, 120},
    // At a period's to bound the next period holds: 1923-01-01 00:00 would be
    // a skipped hour in the 1922 period.
    {"granica okresu 1923-01-01 00:00",    Chwila(1923, 1, 1),       -1, {},  {},          false, TPrzypadek::Minuty, 60},
    {"1922-12-31 23:59 jeszcze okres 1922",Chwila(1922, 12, 31, 23, 59), -1, {}, {},       false, TPrzypadek::Minuty, 60},
    {"1944: Polska lub okupacja",          Chwila(1944, 7, 1, 12),   1,  {},  {1, 8},      false, TPrzypadek::Minuty, 120},
    {"1944: okupacja niemiecka",           Chwila(1944, 10, 2, 12),  8,  {},  {1, 8},      false, TPrzypadek::Minuty, 60},
    {"Białoruś 1918-05-31 01:00 pominięta",Chwila(1918, 5, 31, 1),   6,  {},  zabory,      false, TPrzypadek::PominietaGodzina, 0},
    {"Ukraina 1918-06-01: +2h lata",       Chwila(1918, 6, 1, 12),   7,  {},  zabory,      false, TPrzypadek::Minuty, 242},
    {"zabór niemiecki 1916-04-30 23:30",   Chwila(1916, 4, 30, 23, 30), 3, {}, zabory,     false, TPrzypadek::PominietaGodzina, 0},
    {"zabór niemiecki 1916-05-01 00:00",   Chwila(1916, 5, 1),       3,  {},  zabory,      false, TPrzypadek::Minuty, 120},
  };
  // clang-format on
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // A fresh script for each case, so its records start empty.
    TSkryptUzytkownika uzytkownik;
    uzytkownik.WybranyObszar = p.wybor;
    // A typed offset is returned as not cancelled; no value means the offset dialog is cancelled.
    uzytkownik.Podane =
        p.podane ? TPodanePrzesuniecie{*p.podane, false} : TPodanePrzesuniecie{0, true};
    const TDialogiStref dialogi = uzytkownik.Dialogi();

    const auto wynik = UstalPrzesuniecieGMT(p.moment, dialogi);
    if (p.wynik == TPrzypadek::PominietaGodzina) {
      ASSERT_FALSE(wynik);
      // The error must equal BladPominietejGodziny and carry BledneDane, the field "Czas" and the
      // skipped-hour message.
      EXPECT_EQ(wynik.Blad(), BladPominietejGodziny());
      EXPECT_EQ(wynik.Blad().Rodzaj, kosmotyp::TRodzajBledu::BledneDane);
      EXPECT_EQ(wynik.Blad().Pole, "Czas");
      EXPECT_EQ(wynik.Blad().Komunikat, KomunikatPominietaGodzina);
    } else if (p.wynik == TPrzypadek::Anulowane) {
      ASSERT_FALSE(wynik);
      EXPECT_EQ(wynik.Blad().Rodzaj, kosmotyp::TRodzajBledu::Anulowano);
    } else {
      ASSERT_TRUE(wynik) << wynik.Blad().Komunikat;
      EXPECT_EQ(*wynik, p.minuty);
    }
    // An empty list means the choice dialog must not appear. Otherwise it must appear once, with
    // exactly these areas in this order.
    if (p.oferowane.empty())
      EXPECT_TRUE(uzytkownik.OferowaneObszary.empty());
    else
      EXPECT_EQ(uzytkownik.OferowaneObszary, std::vector<std::vector<std::int32_t>>{p.oferowane});
    // The offset is asked for only in cases that say so, and then once.
    EXPECT_EQ(uzytkownik.PytaniaOPrzesuniecie, p.pytaOPrzesuniecie ? 1 : 0);
    // None of these cases may ask about a doubled hour.
    EXPECT_TRUE(uzytkownik.PytaniaOGodzine.empty());
  }
}

// The hour that comes twice when the clocks go back is asked, with both
// offsets and summer time (the rules' own choice) preselected.
TEST(StrefyCzas, PodwojnaGodzina) {
  // In the question {120, 60, 120, true}, the first two values are the offsets before and after
  // the change. The third equals the first in every row here, and true selects the summer/winter
  // wording. The row "odpowiedź spoza pytania" answers 90, neither of the offered offsets, and
  // that counts as a cancellation.
  struct {
    const char* opis;
    TDataCzas moment;
    std::int32_t obszar;                     // the area picked when asked
    std::optional<std::int32_t> odpowiedz;   // nothing: cancels
    std::optional<TPodwojnaGodzina> pytanie; // nothing: not asked
    std::optional<std::int32_t> minuty;      // nothing: cancelled
  } przypadki[] = {
      {"2004-10-31 02:30, letni",
       Chwila(2004, 10, 31, 2, 30),
       -1,
       120,
       {{120, 60, 120, true}},
       120},
      {"2004-10-31 02:30, zimowy", Chwila(2004, 10, 31, 2, 30), -1, 60, {{120, 60, 120, true}}, 60},
      {"2004-10-31 02:30, anulowane",
       Chwila(2004, 10, 31, 2, 30),
       -1,
       {},
       {{120, 60, 120, true}},
       {}},
      {"odpowiedź spoza pytania", Chwila(2004, 10, 31, 2, 59), -1, 90, {{120, 60, 120, true}}, {}},
      {"1983-09-25 01:30, zimowy", Chwila(1983, 9, 25, 1, 30), -1, 60, {{120, 60, 120, true}}, 60},
      {"1983-09-25 01:00, letni", Chwila(1983, 9, 25, 1, 0), -1, 120, {{120, 60, 120, true}}, 120},
      {"1983-09-25 00:59 bez pytania", Chwila(1983, 9, 25, 0, 59), -1, {}, {}, 120},
      {"1983-09-25 02:00 bez pytania", Chwila(1983, 9, 25, 2, 0), -1, {}, {}, 60},
      {"1946-10-07 02:30", Chwila(1946, 10, 7, 2, 30), -1, 60, {{120, 60, 120, true}}, 60},
      {"1922-05-31 23:30 koniec lata",
       Chwila(1922, 5, 31, 23, 30),
       -1,
       60,
       {{120, 60, 120, true}},
       60},
      {"okupacja niemiecka 1942-11-02 02:30",
       Chwila(1942, 11, 2, 2, 30),
       8,
       60,
       {{120, 60, 120, true}},
       60},
      // Summer time ended on the last day of the year, but the next year kept
      // +2:00: the clocks stood still, nothing to ask.
      {"1919-12-31 23:30 Polska", Chwila(1919, 12, 31, 23, 30), -1, {}, {}, 120},
      {"1940-12-31 23:30 okupacja niemiecka", Chwila(1940, 12, 31, 23, 30), 8, {}, {}, 120},
      // Two hours back at once: two hours came twice.
      {"Białoruś 1918-12-30 22:30",
       Chwila(1918, 12, 30, 22, 30),
       6,
       121,
       {{241, 121, 241, true}},
       121},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TSkryptUzytkownika uzytkownik;
    uzytkownik.WybranyObszar = p.obszar;
    uzytkownik.OdpowiedzOGodzine = p.odpowiedz;
    SprawdzPrzesuniecie(UstalPrzesuniecieGMT(p.moment, uzytkownik.Dialogi()), p.minuty);
    // The question must be asked exactly once, with these values.
    if (p.pytanie)
      EXPECT_EQ(uzytkownik.PytaniaOGodzine, std::vector<TPodwojnaGodzina>{*p.pytanie});
    else
      EXPECT_TRUE(uzytkownik.PytaniaOGodzine.empty());
  }
}

TEST(StrefyCzas, TekstPytaniaOPodwojnaGodzine) {
  // True gives the summer/winter wording, false the before/after-the-change wording.
  EXPECT_EQ(PytanieOPodwojnaGodzine({120, 60, 120, true}),
            "Ta godzina wystąpiła dwa razy: czas letni (+2:00) czy zimowy (+1:00)?");
  EXPECT_EQ(PytanieOPodwojnaGodzine({180, 120, 180, false}),
            "Ta godzina wystąpiła dwa razy: czas sprzed zmiany (+3:00) czy po zmianie (+2:00)?");
  EXPECT_EQ(NazwaPrzesunieciaGodziny({-240, -300, -240, true}, false), "czas zimowy (-5:00)");
  // The sign is always written, hours have no padding and minutes have two digits: 84 gives
  // "+1:24" and -210 gives "-3:30".
  EXPECT_EQ(TekstPrzesuniecia(84), "+1:24");
  EXPECT_EQ(TekstPrzesuniecia(0), "+0:00");
  EXPECT_EQ(TekstPrzesuniecia(-210), "-3:30");
}

TEST(StrefyCzas, NieoferowanyObszarToAnulowanie) {
  TSkryptUzytkownika uzytkownik;
  uzytkownik.WybranyObszar = 4; // not among 1, 8, 9
  // Picking an area that was not offered is a cancellation, and the offset is then never asked
  // for.
  SprawdzPrzesuniecie(UstalPrzesuniecieGMT(Chwila(1939, 9, 15, 12), uzytkownik.Dialogi()),
                      std::nullopt);
  EXPECT_EQ(uzytkownik.PytaniaOPrzesuniecie, 0);
}

TEST(StrefyCzas, LukaPolski1940do1943ToRegulaDomyslna) {
  // Here the default rule gives area 1 a settled 60 minutes, not a Nieustalone result.
  EXPECT_EQ(PrzesuniecieWStrefie(1, Chwila(1942, 7, 1, 12))->Minuty, 60);
  EXPECT_FALSE(PrzesuniecieWStrefie(1, Chwila(1942, 7, 1, 12))->Nieustalone);
}

// Moments less than a millisecond apart are the same moment, also at bounds.
TEST(StrefyCzas, RownoscCoDoMilisekundy) {
  const TDataCzas koniec = Chwila(1945, 6, 1); // end of area 8's last period
  // One millisecond as a fraction of a day: 1 / 86 400 000.
  const double ms = 1.0 / 86'400'000;
  // At that end the area has no settled rule.
  EXPECT_TRUE(PrzesuniecieWStrefie(8, koniec)->Nieustalone);
  // 0.4 ms before the end counts as the end itself.
  EXPECT_TRUE(PrzesuniecieWStrefie(8, {koniec.Wartosc - 0.4 * ms})->Nieustalone);
  // 1.5 ms before the end is still inside the period, which gives 60.
  EXPECT_EQ(PrzesuniecieWStrefie(8, {koniec.Wartosc - 1.5 * ms})->Minuty, 60);
  EXPECT_FALSE(PrzesuniecieWStrefie(8, {koniec.Wartosc - 1.5 * ms})->Nieustalone);
  // At 0.4 ms before, area 1 needs no choice; at 1.5 ms before, a list of areas is offered.
  EXPECT_EQ(StrefaBezWyboru({koniec.Wartosc - 0.4 * ms}), 1);
  EXPECT_FALSE(StrefyDoWyboru({koniec.Wartosc - 1.5 * ms}).empty());

  // Moments 0.9 ms apart are equal, but 1.1 ms apart they are not.
  EXPECT_EQ(PorownajMomenty({1.0}, {1.0 + 0.9 * ms}), 0);
  EXPECT_LT(PorownajMomenty({1.0}, {1.0 + 1.1 * ms}), 0);
  // Before the epoch the fraction counts forward from midnight: -1.25 is
  // 29 Dec 1899 06:00, later than -1.0 (00:00 that day), earlier than 0.
  EXPECT_GT(PorownajMomenty({-1.25}, {-1.0}), 0);
  EXPECT_LT(PorownajMomenty({-1.25}, {-0.5}), 0);
  // One minute apart compares as earlier.
  EXPECT_LT(PorownajMomenty(Chwila(1880, 1, 1), Chwila(1880, 1, 1, 0, 1)), 0);
}

// Each TZmianaCzasu row holds the month, then which Sunday (-1 the last, 1 or 2 counted from the
// month's start, 0 a fixed day), then that day, then minutes after midnight. 1440 minutes rolls
// into the next day, and month 0 means no change, which gives 0.0.
TEST(StrefyCzas, MomentZmiany) {
  struct {
    int rok;
    TZmianaCzasu zmiana;
    TDataCzas oczekiwany;
  } przypadki[] = {
      {2004, {3, -1, 0, 120}, Chwila(2004, 3, 28, 2)},   // last Sunday of March
      {2009, {10, -1, 0, 180}, Chwila(2009, 10, 25, 3)}, // month ends on a Saturday
      {2006, {12, -1, 0, 0}, Chwila(2006, 12, 31)},      // month ends on a Sunday
      {2004, {2, 2, 0, 60}, Chwila(2004, 2, 8, 1)},      // second Sunday
      {2004, {8, 1, 0, 0}, Chwila(2004, 8, 1)},          // the 1st is a Sunday
      {1919, {12, 0, 31, 1440}, Chwila(1920, 1, 1)},     // minutes past the day
      {1916, {4, 0, 30, 1380}, Chwila(1916, 4, 30, 23)},
      {1990, {0, 0, 0, 0}, TDataCzas{0.0}}, // no transition
  };
  // On failure, the row's year and month are printed.
  for (const auto& p : przypadki)
    EXPECT_EQ(PorownajMomenty(MomentZmiany(p.rok, p.zmiana), p.oczekiwany), 0)
        << p.rok << "-" << p.zmiana.Miesiac;
}

TEST(StrefyCzas, RodzajeRegul) {
  TOkresStrefy okres;
  okres.Standard = 60;
  // Kinds 2, RodzajNieustalony and 200 all give an unsettled result with 0 minutes rather than a
  // failure.
  for (const std::uint8_t rodzaj : {std::uint8_t{2}, RodzajNieustalony, std::uint8_t{200}}) {
    okres.Rodzaj = rodzaj;
    const auto wynik = PrzesuniecieOkresu(okres, Chwila(2000, 1, 1));
    ASSERT_TRUE(wynik);
    EXPECT_TRUE(wynik->Nieustalone);
    EXPECT_EQ(wynik->Minuty, 0);
  }
  // A RodzajStaly period gives its Standard offset, 60.
  okres.Rodzaj = RodzajStaly;
  EXPECT_EQ(PrzesuniecieOkresu(okres, Chwila(2000, 1, 1))->Minuty, 60);
}

} // namespace
