#pragma once
// House cusps and the four angles of a birth moment and place, in the
// systems of Placidus ('P'), Koch ('K'), Regiomontanus ('R'), Campanus ('C'),
// Porphyry ('O'), equal houses from the Ascendant ('E') and whole signs ('W').
#include "rekordy_silnika.h"
#include "wynik.h"

#include <array>
#include <optional>

namespace obliczenia {

// Cusps 1..12 and the Midheaven, radians in [0, 2pi); cusp 1 is the Ascendant.
// At every latitude the Ascendant is the rising point of the ecliptic (its
// crossing of the eastern horizon), the Midheaven the culminating one, and the
// cusps follow the zodiac from cusp 1: 2 and 3 between the Ascendant and the
// IC, 11 and 12 between the MC and the Ascendant. Where the MC stays below the
// horizon (beyond the polar circles) the circles of Regiomontanus and Campanus
// then swap numbers 2, 3 with 12, 11.
struct TWierzcholkiDomow {
  std::array<double, 13> Dom{}; // index 0 unused
  double MC = 0.0;
  double Asc = 0.0; // cusp 1 in every system but whole signs
};

// The cusps for a given right ascension of the meridian, obliquity and latitude
// (all radians), or nothing when the system has no cusps there: Koch beyond
// the polar circles, Placidus where a cusp's semi-arc does not exist.
std::optional<TWierzcholkiDomow> WierzcholkiDomow(double ramc, double eps, double szer,
                                                  char system);

// Obliquity of the house routine, degrees, from centuries since 1900 January 0.5.
double NachylenieDomow(double t1900);

// The obliquity, degrees, the houses and angles of this moment stand on: the
// routine's mean one, or the true one of the true sky (moment.CzasDynamiczny).
double NachylenieOsiMomentu(const TMomentUrodz& moment);

// Fills Domy and DomyPozniej (degrees) and DlugEkl / DlugEklPozniej of points
// 13..16 (radians). With moment.CzasDynamiczny (the true sky) from the apparent
// sidereal time and the true obliquity, on the true equinox of date; without
// it from the routine's mean sidereal time and obliquity counted from 1900.
// The second set is for a time argument 33 minutes later
// with the same UT hours in the sidereal time (a meridian about 0.02° east). Fails with
// BrakDomow where the system has no cusps (beyond the polar circles; the
// message names the latitude and the limit) and with BledneDane (field
// "System") for an unknown letter. On failure the record is not changed.
// TylkoOsie: of the second set only the angles are needed (a natal chart
// shows the angles' motion, no later cusp). Where the system's cusps cannot
// fail (Placidus with |tan(obliquity) tan(latitude)| < 1) the second set then
// holds the angles alone, cusps 2, 3, 5, 6, 8, 9, 11 and 12 being 0; the
// angles, the first set and every failure are those of Wszystkie.
enum class TDomyPozniej { Wszystkie, TylkoOsie };
kosmotyp::TStatus ObliczDomy(const TMomentUrodz& moment, TPozycjeCial& pozycje, char system = 'P',
                             TDomyPozniej pozniej = TDomyPozniej::Wszystkie);

} // namespace obliczenia
