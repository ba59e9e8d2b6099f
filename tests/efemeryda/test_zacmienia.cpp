// The eclipses of 1900-2050 against an independent computation: the
// reference ephemeris (Swiss Ephemeris, analytical Moshier mode) searched with
// its own global eclipse functions. Every eclipse found by one is found by
// the other, of the same kind, its greatest moment within a minute; the
// worst difference and the count of each kind are printed.
#include "czas.h"
#include "zacmienia.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace efemeryda;

namespace {

constexpr double RoznicaJD = 2400000.5;

struct TWzorzec {
  bool Slonca;
  TTypZacmienia Typ;
  double Moment; // MJD UT
  double Wielkosc;
};

TTypZacmienia TypSlonca(int flagi) {
  if (flagi & SE_ECL_ANNULAR_TOTAL)
    return TTypZacmienia::Hybrydowe;
  if (flagi & SE_ECL_TOTAL)
    return TTypZacmienia::Calkowite;
  if (flagi & SE_ECL_ANNULAR)
    return TTypZacmienia::Obraczkowe;
  return TTypZacmienia::Czesciowe;
}

TTypZacmienia TypKsiezyca(int flagi) {
  if (flagi & SE_ECL_TOTAL)
    return TTypZacmienia::Calkowite;
  if (flagi & SE_ECL_PARTIAL)
    return TTypZacmienia::Czesciowe;
  return TTypZacmienia::Polcieniowe;
}

std::vector<TWzorzec> ZacmieniaWzorca(double od, double doM) {
  std::vector<TWzorzec> w;
  char blad[AS_MAXCH] = {};
  for (bool slonca : {true, false}) {
    double t = od + RoznicaJD;
    for (;;) {
      double tret[10] = {}, attr[20] = {};
      const int f = slonca ? swe_sol_eclipse_when_glob(t, SEFLG_MOSEPH, 0, tret, 0, blad)
                           : swe_lun_eclipse_when(t, SEFLG_MOSEPH, 0, tret, 0, blad);
      if (f <= 0)
        throw std::runtime_error(blad);
      const double m = tret[0] - RoznicaJD;
      if (m > doM)
        break;
      double wielkosc = 0.0;
      if (!slonca) {
        swe_lun_eclipse_how(tret[0], SEFLG_MOSEPH, nullptr, attr, blad);
        wielkosc = (f & (SE_ECL_TOTAL | SE_ECL_PARTIAL)) ? attr[0] : attr[1];
      }
      w.push_back({slonca, slonca ? TypSlonca(f) : TypKsiezyca(f), m, wielkosc});
      t = tret[0] + 1.0;
    }
  }
  return w;
}

// Kinds on the very edge between two, where the Moon's radius taken and the
// last kilometre of the ephemerides decide: 1966 May 20 is total by 40 m of
// the umbra's radius at greatest eclipse here (so hybrid, annular at the
// ends of its path); the reference calls it annular, as the NASA canon does.
struct TGraniczne {
  int Rok, Miesiac, Dzien;
  TTypZacmienia Nasz, Wzorca;
};
constexpr TGraniczne Graniczne[] = {
    {1966, 5, 20, TTypZacmienia::Hybrydowe, TTypZacmienia::Obraczkowe}};

bool NaGranicy(double mjd, TTypZacmienia nasz, TTypZacmienia wzorca) {
  const auto d = obliczenia::DataZMJD(mjd);
  for (const auto& g : Graniczne)
    if (g.Rok == d.Rok && g.Miesiac == d.Miesiac && g.Dzien == d.Dzien && g.Nasz == nasz &&
        g.Wzorca == wzorca)
      return true;
  return false;
}

std::string Opis(bool slonca, TTypZacmienia typ, double mjd) {
  const auto d = obliczenia::DataZMJD(mjd);
  char b[96];
  std::snprintf(b, sizeof b, "%s %s %04d-%02d-%02d %05.2fh", slonca ? "Słońca" : "Księżyca",
                SlowoTypu(typ), d.Rok, d.Miesiac, d.Dzien, d.Godziny);
  return b;
}

} // namespace

TEST(Zacmienia, ZgodneZeWzorcem1900Do2050) {
  const double od = obliczenia::ObliczMJD(1, 1, 1900, 0.0);
  const double doM = obliczenia::ObliczMJD(1, 1, 2051, 0.0);
  const std::vector<TZacmienie> nasze = Zacmienia(od, doM, true);
  const std::vector<TWzorzec> wzorzec = ZacmieniaWzorca(od, doM);

  std::map<std::string, std::array<int, 2>> liczby; // kind -> ours, reference
  for (const auto& z : nasze)
    ++liczby[std::string(z.Slonca ? "Słońca " : "Księżyca ") + SlowoTypu(z.Typ)][0];
  for (const auto& z : wzorzec)
    ++liczby[std::string(z.Slonca ? "Słońca " : "Księżyca ") + SlowoTypu(z.Typ)][1];
  for (const auto& [rodzaj, n] : liczby)
    std::printf("%-24s nasze %4d  wzorzec %4d\n", rodzaj.c_str(), n[0], n[1]);

  double najgorsza = 0.0, najgorszaWielkosc = 0.0;
  std::string gdzie;
  std::vector<bool> uzyte(nasze.size());
  for (const auto& w : wzorzec) {
    std::size_t j = nasze.size();
    for (std::size_t i = 0; i < nasze.size(); ++i)
      if (nasze[i].Slonca == w.Slonca && std::fabs(nasze[i].Moment - w.Moment) < 0.5)
        j = i;
    if (j == nasze.size()) {
      ADD_FAILURE() << "brak zaćmienia " << Opis(w.Slonca, w.Typ, w.Moment);
      continue;
    }
    uzyte[j] = true;
    const TZacmienie& z = nasze[j];
    if (z.Typ != w.Typ && NaGranicy(w.Moment, z.Typ, w.Typ))
      std::printf("na granicy rodzajów: %s, tu %s\n", Opis(w.Slonca, w.Typ, w.Moment).c_str(),
                  SlowoTypu(z.Typ));
    else
      EXPECT_EQ(SlowoTypu(z.Typ), std::string(SlowoTypu(w.Typ)))
          << Opis(w.Slonca, w.Typ, w.Moment) << " gamma " << z.Gamma;
    const double roznica = std::fabs(z.Moment - w.Moment) * 86400.0;
    EXPECT_LT(roznica, 60.0) << Opis(w.Slonca, w.Typ, w.Moment);
    if (roznica > najgorsza) {
      najgorsza = roznica;
      gdzie = Opis(w.Slonca, w.Typ, w.Moment);
    }
    if (!w.Slonca) {
      EXPECT_NEAR(z.Wielkosc, w.Wielkosc, 0.01) << Opis(w.Slonca, w.Typ, w.Moment);
      najgorszaWielkosc = std::max(najgorszaWielkosc, std::fabs(z.Wielkosc - w.Wielkosc));
    }
  }
  for (std::size_t i = 0; i < nasze.size(); ++i)
    if (!uzyte[i])
      ADD_FAILURE() << "zaćmienie, którego wzorzec nie zna: "
                    << Opis(nasze[i].Slonca, nasze[i].Typ, nasze[i].Moment);
  std::printf("największa różnica chwili: %.1f s (%s); wielkości Księżyca: %.4f\n", najgorsza,
              gdzie.c_str(), najgorszaWielkosc);
}
