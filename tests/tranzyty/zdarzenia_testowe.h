#pragma once
// A small calendar of events shared by the calendar's tests: Saturn's three
// passes over the Sun (one stay in the orb), a later square of Mars to the
// MC, a quincunx, a sign and a house ingress, a station.
#include "czas.h"
#include "zdarzenia_tranzytow.h"

#include <vector>

namespace tranzyty::testy {

using prognozy::TRodzajZdarzenia;
using prognozy::TZdarzenie;

inline double Mjd(int rok, int miesiac, int dzien, int godzina = 0) {
  return obliczenia::ObliczMJD(dzien, miesiac, rok, godzina);
}

inline TZdarzenie Aspekt(int planeta, int punkt, int rodzaj, double moment, double wejscie,
                         int przejscie, int zPrzejsc, bool wsteczny = false) {
  TZdarzenie e;
  e.Planeta = planeta;
  e.Punkt = punkt;
  e.RodzajAspektu = rodzaj;
  e.Moment = moment;
  e.Wejscie = wejscie;
  e.Wyjscie = Mjd(2028, 2, 1);
  e.Przejscie = przejscie;
  e.LiczbaPrzejsc = zPrzejsc;
  e.Wsteczny = wsteczny;
  return e;
}

inline TZdarzenie Inne(TRodzajZdarzenia rodzaj, int planeta, int punkt, double moment) {
  TZdarzenie e;
  e.Rodzaj = rodzaj;
  e.Planeta = planeta;
  e.Punkt = punkt;
  e.Moment = e.Wejscie = e.Wyjscie = moment;
  return e;
}

// Saturn's three passes over the Sun (one stay), a later single square to the
// MC, a minor aspect, a sign and a house ingress, a station.
inline std::vector<TZdarzenie> Zdarzenia() {
  const double wejscie = Mjd(2027, 2, 1);
  return {
      Aspekt(7, 1, 0, Mjd(2027, 3, 1, 22), wejscie, 1, 3),
      Inne(TRodzajZdarzenia::Znak, 6, 5, Mjd(2027, 4, 10, 6)),
      Aspekt(7, 1, 0, Mjd(2027, 7, 1, 12), wejscie, 2, 3, true),
      Inne(TRodzajZdarzenia::Postoj, 7, 0, Mjd(2027, 8, 1)),
      Aspekt(7, 1, 0, Mjd(2027, 11, 2, 12), wejscie, 3, 3),
      Aspekt(5, 15, 9, Mjd(2027, 11, 3), Mjd(2027, 11, 1), 1, 1),
      Aspekt(4, 3, 14, Mjd(2027, 11, 4), Mjd(2027, 11, 3), 1, 1),
      Inne(TRodzajZdarzenia::Dom, 10, 4, Mjd(2027, 12, 1)),
  };
}

} // namespace tranzyty::testy
