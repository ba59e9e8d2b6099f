#include "chwila_miejsca.h"
#include "czas.h"
#include "efemeryda_silnika.h"
#include "lista_progresji.h"
#include "szukanie_powrotow.h"
#include "urodzenia.h"
#include "wykres_progresji.h"
#include "wykres_urodz.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <vector>

using namespace prognozy;
using obliczenia::ObliczMJD;

namespace {
const TEfemerydaTranzytow Efemeryda = EfemerydaSilnika(false);
}

// Every birthday of a leap year, 29 February included, in a common and in a
// leap year of return: the return falls within a day of the birthday (1 March
// for 29 February in a common year) with the Sun back to a tenth of a second of arc.
TEST(Powroty, SolariuszKazdegoDniaRoku) {
  double maks = 0.0;
  for (double dzien = ObliczMJD(1, 1, 1988, 9.5); dzien < ObliczMJD(1, 1, 1989, 0.0);
       dzien += 1.0) {
    const obliczenia::TDataUT d = obliczenia::DataZMJD(dzien);
    const double natalna = Efemeryda(1, dzien).Dlug;
    for (int rok : {2027, 2028, 1988}) {
      const auto powrot = Solariusz(natalna, rok, d.Miesiac, d.Dzien, Efemeryda);
      ASSERT_TRUE(powrot) << d.Dzien << "." << d.Miesiac << " " << rok;
      const bool przestepny = rok % 4 == 0;
      const bool luty29 = d.Miesiac == 2 && d.Dzien == 29;
      const double urodziny = luty29 && !przestepny ? ObliczMJD(1, 3, rok, 12.0)
                                                    : ObliczMJD(d.Dzien, d.Miesiac, rok, 12.0);
      EXPECT_LT(std::fabs(*powrot - urodziny), 1.0) << d.Dzien << "." << d.Miesiac << " " << rok;
      const double blad = std::fabs(RoznicaKatow(Efemeryda(1, *powrot).Dlug, natalna)) * 3600.0;
      maks = std::max(maks, blad);
      if (rok == 1988) {
        EXPECT_NEAR(*powrot, dzien, Sekunda); // the year of birth: the birth itself
      }
    }
  }
  std::printf("solariusze: Słońce najdalej %.4f\" od natalnego\n", maks);
  EXPECT_LT(maks, 0.1);
  EXPECT_FALSE(Solariusz(100.0, 1899, 5, 5, Efemeryda));
  EXPECT_FALSE(Solariusz(100.0, 2051, 5, 5, Efemeryda));
}

// Births on New Year's Eve late in the evening: the return of a year is the
// one at the end of that year, even when it falls on 1 January in UT.
TEST(Powroty, SolariuszPrzySylwestrze) {
  const double urodzenie = ObliczMJD(31, 12, 1979, 23.9);
  const double natalna = Efemeryda(1, urodzenie).Dlug;
  for (int rok = 2020; rok <= 2030; ++rok) {
    const auto powrot = Solariusz(natalna, rok, 12, 31, Efemeryda);
    ASSERT_TRUE(powrot);
    EXPECT_GT(*powrot, ObliczMJD(30, 12, rok, 0.0)) << rok;
    EXPECT_LT(*powrot, ObliczMJD(2, 1, rok + 1, 0.0)) << rok;
  }
}

TEST(Powroty, LunariuszWKazdymMiesiacu) {
  const double natalna = 123.456;
  for (int miesiac = 1; miesiac <= 12; ++miesiac) {
    const double od = ObliczMJD(1, miesiac, 2027, 0.0);
    const auto powrot = Lunariusz(natalna, od, Efemeryda);
    ASSERT_TRUE(powrot) << miesiac;
    EXPECT_GE(*powrot, od);
    EXPECT_LT(*powrot - od, 27.33); // the first one: within one tropical month
    EXPECT_LT(std::fabs(RoznicaKatow(Efemeryda(2, *powrot).Dlug, natalna)) * 3600.0, 0.1);
    // Stepping on from a return gives the next one, a month later.
    const auto nastepny = Lunariusz(natalna, *powrot + 1.0, Efemeryda);
    ASSERT_TRUE(nastepny);
    EXPECT_NEAR(*nastepny - *powrot, 27.32, 0.4);
  }
}

