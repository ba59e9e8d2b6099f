#pragma once
// The angles of a progressed chart by a named method. The chart cast for the
// progressed moment at the birth place turns its meridian about a degree per
// day of that moment, which is a year of life: so the meridian moves by the
// method's arc instead, and the Ascendant and the cusps follow from it at the
// birth latitude in the chart's house system.
#include "data_czas.h"
#include "szukanie_powrotow.h"
#include "rekordy_silnika.h"
#include "wynik.h"

#include <optional>
#include <string_view>

namespace prognozy {

enum class TOsieProgresji {
  LukSloneczny, // the natal MC moved on by the solar arc in longitude
  Naibod,       // the natal RAMC moved on by the Sun's mean rate in right ascension
  Rektascensja, // the natal RAMC moved on by the progressed Sun's motion in right ascension
};

// Naibod's rate: the Sun's mean daily motion in right ascension, 0°59′08.33″,
// taken for every tropical year of life.
inline constexpr double StopnieNaibodaNaRok = (59.0 + 8.33 / 60.0) / 60.0;

// The command line's words: "luk-sloneczny", "naibod", "rektascensja".
std::string_view SlowoOsi(TOsieProgresji metoda);
std::optional<TOsieProgresji> OsieZeSlowa(std::string_view slowo);
// The window's and the header's names: "łuk słoneczny", "Naibod",
// "rektascensja Słońca".
std::string_view NazwaOsi(TOsieProgresji metoda);

// What the angles of every date start from: the natal chart's meridian and
// the frame its houses were computed in.
struct TOsieNatalne {
  double Urodzenie = 0.0;  // MJD UT
  double MC = 0.0;         // natal Midheaven, degrees
  double Nachylenie = 0.0; // obliquity of the houses, degrees
  double Szer = 0.0;       // birth latitude, degrees
  char System = 'P';
};

// The natal chart's meridian and frame from its moment and positions.
TOsieNatalne OsieNatalne(const obliczenia::TMomentUrodz& moment,
                         const obliczenia::TPozycjeCial& pozycje, char system);

// The right ascension of the progressed meridian on the real date `data`
// (MJD UT), degrees [0, 360).
double RamcProgresji(TOsieProgresji metoda, const TOsieNatalne& n, double data,
                     const TEfemerydaTranzytow& efemeryda);

// The progressed Midheaven of the date, degrees [0, 360).
double MCProgresji(TOsieProgresji metoda, const TOsieNatalne& n, double data,
                   const TEfemerydaTranzytow& efemeryda);

// The angles (points 13..16 with their declinations) and the cusps of the
// progressed chart of the date, written into `pozycje`; the later set is the
// date a progressed 54 minutes on, as the bodies' later set is. Fails with
// BrakDomow where the system has no cusps for that meridian (the record is
// then unchanged).
kosmotyp::TStatus UstawOsieProgresji(TOsieProgresji metoda, const TOsieNatalne& n, double data,
                                     const TEfemerydaTranzytow& efemeryda,
                                     obliczenia::TPozycjeCial& pozycje);

// The local sidereal time of the progressed meridian, as a chart shows it.
obliczenia::TCzasZegarowy CzasGwiazdowyZRamc(double ramc);

} // namespace prognozy
