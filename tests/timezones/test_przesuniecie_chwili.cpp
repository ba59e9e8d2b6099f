// The offset at an instant of UT: the doubled and the skipped hour of a year,
// the area question, and every clock change of 1977..2050 against tzdata's
// Europe/Warsaw read by instant.
#include "przesuniecie_chwili.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include <cstdio>

using namespace strefy;
using obliczenia::ZakodujDateCzas;

namespace {

TDataCzas Ut(int rok, int miesiac, int dzien, int godzina, int minuta, int sekunda = 0) {
  return ZakodujDateCzas({rok, miesiac, dzien}, {godzina, minuta, sekunda});
}

struct TZapisDialogow {
  int Obszary = 0, Podane = 0, Godziny = 0;
  std::int32_t Obszar = 1;
  TDialogiStref Dialogi() {
    TDialogiStref d;
    d.WybierzObszar = [this](const std::vector<TOpisStrefy>& lista) {
      ++Obszary;
      return lista.empty() ? -1 : Obszar;
    };
    d.PodajPrzesuniecie = [this] {
      ++Podane;
      return TPodanePrzesuniecie{0, true};
    };
    d.WybierzPrzesuniecieGodziny = [this](const TPodwojnaGodzina&) {
      ++Godziny;
      return TPodanePrzesuniecie{0, true};
    };
    return d;
  }
};

} // namespace

// 2026: clocks forward at 01:00 UT on 29 March, back at 01:00 UT on 25 October.
// The instant decides: no question is ever asked about the hour.
TEST(PrzesuniecieChwili, GodzinaPodwojnaIPominieta) {
  const struct {
    TDataCzas Ut;
    std::int32_t Minuty;
    bool Podwojna;
    const char* Opis;
  } przypadki[] = {
      {Ut(2026, 3, 29, 0, 59, 59), 60, false, "+1:00"},   // 01:59:59 local, the last winter second
      {Ut(2026, 3, 29, 1, 0, 0), 120, false, "+2:00"},    // 03:00:00: 02:xx never came
      {Ut(2026, 10, 24, 23, 59, 0), 120, false, "+2:00"}, // 01:59 local, before the doubled hour
      {Ut(2026, 10, 25, 0, 30, 0), 120, true, "czas letni (+2:00), ta godzina wystąpiła dwa razy"},
      {Ut(2026, 10, 25, 1, 30, 0), 60, true, "czas zimowy (+1:00), ta godzina wystąpiła dwa razy"},
      {Ut(2026, 10, 25, 2, 0, 0), 60, false, "+1:00"},
      {Ut(2026, 7, 1, 12, 0, 0), 120, false, "+2:00"},
      {Ut(2026, 12, 31, 23, 30, 0), 60, false, "+1:00"}, // New Year's Eve: the local date is 2027
  };
  for (const auto& p : przypadki) {
    TZapisDialogow zapis;
    const auto w = PrzesuniecieWChwiliUT(p.Ut, zapis.Dialogi());
    ASSERT_TRUE(w) << p.Opis;
    EXPECT_EQ(w->Minuty, p.Minuty) << p.Opis;
    EXPECT_EQ(w->Podwojna.has_value(), p.Podwojna) << p.Opis;
    EXPECT_EQ(OpisPrzesunieciaChwili(*w), p.Opis);
    EXPECT_EQ(zapis.Obszary + zapis.Podane + zapis.Godziny, 0) << p.Opis;
  }
}

// Where several areas existed the place's area is asked once; a cancelled
// choice is a cancellation, not a guess.
TEST(PrzesuniecieChwili, ObszarZPytania) {
  TZapisDialogow zapis;
  zapis.Obszar = 0;
  const auto anulowane = PrzesuniecieWChwiliUT(Ut(1941, 6, 1, 12, 0), zapis.Dialogi());
  ASSERT_FALSE(anulowane);
  EXPECT_EQ(anulowane.Blad().Rodzaj, kosmotyp::TRodzajBledu::Anulowano);
  EXPECT_EQ(zapis.Obszary, 1);

  const auto lista = StrefyDoWyboru(Ut(1941, 6, 1, 14, 0));
  ASSERT_GE(lista.size(), 2u);
  for (const TOpisStrefy& o : lista) {
    TZapisDialogow z;
    z.Obszar = o.Strefa;
    const auto w = PrzesuniecieWChwiliUT(Ut(1941, 6, 1, 12, 0), z.Dialogi());
    EXPECT_EQ(z.Obszary, 1) << o.Nazwa;
    ASSERT_TRUE(w || z.Podane == 1) << o.Nazwa;
    if (w) {
      const auto wStrefie = PrzesuniecieWStrefie(o.Strefa, Ut(1941, 6, 1, 12, w->Minuty));
      ASSERT_TRUE(wStrefie) << o.Nazwa;
      EXPECT_EQ(wStrefie->Minuty, w->Minuty) << o.Nazwa;
    }
  }
}

// Every ten minutes within three hours of every clock change 1977..2050,
// against the zone database read by instant: the rules' local times and the
// instant's offset agree everywhere, the doubled hours included.
TEST(PrzesuniecieChwili, ZgodneZTzdata) {
  const QTimeZone warszawa("Europe/Warsaw");
  if (!warszawa.isValid())
    GTEST_SKIP() << "brak strefy Europe/Warsaw w systemie";
  const QDateTime od(QDate(1977, 1, 1), QTime(0, 0), Qt::UTC);
  const QDateTime doChwili(QDate(2051, 1, 1), QTime(0, 0), Qt::UTC);
  std::vector<QDateTime> zmiany;
  for (QDateTime d = od; d < doChwili; d = d.addDays(1))
    if (warszawa.offsetFromUtc(d) != warszawa.offsetFromUtc(d.addDays(1))) {
      QDateTime przed = d, po = d.addDays(1);
      while (przed.secsTo(po) > 60) {
        const QDateTime srodek = przed.addSecs(przed.secsTo(po) / 2);
        (warszawa.offsetFromUtc(srodek) == warszawa.offsetFromUtc(przed) ? przed : po) = srodek;
      }
      zmiany.push_back(po);
    }
  ASSERT_GT(zmiany.size(), 140u);
  const auto dialogi = TZapisDialogow{}.Dialogi();
  int sprawdzone = 0, rozne = 0;
  for (const QDateTime& zmiana : zmiany)
    for (int minuty = -180; minuty <= 180; minuty += 10) {
      const QDateTime chwila = zmiana.addSecs(minuty * 60);
      const QDate d = chwila.date();
      const QTime t = chwila.time();
      const auto w =
          PrzesuniecieWChwiliUT(Ut(d.year(), d.month(), d.day(), t.hour(), t.minute()), dialogi);
      ++sprawdzone;
      if (!w || w->Minuty != warszawa.offsetFromUtc(chwila) / 60) {
        ++rozne;
        ADD_FAILURE() << chwila.toString(Qt::ISODate).toStdString();
      }
    }
  std::printf("przesunięcie chwili: %d chwil przy %zu zmianach czasu, %d niezgodnych\n", sprawdzone,
              zmiany.size(), rozne);
}
