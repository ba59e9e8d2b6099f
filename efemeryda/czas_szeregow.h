#pragma once
// The series' time argument of a moment in UT: with the true sky, terrestrial
// time (UT + ΔT), as the transit search's ephemeris takes it.
#include "delta_t.h"

namespace efemeryda {

inline double CzasSzeregow(double mjdUT, bool czasDynamiczny) {
  return czasDynamiczny ? mjdUT + obliczenia::DeltaTDni(mjdUT) : mjdUT;
}

} // namespace efemeryda