// The peers' known fault: a progression right only on the birthday. Here the
// progressed Sun moves on smoothly every day of the year, with no jump at the
// birthday and the same rate whatever the day.
TEST(Powroty, ProgresjaPlynnaPrzezCalyRok) {
  const double urodzenie = ObliczMJD(17, 5, 1980, 12.4);
  const auto progresja = EfemerydaProgresji(urodzenie, Efemeryda);
  double poprzednia = progresja(1, ObliczMJD(1, 1, 2020, 0.0)).Dlug;
  for (double d = ObliczMJD(2, 1, 2020, 0.0); d < ObliczMJD(1, 1, 2021, 0.0); d += 1.0) {
    const TStanRuchu s = progresja(1, d);
    const double krok = RoznicaKatow(s.Dlug, poprzednia);
    EXPECT_NEAR(krok, s.Predkosc, 1e-5) << d;
    EXPECT_GT(krok, 0.9 / RokZwrotnikowy);
    poprzednia = s.Dlug;
  }
  // Forty years after birth the progressed Sun stands where the Sun stood forty days after it.
  EXPECT_NEAR(progresja(1, urodzenie + 40.0 * RokZwrotnikowy).Dlug,
              Efemeryda(1, urodzenie + 40.0).Dlug, 1e-9);
}

// Exact progressed-to-natal aspects over ninety years found by the search are
// the ones a scan of every real day sees.
TEST(Powroty, AspektyProgresjiWobecPrzegladu) {
  const double urodzenie = ObliczMJD(17, 5, 1980, 12.4);
  TZapytanieTranzytow z;
  z.Od = urodzenie;
  z.Do = urodzenie + 90.0 * RokZwrotnikowy;
  z.Planety = {1, 2, 3, 4, 5};
  z.Znaki = false;
  z.Postoje = false;
  z.SkalaCzasu = RokZwrotnikowy;
  const double natalne[] = {10.0, 95.5, 181.25, 270.0, 333.3};
  for (int i = 0; i < 5; ++i)
    z.Punkty.push_back({i + 1, natalne[i]});
  z.Aspekty = {{0, 0.0, 1.0}, {9, 90.0, 1.0}};
  const auto progresja = EfemerydaProgresji(urodzenie, Efemeryda);
  const auto zdarzenia = SzukajZdarzen(z, progresja);
  for (int planeta : z.Planety) {
    std::vector<double> dlugosci;
    for (double t = z.Od; t <= z.Do; t += 1.0)
      dlugosci.push_back(progresja(planeta, t).Dlug);
    for (int i = 0; i < 5; ++i) {
      for (double cel : {natalne[i], natalne[i] + 90.0, natalne[i] - 90.0}) {
        cel = std::fmod(cel + 360.0, 360.0);
        int wzor = 0;
        for (std::size_t k = 1; k < dlugosci.size(); ++k) {
          const double a = RoznicaKatow(dlugosci[k - 1], cel), b = RoznicaKatow(dlugosci[k], cel);
          wzor += (b >= 0.0) != (a >= 0.0) && std::fabs(b - a) < 90.0;
        }
        int znalezione = 0;
        for (const auto& e : zdarzenia)
          znalezione += e.Planeta == planeta && e.Punkt == i + 1 &&
                        std::fabs(RoznicaKatow(progresja(planeta, e.Moment).Dlug, cel)) < 1e-4;
        EXPECT_EQ(znalezione, wzor) << "planeta " << planeta << " cel " << cel;
      }
    }
  }
}

