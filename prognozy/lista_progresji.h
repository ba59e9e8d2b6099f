#pragma once
// The events of progressions over a span of ages: the exact aspects of the
// progressed planets and of the solar-arc directed points to the natal
// points, and the progressed Moon's sign and house ingresses.
#include "szukanie_powrotow.h"

#include <vector>

namespace prognozy {

enum class TRodzajProgresji { Progresja, Dyrekcja, ZnakKsiezyca, DomKsiezyca };

struct TZdarzenieProgresji {
  TRodzajProgresji Rodzaj = TRodzajProgresji::Progresja;
  // The point numbers as charts use them: 1..10 planets, 13 Ascendant, 15 MC.
  // Aspekt fields as in TZdarzenie; for the Moon's ingresses Zdarzenie.Punkt
  // is the sign or house entered.
  TZdarzenie Zdarzenie;
  double Wiek = 0.0; // years of life at the moment, in tropical years
};

struct TZapytanieProgresji {
  double Urodzenie = 0.0;             // MJD UT
  double DlugNatalne[17] = {};        // natal longitudes [point], degrees
  double DomyNatalne[13] = {};        // natal cusps [1..12], degrees
  bool ZOsiami = true;                // false: birth time unknown, no angles or houses
  double WiekOd = 0.0, WiekDo = 90.0; // years of life
  double Orb = 1.0;                   // degrees, the list's tight orb
};

// The five major aspects (conjunction, sextile, square, trine, opposition).
std::vector<TZdarzenieProgresji> ListaProgresji(const TZapytanieProgresji& z,
                                                const TEfemerydaTranzytow& efemeryda);

// The solar arc of a moment of life (MJD UT): the progressed Sun's advance over
// the natal one, degrees [0, 360).
double LukSloneczny(double urodzenie, double data, const TEfemerydaTranzytow& efemeryda);

} // namespace prognozy
