// The transit search on the engine's own positions against a scan of every
// minute: over stretches with the Moon, with retrograde loops of Mercury and
// of the outer planets, nothing missed and nothing invented.
#include "efemeryda_silnika.h"
#include "polozenie_ciala.h"
#include "zdarzenia_tranzytow.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace prognozy;

namespace {

// Minutes (as MJD) after which the longitude has passed cel.
std::vector<double> PrzejsciaCoMinute(int planeta, double cel, double od, double doM) {
  std::vector<double> wynik;
  constexpr double minuta = 1.0 / 1440.0;
  double poprzednia = RoznicaKatow(obliczenia::DlugoscCiala(planeta, od), cel);
  for (double t = od + minuta; t <= doM; t += minuta) {
    const double d = RoznicaKatow(obliczenia::DlugoscCiala(planeta, t), cel);
    if ((d >= 0.0) != (poprzednia >= 0.0) && std::fabs(d - poprzednia) < 90.0)
      wynik.push_back(t);
    poprzednia = d;
  }
  return wynik;
}

} // namespace

TEST(TranzytySilnika, ZgodneZPrzeglademCoMinute) {
  const struct {
    int Planeta;
    double Od, Do; // MJD
  } odcinki[] = {
      {2, 61406.0, 61420.0},  // the Moon, two weeks of 2027
      {3, 61420.0, 61480.0},  // Mercury through a retrograde loop (2027)
      {7, 61550.0, 61640.0},  // Saturn turning retrograde in August 2027
      {10, 61500.0, 61560.0}, // Pluto turning direct
  };
  for (const auto& o : odcinki) {
    // Longitudes the body passes (some of them twice or three times around
    // its station), and 0° for the wrap.
    const TPrzebieg p =
        ZbudujPrzebieg([&](double t) { return EfemerydaSilnika(false)(o.Planeta, t); }, o.Od, o.Do,
                       KrokProbek(o.Planeta));
    EXPECT_EQ(p.Postoje.empty(), o.Planeta == 2);
    // Taken from the track itself, so that the station's own longitude is exactly touched.
    const double srodek =
        p.Ruch(p.Postoje.empty() ? 0.5 * (o.Od + o.Do) : p.Postoje.front().Moment).Dlug;
    std::vector<double> cele = {0.0, 359.999};
    for (double d : {-1.0, -0.3, -0.02, -1e-6, 1e-6, 0.02, 0.3, 1.0})
      cele.push_back(std::fmod(srodek + d + 360.0, 360.0));
    TZapytanieTranzytow z;
    z.Od = o.Od;
    z.Do = o.Do;
    z.Planety = {o.Planeta};
    z.Znaki = false;
    z.Postoje = false;
    for (int i = 0; i < std::ssize(cele); ++i)
      z.Punkty.push_back({i + 1, cele[i]});
    z.Aspekty = {{0, 0.0, 1.0}};
    const auto zdarzenia = SzukajZdarzen(z, EfemerydaSilnika(false));
    if (!p.Postoje.empty()) {
      // The longitude of the station itself is touched, not passed: once.
      const auto dotkniecia = Przejscia(p, srodek, o.Od, o.Do);
      ASSERT_EQ(dotkniecia.size(), 1u) << "planeta " << o.Planeta;
      EXPECT_NEAR(dotkniecia[0], p.Postoje.front().Moment, Sekunda);
    }
    for (int i = 0; i < std::ssize(cele); ++i) {
      const double cel = cele[i];
      const auto wzor = PrzejsciaCoMinute(o.Planeta, cel, o.Od, o.Do);
      std::vector<double> znalezione;
      for (const auto& e : zdarzenia)
        if (e.Punkt == i + 1)
          znalezione.push_back(e.Moment);
      ASSERT_EQ(znalezione.size(), wzor.size()) << "planeta " << o.Planeta << " cel " << cel;
      for (std::size_t j = 0; j < wzor.size(); ++j) {
        // Within the minute of the scan (to a tenth of a second at its ends).
        EXPECT_LE(znalezione[j], wzor[j] + 0.1 * Sekunda);
        EXPECT_GE(znalezione[j], wzor[j] - 1.0 / 1440.0 - 0.1 * Sekunda);
      }
    }
  }
}
