#include "zdarzenia_tranzytow.h"

#include <algorithm>
#include <cmath>

namespace prognozy {
namespace {

// The cost of the crossings of a degree a day against that of one sample a
// day (measured: twenty years, 13 points, the five major kinds; the Moon takes
// about half the time of all the others together).
constexpr double WagaPrzejscia = 0.6;

// Forty years: no stay in an orb of at most 15° lasts longer.
constexpr double NajdluzszyZapas = 40.0 * 365.25;

double Zakres360(double x) {
  x = std::fmod(x, 360.0);
  return x < 0.0 ? x + 360.0 : x;
}

// Exact passes of one target with the stay in the orb around each; false
// when a stay reaches past the track, which must then be longer.
bool DodajAspekty(const TPrzebieg& p, const TZapytanieTranzytow& z, int planeta,
                  const TPunktNatalny& punkt, const TAspektTranzytu& a,
                  std::vector<TZdarzenie>& wynik) {
  const double orb = a.Orb + std::max(z.DodatekOrbu[planeta - 1], punkt.Dodatek);
  if (orb <= 0.0)
    return true; // a kind without an orb is not looked for
  const double od = p.Probki.front().Moment, doM = p.Probki.back().Moment;
  const bool jedenCel = a.Kat == 0.0 || a.Kat == 180.0;
  for (double znak : {1.0, -1.0}) {
    if (znak < 0.0 && jedenCel) {
      break;
    }
    const double cel = Zakres360(punkt.Dlug + znak * a.Kat);
    const std::vector<double> trafienia = Przejscia(p, cel, od, doM);
    if (trafienia.empty()) {
      continue;
    }
    // The passes of one loop: consecutive passes over the target with the
    // body turning between them, each going the other way than the one
    // before (forwards, backwards, forwards); a pass the same way as the one
    // before comes after a whole turn and starts a new loop.
    const std::size_t n = trafienia.size();
    std::vector<bool> wstecz(n);
    std::vector<int> numer(n, 1), liczba(n, 1);
    for (std::size_t i = 0; i < n; ++i) {
      wstecz[i] = p.Ruch(trafienia[i]).Predkosc < 0.0;
      if (i > 0 && wstecz[i] != wstecz[i - 1])
        numer[i] = numer[i - 1] + 1;
    }
    for (std::size_t i = n; i-- > 0;)
      liczba[i] = i + 1 < n && numer[i + 1] > numer[i] ? liczba[i + 1] : numer[i];
    bool wTrakcie = false;
    std::vector<double> granice = Przejscia(p, Zakres360(cel - orb), od, doM);
    const std::vector<double> drugie = Przejscia(p, Zakres360(cel + orb), od, doM);
    granice.insert(granice.end(), drugie.begin(), drugie.end());
    std::sort(granice.begin(), granice.end());
    for (std::size_t i = 0; i < trafienia.size(); ++i) {
      const double t = trafienia[i];
      if (t < z.Od || t > z.Do) {
        continue;
      }
      auto po = std::upper_bound(granice.begin(), granice.end(), t);
      wTrakcie = wTrakcie || po == granice.begin() || po == granice.end();
      const double wejscie = po == granice.begin() ? od : *(po - 1);
      const double wyjscie = po == granice.end() ? doM : *po;
      TZdarzenie e;
      e.Rodzaj = TRodzajZdarzenia::Aspekt;
      e.Planeta = planeta;
      e.Punkt = punkt.Punkt;
      e.RodzajAspektu = a.Rodzaj;
      e.Kat = a.Kat;
      e.Moment = t;
      e.Wejscie = wejscie;
      e.Wyjscie = wyjscie;
      e.Przejscie = numer[i];
      e.LiczbaPrzejsc = liczba[i];
      e.Wsteczny = wstecz[i];
      wynik.push_back(e);
    }
    if (wTrakcie) {
      return false;
    }
  }
  return true;
}

// Ingresses over a set of boundaries: boundary i (0-based) entered forwards
// starts area i + 1, entered backwards starts area i (numbered 1..n).
void DodajWejscia(const TPrzebieg& p, const TZapytanieTranzytow& z, int planeta,
                  const std::vector<double>& granice, TRodzajZdarzenia rodzaj,
                  std::vector<TZdarzenie>& wynik) {
  const int n = static_cast<int>(granice.size());
  for (int i = 0; i < n; ++i) {
    for (double t : Przejscia(p, granice[i], z.Od, z.Do)) {
      const double v = p.Ruch(t).Predkosc;
      TZdarzenie e;
      e.Rodzaj = rodzaj;
      e.Planeta = planeta;
      e.Wsteczny = v < 0.0;
      e.Punkt = e.Wsteczny ? (i == 0 ? n : i) : i + 1;
      e.Moment = e.Wejscie = e.Wyjscie = t;
      if (v == 0.0) {
        continue; // touched at a station, not crossed
      }
      wynik.push_back(e);
    }
  }
}

} // namespace

double KrokProbek(int planeta) {
  // Mercury's shortest retrograde stretch lasts about three weeks; the Moon
  // never stands still but moves up to 15° a day.
  return planeta == 2 ? 0.5 : planeta == 1 || planeta == 3 || planeta == 4 ? 1.0 : 2.0;
}

double KosztPlanety(int planeta) {
  // Mean motion in degrees a day: the crossings to refine grow with it.
  static constexpr double ruch[11] = {0,     1.0,   13.2,  1.4,   1.2,  0.52,
                                      0.083, 0.034, 0.012, 0.006, 0.004};
  const double r = planeta >= 1 && planeta <= 10 ? ruch[planeta] : 1.0;
  return 1.0 / KrokProbek(planeta) + WagaPrzejscia * r;
}

double ZapasOkresu(int planeta) {
  // Enough for the usual orbs; a longer stay (a wide orb of a slow planet)
  // makes the search double it.
  switch (planeta) {
  case 2:
    return 3.0;
  case 1:
    return 20.0;
  case 3:
  case 4:
    return 60.0;
  case 5:
    return 120.0;
  case 6:
    return 200.0;
  case 7:
    return 300.0;
  default:
    return 400.0;
  }
}

std::vector<TZdarzenie> SzukajZdarzen(const TZapytanieTranzytow& z,
                                      const TEfemerydaTranzytow& efemeryda, const TPostep& postep) {
  std::vector<TZdarzenie> wynik;
  std::vector<double> znaki;
  for (int i = 0; i < 12; ++i) {
    znaki.push_back(30.0 * i);
  }
  // The share done, never going back when a planet's stays are searched again.
  double koszt = 0.0, zrobione = 0.0, zgloszone = 0.0;
  for (int planeta : z.Planety)
    koszt += KosztPlanety(planeta);
  const auto zglos = [&](double udzial) {
    zgloszone = std::max(zgloszone, std::min(udzial, 1.0));
    return !postep || postep(zgloszone);
  };
  const double krokow = double(std::max<std::size_t>(1, z.Punkty.size() * z.Aspekty.size()));
  for (std::size_t k = 0; k < z.Planety.size(); ++k) {
    const int planeta = z.Planety[k];
    const double udzialPlanety = KosztPlanety(planeta) / koszt;
    const std::size_t poczatek = wynik.size();
    double zapas = z.Aspekty.empty() ? 0.0 : ZapasOkresu(planeta) * z.SkalaCzasu;
    TPrzebieg p;
    for (;;) {
      p = ZbudujPrzebieg([&efemeryda, planeta](double t) { return efemeryda(planeta, t); },
                         z.Od - zapas, z.Do + zapas, KrokProbek(planeta) * z.SkalaCzasu);
      bool calosc = true;
      double krok = 0.0;
      for (const TPunktNatalny& punkt : z.Punkty) {
        for (const TAspektTranzytu& a : z.Aspekty) {
          // A century of a fast body takes a while per aspect: the progress
          // moves, and a cancel is looked for, after each one.
          if (!zglos(zrobione + udzialPlanety * krok++ / krokow)) {
            return {};
          }
          calosc = DodajAspekty(p, z, planeta, punkt, a, wynik) && calosc;
        }
      }
      if (calosc || zapas > NajdluzszyZapas * z.SkalaCzasu) {
        break;
      }
      wynik.resize(poczatek);
      zapas *= 2.0;
    }
    if (z.Znaki) {
      DodajWejscia(p, z, planeta, znaki, TRodzajZdarzenia::Znak, wynik);
    }
    if (z.Domy.size() == 12) {
      DodajWejscia(p, z, planeta, z.Domy, TRodzajZdarzenia::Dom, wynik);
    }
    if (z.Postoje) {
      for (const TPostoj& s : p.Postoje) {
        if (s.Moment >= z.Od && s.Moment <= z.Do) {
          TZdarzenie e;
          e.Rodzaj = TRodzajZdarzenia::Postoj;
          e.Planeta = planeta;
          e.Moment = e.Wejscie = e.Wyjscie = s.Moment;
          e.Wsteczny = s.WTyl;
          wynik.push_back(e);
        }
      }
    }
    zrobione += udzialPlanety;
    if (!zglos(k + 1 == z.Planety.size() ? 1.0 : zrobione)) {
      return {};
    }
  }
  std::stable_sort(wynik.begin(), wynik.end(),
                   [](const TZdarzenie& a, const TZdarzenie& b) { return a.Moment < b.Moment; });
  return wynik;
}

} // namespace prognozy
