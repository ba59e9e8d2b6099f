#pragma once
// The track of one moving body over a span of time: its longitude sampled
// densely enough that no station falls between two samples unseen, unwrapped
// into one continuous function, split at its stations into pieces on which it
// only grows or only falls. On such a piece every longitude is passed at most
// once per turn, so crossings are found by bracketing, never by luck of the step.
#include <functional>
#include <vector>

namespace prognozy {

// Longitude in degrees [0, 360) and its rate in degrees per day.
struct TStanRuchu {
  double Dlug = 0.0;
  double Predkosc = 0.0;
};

// The body's apparent motion at a Modified Julian Day in universal time.
using TRuchCiala = std::function<TStanRuchu(double mjd)>;

struct TProbka {
  double Moment = 0.0;
  double Dlug = 0.0; // unwrapped: continuous, may leave [0, 360)
  double Predkosc = 0.0;
};

struct TPostoj {
  double Moment = 0.0;
  bool WTyl = false; // the body turns retrograde here (else it turns direct)
};

struct TPrzebieg {
  TRuchCiala Ruch;
  std::vector<TProbka> Probki;
  std::vector<TPostoj> Postoje;
};

// One second of time in days: the precision every moment is refined to.
inline constexpr double Sekunda = 1.0 / 86400.0;

// Samples od..do at most krok days apart (the last sample at do) and finds the
// stations to within a tenth of a second. krok must be shorter than the
// shortest stretch of either direct or retrograde motion of the body.
TPrzebieg ZbudujPrzebieg(TRuchCiala ruch, double od, double doMomentu, double krok);

// Every moment in [od, do] at which the body's longitude equals cel (mod 360),
// ascending, to within a tenth of a second. A crossing at a station (touching
// without passing) is reported once.
std::vector<double> Przejscia(const TPrzebieg& przebieg, double cel, double od, double doMomentu);

// Longitude difference a - b folded into (-180, 180].
double RoznicaKatow(double a, double b);

} // namespace prognozy
