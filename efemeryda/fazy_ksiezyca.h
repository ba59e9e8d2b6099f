#pragma once
// The Moon's phases: new moon, first quarter, full moon and last quarter, the
// moments the Moon's apparent longitude stands 0°, 90°, 180° and 270° ahead
// of the Sun's, found by the forecasts' crossing search on the track of that
// difference (it only grows, so every phase is met once per month).
#include <vector>

namespace efemeryda {

struct TFazaKsiezyca {
  double Moment = 0.0; // MJD UT, to a tenth of a second
  int Kat = 0;         // 0 new moon, 90 first quarter, 180 full moon, 270 last quarter
  double Dlug = 0.0;   // the Moon's longitude then, degrees
};

// Every phase in [od, do] (MJD UT), by moment. Quarters too unless
// tylkoNowIPelnia.
std::vector<TFazaKsiezyca> FazyKsiezyca(double od, double doMomentu, bool czasDynamiczny,
                                        bool tylkoNowIPelnia = false);

} // namespace efemeryda