// The return chart is cast at the return to the second, at the place chosen
// and in its offset: its Sun (solar) or Moon (lunar) stands on the natal
// longitude as closely as a second of motion allows, not a minute's worth.
TEST(Powroty, WykresPowrotuCoDoSekundy) {
  const auto osoba = przyklady::JanKowalski();
  const auto natalny = wykres::ObliczWykresUrodz(osoba);
  ASSERT_TRUE(natalny);
  const TMiejsceChwili warszawa{"Warszawa", -1260, 3134, 60};
  const struct {
    int Planeta;
    double Tolerancja; // arc seconds: the body's fastest motion in half a second
  } przypadki[] = {{1, 0.05}, {2, 0.35}};
  for (const auto& p : przypadki)
    for (int krok = 0; krok < 12; ++krok) {
      const double natalna = natalny->DlugEkl[p.Planeta];
      const auto moment = p.Planeta == 1
                              ? Solariusz(natalna, 2020 + krok, 5, 17, Efemeryda)
                              : Lunariusz(natalna, ObliczMJD(1, krok + 1, 2027, 0.0), Efemeryda);
      ASSERT_TRUE(moment);
      const auto dane = DaneChwili(osoba, *moment, warszawa);
      EXPECT_EQ(dane.Miejsce, "Warszawa");
      EXPECT_EQ(dane.PrzesGMT, 60);
      EXPECT_NEAR(MjdDanych(dane), *moment, 0.51 * Sekunda);
      const auto wykres = wykres::ObliczWykresUrodz(dane);
      ASSERT_TRUE(wykres);
      EXPECT_LT(std::fabs(RoznicaKatow(wykres->DlugEkl[p.Planeta], natalna)) * 3600.0, p.Tolerancja)
          << p.Planeta << " " << krok;
    }
}

// Without a birth time the return is still found (from the positions at the
// midnight the data hold); its chart leaves houses and angles out.
TEST(Powroty, BezGodzinyUrodzeniaBezDomow) {
  const auto osoba = przyklady::JanKowalski(false);
  const auto natalny = wykres::ObliczWykresUrodz(osoba);
  ASSERT_TRUE(natalny);
  const auto moment = Solariusz(natalny->DlugEkl[1], 2027, 5, 17, Efemeryda);
  ASSERT_TRUE(moment);
  const auto dane = DaneChwili(osoba, *moment, MiejsceUrodzenia(osoba));
  EXPECT_TRUE(dane.CzasNieznany);
  const auto wykres = wykres::ObliczWykresUrodz(dane);
  ASSERT_TRUE(wykres);
  EXPECT_LT(std::fabs(RoznicaKatow(wykres->DlugEkl[1], natalny->DlugEkl[1])) * 3600.0, 0.05);
  for (int d = 1; d <= 6; ++d)
    EXPECT_EQ(wykres->Wierzcholek[d], 0.0);
}

