#include "czas.h"
#include "moment_testowy.h"
#include "polozenie_ciala.h"
#include "pozycje.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace obliczenia;

// A body followed through time stands where the chart puts it: the same
// series, light time, aberration and nutation, the long-range Pluto theory
// outside its series' years.
TEST(DlugoscCiala, TaSamaCoWWykresie) {
  const TMomentUrodz momenty[] = {
      testy::Moment(1980, 5, 17, 14 * 60 + 25, 120), testy::Moment(1903, 1, 2, 3 * 60, 60),
      testy::Moment(2049, 12, 31, 23 * 60 + 59, 0),  testy::Moment(1750, 7, 1, 12 * 60, 0),
      testy::Moment(2150, 3, 3, 6 * 60, -300),
  };
  for (const TMomentUrodz& m : momenty) {
    TPozycjeCial p;
    ObliczPozycje(m, p);
    const TDataUT ut = RozbijDate(m);
    const double mjd = ObliczMJD(ut.Dzien, ut.Miesiac, ut.Rok, ut.Godziny);
    for (int punkt = Slonce; punkt <= WezelPolnocny; ++punkt) {
      EXPECT_NEAR(std::remainder(DlugoscCiala(punkt, mjd) - p.DlugEkl[punkt], 360.0), 0.0, 1e-9)
          << m.Rok << " punkt " << punkt;
    }
  }
}
