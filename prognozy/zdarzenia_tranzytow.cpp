#include "zdarzenia_tranzytow.h"

#include <algorithm>
#include <cmath>

namespace prognozy {
namespace {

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
  const double orb = a.Orb + z.DodatekOrbu[planeta - 1];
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
      int przejscie = 1;
      for (std::size_t j = 0; j < i; ++j) {
        przejscie += trafienia[j] >= wejscie ? 1 : 0;
      }
      TZdarzenie e;
      e.Rodzaj = TRodzajZdarzenia::Aspekt;
      e.Planeta = planeta;
      e.Punkt = punkt.Punkt;
      e.RodzajAspektu = a.Rodzaj;
      e.Kat = a.Kat;
      e.Moment = t;
      e.Wejscie = wejscie;
      e.Wyjscie = wyjscie;
      e.Przejscie = przejscie;
      e.Wsteczny = p.Ruch(t).Predkosc < 0.0;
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
  for (std::size_t k = 0; k < z.Planety.size(); ++k) {
    const int planeta = z.Planety[k];
    const std::size_t poczatek = wynik.size();
    double zapas = z.Aspekty.empty() ? 0.0 : ZapasOkresu(planeta) * z.SkalaCzasu;
    TPrzebieg p;
    for (;;) {
      p = ZbudujPrzebieg([&efemeryda, planeta](double t) { return efemeryda(planeta, t); },
                         z.Od - zapas, z.Do + zapas, KrokProbek(planeta) * z.SkalaCzasu);
      bool calosc = true;
      for (const TPunktNatalny& punkt : z.Punkty) {
        // A long period of a fast body takes a while per point: a cancel is
        // looked for after each one (the share done stays that of the planets).
        if (postep && !postep(double(k) / z.Planety.size())) {
          return {};
        }
        for (const TAspektTranzytu& a : z.Aspekty) {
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
    if (postep && !postep(double(k + 1) / z.Planety.size())) {
      return {};
    }
  }
  std::stable_sort(wynik.begin(), wynik.end(),
                   [](const TZdarzenie& a, const TZdarzenie& b) { return a.Moment < b.Moment; });
  return wynik;
}

} // namespace prognozy
