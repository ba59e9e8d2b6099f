// The progressed chart's angles by their named methods, each checked against
// its definition, and its cusps against the reference ephemeris's houses of
// the same meridian.
#include "chwila_miejsca.h"
#include "czas.h"
#include "domy.h"
#include "efemeryda_silnika.h"
#include "urodzenia.h"
#include "wykres_progresji.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <cstdio>

using namespace prognozy;
using obliczenia::ObliczMJD;

namespace {

constexpr double StopienNaRadian = 180.0 / 3.14159265358979323846;

double RA(double dlug, double eps) {
  const double l = dlug / StopienNaRadian, e = eps / StopienNaRadian;
  const double r = std::atan2(std::sin(l) * std::cos(e), std::cos(l)) * StopienNaRadian;
  return r < 0.0 ? r + 360.0 : r;
}

double Roznica(double a, double b) {
  return std::remainder(a - b, 360.0);
}

struct TStan {
  double Urodzenie, McNatalne, Eps;
  TEfemerydaTranzytow Efemeryda;
};

// The arc in right ascension (or, for the solar arc, in longitude) each method
// moves the meridian by on the date, from its definition.
double LukMetody(TOsieProgresji metoda, const TStan& s, double data) {
  const double slonceN = s.Efemeryda(1, s.Urodzenie).Dlug;
  const double slonceP = s.Efemeryda(1, s.Urodzenie + (data - s.Urodzenie) / 365.24219).Dlug;
  switch (metoda) {
  case TOsieProgresji::LukSloneczny:
    return Roznica(slonceP, slonceN);
  case TOsieProgresji::Naibod:
    return (59.0 + 8.33 / 60.0) / 60.0 * (data - s.Urodzenie) / 365.24219;
  case TOsieProgresji::Rektascensja:
    return Roznica(RA(slonceP, s.Eps), RA(slonceN, s.Eps));
  }
  return 0.0;
}

} // namespace

// Over a year of life the progressed meridian moves by its method's arc alone
// (about a degree), not by the turning of the sky of the progressed moment
// (its MC ran 265.6° → 335.5° → 25.7° → 91.8° from January to July); the
// Ascendant and the cusps are the houses of that meridian at the birth
// latitude.
TEST(OsieProgresji, MeridianPrzesuwaSieOLukMetody) {
  const auto osoba = przyklady::JanKowalski();
  const auto ustawienia = wykres::UstawieniaDomyslne();
  const auto natalny = wykres::ObliczWykresUrodzZPozycjami(osoba, ustawienia);
  ASSERT_TRUE(natalny);
  // The obliquity the natal houses stand on (the true one of the true sky).
  const TStan s{MjdUrodzenia(osoba), natalny->Wykres.MC,
                obliczenia::NachylenieOsiMomentu(natalny->Moment),
                EfemerydaSilnika(ustawienia.CzasDynamiczny)};
  const double szer = osoba.Szer / 60.0;
  const double styczen = ObliczMJD(15, 1, 2020, 10.0);
  for (TOsieProgresji metoda :
       {TOsieProgresji::LukSloneczny, TOsieProgresji::Naibod, TOsieProgresji::Rektascensja}) {
    const std::string nazwa(SlowoOsi(metoda));
    double maksMC = 0.0, maksDomu = 0.0, poprzednie = 0.0;
    for (int miesiac = 0; miesiac <= 12; ++miesiac) {
      const double data = styczen + miesiac * 365.24219 / 12.0;
      const auto w =
          ObliczWykresProgresji(osoba, data, TRodzajRuchu::Progresja, ustawienia, 1.0, metoda);
      ASSERT_TRUE(w) << nazwa;
      EXPECT_EQ(w->Osie, metoda);
      const wykres::TWykresUrodz& p = w->Porown.Wykres2;
      const double luk = LukMetody(metoda, s, data);
      const double ramc = metoda == TOsieProgresji::LukSloneczny ? RA(s.McNatalne + luk, s.Eps)
                                                                 : RA(s.McNatalne, s.Eps) + luk;
      const double mc = metoda == TOsieProgresji::LukSloneczny ? s.McNatalne + luk : p.MC;
      if (metoda == TOsieProgresji::LukSloneczny)
        maksMC = std::max(maksMC, std::fabs(Roznica(p.MC, mc)));
      else
        maksMC = std::max(maksMC, std::fabs(Roznica(RA(p.MC, s.Eps), ramc)));
      // The houses of that meridian from the reference.
      double wierzcholki[13], osie[10];
      swe_houses_armc(std::fmod(ramc + 360.0, 360.0), szer, s.Eps, 'P', wierzcholki, osie);
      maksDomu = std::max(maksDomu, std::fabs(Roznica(p.Ascendent, osie[0])));
      maksDomu = std::max(maksDomu, std::fabs(Roznica(p.MC, osie[1])));
      for (int d = 1; d <= 6; ++d)
        maksDomu = std::max(maksDomu, std::fabs(Roznica(p.Wierzcholek[d], wierzcholki[d])));
      // A month of life: a twelfth of a degree or so, never the sky's turn.
      if (miesiac > 0) {
        EXPECT_LT(std::fabs(Roznica(p.MC, poprzednie)), 0.2) << nazwa << " " << miesiac;
      }
      poprzednie = p.MC;
    }
    // A year moves the meridian by about a degree of longitude.
    const auto rok = [&](double data) {
      return ObliczWykresProgresji(osoba, data, TRodzajRuchu::Progresja, ustawienia, 1.0, metoda)
          ->Porown.Wykres2.MC;
    };
    const double ruch = Roznica(rok(styczen + 365.24219), rok(styczen));
    std::printf("%-14s MC over a year %+.4f deg; from its definition max %.2e deg, houses "
                "against the reference max %.2f\"\n",
                nazwa.c_str(), ruch, maksMC, maksDomu * 3600.0);
    EXPECT_GT(ruch, 0.8) << nazwa;
    EXPECT_LT(ruch, 1.2) << nazwa;
    EXPECT_LT(maksMC, 1e-7) << nazwa;
    EXPECT_LT(maksDomu * 3600.0, 1.0) << nazwa;
  }
}