// The progressed Sun's exact aspects in the list, for a person of forty,
// against the reference ephemeris (libswe, Moshier) and the plain rule: the
// day n after birth where the Sun makes the aspect gives the date n tropical
// years after birth. Within a day, as a user would check it.
TEST(Powroty, SlonceProgresywneWobecEfemerydyWzorcowej) {
  const auto osoba = przyklady::JanKowalski();
  wykres::TStanOrbow orby;
  const auto natalny = wykres::ObliczWykresUrodzZPozycjami(osoba, orby);
  ASSERT_TRUE(natalny);
  TZapytanieProgresji z;
  z.Urodzenie = MjdUrodzenia(osoba);
  z.WiekDo = 40.0;
  for (int p = 1; p <= 16; ++p)
    z.DlugNatalne[p] = natalny->Pozycje.DlugEkl[p];
  for (int d = 1; d <= 12; ++d)
    z.DomyNatalne[d] = natalny->Pozycje.Domy[d];
  const auto lista = ListaProgresji(z, Efemeryda);
  const auto slonceWzorcowe = [](double mjd) {
    double x[6];
    char blad[256];
    swe_calc_ut(mjd + 2400000.5, SE_SUN, SEFLG_MOSEPH, x, blad);
    return x[0];
  };
  int sprawdzone = 0;
  double maks = 0.0;
  for (const TZdarzenieProgresji& e : lista) {
    if (e.Rodzaj != TRodzajProgresji::Progresja || e.Zdarzenie.Planeta != 1)
      continue;
    const double cel = z.DlugNatalne[e.Zdarzenie.Punkt];
    // How far the reference Sun is from the exact aspect (either side of the point).
    const auto odchylenie = [&](double t) {
      const double r = RoznicaKatow(slonceWzorcowe(t), cel);
      const double plus = RoznicaKatow(r, e.Zdarzenie.Kat),
                   minus = RoznicaKatow(r, -e.Zdarzenie.Kat);
      return std::fabs(plus) < std::fabs(minus) ? plus : minus;
    };
    // The day after birth that the list's date stands for, bracketed and halved.
    const double dzien = z.Urodzenie + (e.Zdarzenie.Moment - z.Urodzenie) / RokZwrotnikowy;
    double a = dzien - 0.05, b = dzien + 0.05;
    ASSERT_LT(odchylenie(a) * odchylenie(b), 0.0) << e.Zdarzenie.Punkt << " " << e.Zdarzenie.Kat;
    for (int i = 0; i < 40; ++i) {
      const double srodek = (a + b) / 2;
      ((odchylenie(a) < 0.0) == (odchylenie(srodek) < 0.0) ? a : b) = srodek;
    }
    const double data = z.Urodzenie + (a - z.Urodzenie) * RokZwrotnikowy;
    maks = std::max(maks, std::fabs(data - e.Zdarzenie.Moment));
    ++sprawdzone;
  }
  std::printf("Słońce progresywne: %d aspektów, daty najdalej %.3f dnia od wzorca\n", sprawdzone,
              maks);
  EXPECT_GE(sprawdzone, 3);
  EXPECT_LT(maks, 1.0);
}

// The moved chart around the natal one: the directed points are the natal ones
// moved by the solar arc, the directed Sun is the progressed Sun, the cross
// grid holds only aspects within the tight orb, and the progressed chart is
// the one of the day after birth for each year of life.
TEST(Powroty, WykresProgresjiIDyrekcji) {
  const auto osoba = przyklady::JanKowalski();
  const auto ustawienia = wykres::UstawieniaDomyslne();
  const double naDzien = ObliczMJD(17, 5, 2020, 10.0);
  const auto progresja = ObliczWykresProgresji(osoba, naDzien, TRodzajRuchu::Progresja, ustawienia);
  const auto dyrekcja = ObliczWykresProgresji(osoba, naDzien, TRodzajRuchu::Dyrekcja, ustawienia);
  ASSERT_TRUE(progresja);
  ASSERT_TRUE(dyrekcja);
  EXPECT_NEAR(progresja->LukSloneczny, dyrekcja->LukSloneczny, 1e-12);
  EXPECT_GT(dyrekcja->LukSloneczny, 37.0); // about a degree a year
  EXPECT_LT(dyrekcja->LukSloneczny, 41.0);
  EXPECT_EQ(obliczenia::RozkodujDate(progresja->DaneRuchu.DataCzas),
            (obliczenia::TDataKalendarzowa{1980, 6, 26}));
  for (int p = 1; p <= 10; ++p)
    EXPECT_NEAR(RoznicaKatow(dyrekcja->Porown.Wykres2.DlugEkl[p],
                             dyrekcja->Porown.Wykres1.DlugEkl[p] + dyrekcja->LukSloneczny),
                0.0, 1e-9)
        << p;
  EXPECT_NEAR(
      RoznicaKatow(dyrekcja->Porown.Wykres2.DlugEkl[1], progresja->Porown.Wykres2.DlugEkl[1]), 0.0,
      1e-4);
  for (const auto* w : {&*progresja, &*dyrekcja}) {
    int aspekty = 0;
    for (int s = 1; s <= wykres::LiczbaSlotowPorown; ++s)
      if (w->Porown.AspektyPorown[s].Rodzaj >= 0) {
        ++aspekty;
        EXPECT_LE(w->Porown.AspektyPorown[s].Odchylenie, 1.0) << s;
      }
    EXPECT_GT(aspekty, 0);
  }
}
