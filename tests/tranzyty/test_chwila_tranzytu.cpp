// The transit window's moment and texts: steps in local time across summer
// time, the hover of the cross grid and of a transiting planet from the
// transit tables.
#include "chwila_tranzytu.h"
#include "dane_testowe.h"
#include "domy_wykresu.h"
#include "naglowek_interpretacji.h"
#include "opisy_tranzytu.h"

#include "czas.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <map>

#include <gtest/gtest.h>

namespace {

using prognozy::TKrokTranzytu;
using tranzyty::TStrefaMiejsca;

double Mjd(int rok, int miesiac, int dzien, int godzina, int minuta = 0) {
  return obliczenia::ObliczMJD(dzien, miesiac, rok, godzina + minuta / 60.0);
}

const TStrefaMiejsca Polska{TStrefaMiejsca::RegulyPolskie, {}, 60};

TEST(ChwilaTranzytu, KrokiWCzasieLokalnym) {
  const struct {
    const char* Opis;
    double Od;
    TKrokTranzytu Krok;
    int Ile;
    double Do;
  } przypadki[] = {
      // 12:00 local on 27 March (+1:00) to 12:00 local on 28 March (+2:00).
      {"dzień przez zmianę na letni", Mjd(2027, 3, 27, 11), TKrokTranzytu::Dzien, 1,
       Mjd(2027, 3, 28, 10)},
      {"dzień wstecz przez zmianę na zimowy", Mjd(2027, 11, 1, 11), TKrokTranzytu::Dzien, -1,
       Mjd(2027, 10, 31, 11)},
      {"miesiąc, koniec stycznia", Mjd(2027, 1, 31, 9, 30), TKrokTranzytu::Miesiac, 1,
       Mjd(2027, 2, 28, 9, 30)},
      {"rok zimą", Mjd(2027, 1, 15, 23, 30), TKrokTranzytu::Rok, 1, Mjd(2028, 1, 15, 23, 30)},
      // 02:30 local on 28 March 2027 does not exist: the clocks' later reading.
      {"dzień na godzinę pominiętą", Mjd(2027, 3, 27, 1, 30), TKrokTranzytu::Dzien, 1,
       Mjd(2027, 3, 28, 1, 30)},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    EXPECT_NEAR(tranzyty::PrzesunMoment(Polska, p.Od, p.Krok, p.Ile), p.Do, 1e-7);
  }
  const double teraz = tranzyty::MjdTeraz();
  EXPECT_GT(teraz, Mjd(2020, 1, 1, 0));
  EXPECT_NEAR(teraz * 1440, std::round(teraz * 1440), 1e-4);
}

class OpisyChwili : public ::testing::Test {
protected:
  void SetUp() override {
    auto m = tranzyty::testy::PustyMagazyn(Katalog);
    ASSERT_TRUE(m.Ok()) << m.Blad().Komunikat;
    Mag = std::move(m).Wartosc();
    Urodzenie = tranzyty::testy::UrodzenieWKrakowie();
  }
  QTemporaryDir Katalog;
  std::unique_ptr<kartoteka::TMagazyn> Mag;
  wykres::TDaneKosmotypuUrodz Urodzenie;
};

TEST_F(OpisyChwili, KomorkiIDomyZTabelTranzytow) {
  const auto chwila = tranzyty::DaneChwiliMiejsca(Polska, Mjd(2027, 4, 21, 19, 33), Urodzenie.Dlug,
                                                  Urodzenie.Szer, "Kraków");
  EXPECT_EQ(chwila.PrzesGMT, 120);
  const auto w = prognozy::ObliczWykresTranzytowy(Urodzenie, chwila, wykres::UstawieniaDomyslne());
  ASSERT_TRUE(w);
  // Saturn opposes natal Pluto at this minute (see the command line's test).
  const int dom = wykres::DomDlugosci(w->Wykres1, w->Wykres2.DlugEkl[7]);
  ASSERT_GE(dom, 1);
  QSqlQuery q(Mag->Baza());
  ASSERT_TRUE(q.exec("INSERT INTO Tranzyty (Planeta, Punkt, Aspekt, Opis) VALUES "
                     "(7, 10, 16, 'Saturn naprzeciw Plutona.')"));
  ASSERT_TRUE(q.exec(QString("INSERT INTO TranzytyDomy (Planeta, Dom, Opis) VALUES "
                             "(7, %1, 'Saturn w tym domu.')")
                         .arg(dom)));
  const auto komorka = tranzyty::OpisKomorkiTranzytu(*Mag, *w, 10, 7);
  ASSERT_TRUE(komorka.Ok());
  EXPECT_TRUE(komorka->Znaleziony);
  EXPECT_TRUE(komorka->Tekst.startsWith(
      QString::fromUtf8("SATURN (tranzyt): opozycja do Plutona (urodzeniowego), orb 0,0°")))
      << komorka->Tekst.toStdString();
  EXPECT_TRUE(komorka->Tekst.endsWith("\n\r\n\rSaturn naprzeciw Plutona."));
  // The transposed cell is natal Saturn to transiting Pluto: another aspect or none.
  const auto odwrotna = tranzyty::OpisKomorkiTranzytu(*Mag, *w, 7, 10);
  ASSERT_TRUE(odwrotna.Ok());
  EXPECT_FALSE(odwrotna->Tekst.contains("naprzeciw Plutona"));

  const auto planeta = tranzyty::OpisPlanetyTranzytu(*Mag, *w, 7);
  ASSERT_TRUE(planeta.Ok());
  EXPECT_TRUE(planeta->Tekst.endsWith("Saturn w tym domu.")) << planeta->Tekst.toStdString();

  const auto calosc = tranzyty::InterpretacjaTranzytu(*Mag, *w);
  ASSERT_TRUE(calosc.Ok());
  EXPECT_TRUE(calosc->Aspekty.contains("Saturn naprzeciw Plutona."));
  EXPECT_TRUE(calosc->Domy.contains("Saturn w tym domu."));
  // Each block opens with a heading the reading prints in bold, as in the natal one.
  for (const QString& czesc : {calosc->Aspekty, calosc->Domy})
    for (const QString& blok : czesc.split(tranzyty::LFCR + tranzyty::LFCR))
      if (!blok.endsWith('.')) {
        EXPECT_TRUE(wydruki::NaglowekInterpretacji(blok)) << blok.toStdString();
      }

  // Without a birth time: no houses, the interpretation says so.
  auto bezGodziny = Urodzenie;
  bezGodziny.CzasNieznany = true;
  const auto w2 =
      prognozy::ObliczWykresTranzytowy(bezGodziny, chwila, wykres::UstawieniaDomyslne());
  ASSERT_TRUE(w2);
  EXPECT_FALSE(tranzyty::OpisPlanetyTranzytu(*Mag, *w2, 7)->Znaleziony);
  EXPECT_TRUE(tranzyty::InterpretacjaTranzytu(*Mag, *w2)->Domy.startsWith("Bez godziny"));
}

} // namespace