// On the birthday before the birth hour the progressions are those of the
// birth (age 0): every method gives the natal angles; a day before the
// birthday is refused.
TEST(OsieProgresji, DzienUrodzeniaToWiekZero) {
  const auto osoba = przyklady::JanKowalski(); // 14:25 at +2 h
  const double urodzenie = MjdUrodzenia(osoba);
  const double poludnie = ObliczMJD(17, 5, 1980, 12.0 - 2.0);
  ASSERT_LT(poludnie, urodzenie);
  EXPECT_EQ(ChwilaProgresji(urodzenie, poludnie, osoba.PrzesGMT), urodzenie);
  EXPECT_EQ(ChwilaProgresji(urodzenie, poludnie + 1.0, osoba.PrzesGMT), poludnie + 1.0);
  EXPECT_FALSE(ChwilaProgresji(urodzenie, poludnie - 1.0, osoba.PrzesGMT));
  // 23:30 local of the day before is the 16th locally, the 16th in UT too.
  EXPECT_FALSE(ChwilaProgresji(urodzenie, ObliczMJD(16, 5, 1980, 21.5), osoba.PrzesGMT));
  // 00:30 local of the birthday lies on the 16th in UT and is still the birthday.
  EXPECT_TRUE(ChwilaProgresji(urodzenie, ObliczMJD(16, 5, 1980, 22.5), osoba.PrzesGMT));

  const auto ustawienia = wykres::UstawieniaDomyslne();
  const auto natalny = wykres::ObliczWykresUrodz(osoba, ustawienia);
  ASSERT_TRUE(natalny);
  for (TOsieProgresji metoda :
       {TOsieProgresji::LukSloneczny, TOsieProgresji::Naibod, TOsieProgresji::Rektascensja}) {
    const auto w =
        ObliczWykresProgresji(osoba, urodzenie, TRodzajRuchu::Progresja, ustawienia, 1.0, metoda);
    ASSERT_TRUE(w);
    EXPECT_NEAR(Roznica(w->Porown.Wykres2.Ascendent, natalny->Ascendent), 0.0, 1e-8)
        << SlowoOsi(metoda);
    EXPECT_NEAR(Roznica(w->Porown.Wykres2.MC, natalny->MC), 0.0, 1e-8) << SlowoOsi(metoda);
    for (int d = 1; d <= 6; ++d)
      EXPECT_NEAR(Roznica(w->Porown.Wykres2.Wierzcholek[d], natalny->Wierzcholek[d]), 0.0, 1e-8);
  }
}

TEST(OsieProgresji, SlowaMetod) {
  for (TOsieProgresji metoda :
       {TOsieProgresji::LukSloneczny, TOsieProgresji::Naibod, TOsieProgresji::Rektascensja})
    EXPECT_EQ(OsieZeSlowa(SlowoOsi(metoda)), metoda);
  EXPECT_FALSE(OsieZeSlowa("placidus"));
  EXPECT_NEAR(StopnieNaibodaNaRok * 3600.0, 59.0 * 60.0 + 8.33, 1e-9);
}
