#pragma once
// Transit events of a period: the exact aspects of the moving planets to the
// points of a natal chart (every pass of a retrograde loop, numbered within
// the loop, with the moments the orb is entered and left), their sign and
// house ingresses and stations.
#include "przebieg_ciala.h"

#include <array>
#include <functional>
#include <vector>

namespace prognozy {

enum class TRodzajZdarzenia { Aspekt, Znak, Dom, Postoj };

struct TZdarzenie {
  TRodzajZdarzenia Rodzaj = TRodzajZdarzenia::Aspekt;
  int Planeta = 0; // the transiting body, point number 1..10
  // Aspekt: the natal point; Znak: the sign entered 1..12; Dom: the house
  // entered 1..12; Postoj: 0.
  int Punkt = 0;
  int RodzajAspektu = -1; // Aspekt: the kind 0..15 of the aspect table
  double Kat = 0.0;       // Aspekt: the aspect's angle in degrees
  double Moment = 0.0;    // MJD, universal time
  double Wejscie = 0.0;   // Aspekt: the orb is entered (MJD UT); else Moment
  double Wyjscie = 0.0;   // Aspekt: the orb is left; else Moment
  // Aspekt: the pass 1, 2, 3 of a retrograde loop over the exact aspect (each
  // pass with its own stay in the orb unless the loop lies within the orb),
  // and how many passes the loop makes, those beyond the period included.
  int Przejscie = 1;
  int LiczbaPrzejsc = 1;
  bool Wsteczny = false; // the body is retrograde at Moment (Postoj: it turns retrograde)
  friend bool operator==(const TZdarzenie&, const TZdarzenie&) = default;
};

struct TPunktNatalny {
  int Punkt = 0;
  double Dlug = 0.0;    // degrees
  double Dodatek = 0.0; // the orb added to this natal point, degrees
};

struct TAspektTranzytu {
  int Rodzaj = 0;   // kind 0..15
  double Kat = 0.0; // degrees
  double Orb = 0.0; // degrees
};

struct TZapytanieTranzytow {
  double Od = 0.0, Do = 0.0; // MJD UT, both ends included
  std::vector<int> Planety;  // point numbers 1..10
  std::vector<TPunktNatalny> Punkty;
  std::vector<TAspektTranzytu> Aspekty;
  // Added orb of a transiting planet, [point - 1]; a pair takes the larger of
  // the planet's and the natal point's addition, as the chart's cross grid does.
  std::array<double, 16> DodatekOrbu{};
  std::vector<double> Domy; // the natal cusps 1..12 in degrees, or empty
  bool Znaki = true;
  bool Postoje = true;
  // Days of the period per day of the bodies' motion: 1 for transits, a
  // tropical year for progressions (a day after birth for each year of life).
  double SkalaCzasu = 1.0;
};

// The motion of a transiting planet (point number) at an MJD in UT.
using TEfemerydaTranzytow = std::function<TStanRuchu(int planeta, double mjd)>;

// Called with the share done so far (0..1, never decreasing) before each
// natal point and aspect kind of each planet and after each planet, the
// planets weighed by the work they take (KosztPlanety); false stops the search.
using TPostep = std::function<bool(double)>;

// The events sorted by moment; empty when the progress callback stopped it.
std::vector<TZdarzenie> SzukajZdarzen(const TZapytanieTranzytow& zapytanie,
                                      const TEfemerydaTranzytow& efemeryda,
                                      const TPostep& postep = {});

// Receives the events one at a time; false stops the search.
using TOdbiorcaZdarzen = std::function<bool(const TZdarzenie&)>;

// The same events in the same order handed over as they are found: each
// target (a planet's aspect to a natal point, a boundary it may cross, its
// stations) is searched a stretch of time at a time and the targets are
// merged by moment, so a century holds no more in memory than a year. The
// progress goes to 0.1 while the tracks are made, then with the moment
// reached. False when the progress callback or the receiver stopped it.
bool PrzegladajZdarzenia(const TZapytanieTranzytow& zapytanie, const TEfemerydaTranzytow& efemeryda,
                         const TOdbiorcaZdarzen& odbiorca, const TPostep& postep = {});

// Sampling step (days) short enough to see every station of the body, and the
// first margin around the period searched for the stays in an orb (doubled
// while a stay reaches past it).
double KrokProbek(int planeta);
double ZapasOkresu(int planeta);
// The relative work of searching one planet's events over a period.
double KosztPlanety(int planeta);

} // namespace prognozy