namespace {

// The program's own texts over a year of moments (every 61 hours, so every
// hour of the day comes round): every aspect of the cross grid and every
// transiting planet in a natal house that the transit window lists has its
// description under the heading.
TEST(OpisyDostarczoneChwili, KazdaKomorkaIPlanetaMajaTekst) {
  QTemporaryDir katalog;
  auto mag = tranzyty::testy::PustyMagazyn(katalog, true);
  ASSERT_TRUE(mag.Ok()) << mag.Blad().Komunikat;
  const auto urodzenie = tranzyty::testy::UrodzenieWKrakowie();
  std::map<int, int> komorkiPunktu; // the transiting point -> cells with an aspect
  int domy = 0;
  for (double mjd = Mjd(2027, 1, 1, 0); mjd < Mjd(2028, 1, 1, 0); mjd += 61.0 / 24.0) {
    const auto chwila =
        tranzyty::DaneChwiliMiejsca(Polska, mjd, urodzenie.Dlug, urodzenie.Szer, "Kraków");
    const auto w =
        prognozy::ObliczWykresTranzytowy(urodzenie, chwila, wykres::UstawieniaDomyslne());
    ASSERT_TRUE(w);
    for (int b = 1; b <= 12; ++b) {
      for (int a = 1; a <= 12; ++a) {
        const auto t = tranzyty::OpisKomorkiTranzytu(**mag, *w, a, b);
        ASSERT_TRUE(t.Ok()) << t.Blad().Komunikat;
        if (!t->Znaleziony)
          continue;
        ++komorkiPunktu[b];
        EXPECT_TRUE(t->Tekst.contains(tranzyty::LFCR + tranzyty::LFCR)) << t->Tekst.toStdString();
      }
      if (b > 10)
        continue;
      const auto d = tranzyty::OpisPlanetyTranzytu(**mag, *w, b);
      ASSERT_TRUE(d.Ok()) << d.Blad().Komunikat;
      ASSERT_TRUE(d->Znaleziony);
      ++domy;
      EXPECT_TRUE(d->Tekst.contains(tranzyty::LFCR + tranzyty::LFCR)) << d->Tekst.toStdString();
    }
  }
  // Every transiting point, the moment's angles included, formed aspects.
  EXPECT_EQ(komorkiPunktu.size(), 12u);
  EXPECT_GT(domy, 1000);
}

} // namespace
