#pragma once
// The void-of-course Moon.
//
// The rule: the Moon is void of course from the moment of its last exact
// major aspect (conjunction, sextile, square, trine, opposition) to the Sun,
// Mercury … Pluto before it leaves a sign, until it enters the next sign.
// - The aspects are the exact ones, with no orb, of the Moon's apparent
//   geocentric longitude to the body's; the nodes, Lilith and the angles do
//   not count.
// - An aspect within a second of the ingress (the searches' precision) is
//   made at the sign's very end: the Moon is not void before that ingress.
// - A sign crossed with no aspect at all lengthens the period: it runs from
//   the last aspect in the sign before, through the sign without one, to the
//   ingress after it: one period over two (or more) signs.
#include <vector>

namespace efemeryda {

// An exact aspect of the Moon; Kat 0, 60, 90, 120 or 180.
struct TAspektKsiezyca {
  double Moment = 0.0; // MJD UT
  int Planeta = 1;     // point 1, 3..10
  int Kat = 0;
};

struct TPustyBieg {
  double Od = 0.0, Do = 0.0; // MJD UT: the last aspect and the ingress
  int Planeta = 1;           // the body of the last aspect
  int Kat = 0;               // and the aspect
};

// The rule on given moments: the aspects and the Moon's ingresses both by
// moment. An ingress before the first aspect opens no period (its start is
// unknown).
std::vector<TPustyBieg> OkresyPustegoBiegu(const std::vector<TAspektKsiezyca>& aspekty,
                                           const std::vector<double>& wejscia);

// Every exact major aspect of the Moon to the Sun, Mercury … Pluto in
// [od, do] (MJD UT), by moment, found by the crossing search on the track of
// the Moon's distance ahead of each body.
std::vector<TAspektKsiezyca> AspektyKsiezyca(double od, double doMomentu, bool czasDynamiczny);

// The periods that begin in [od, do), by moment; the Moon's ingresses from
// the transit search, as the sky's events list them.
std::vector<TPustyBieg> PustyBiegKsiezyca(double od, double doMomentu, bool czasDynamiczny);

} // namespace efemeryda
