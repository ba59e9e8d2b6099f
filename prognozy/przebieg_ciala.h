#pragma once
// The track of one moving body over a span of time: its longitude sampled
// densely enough that no station falls between two samples unseen, unwrapped
// into one continuous function, split at its stations into pieces on which it
// only grows or only falls. On such a piece every longitude is passed at most
// once per turn, so crossings are found by bracketing, never by luck of the step.
#include <cstddef>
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

// One stretch between two samples or a sample and a station, on which the
// longitude only grows or only falls.
struct TOdcinek {
  double Od, Do;
  double DlugOd, DlugDo;
};

struct TPrzebieg {
  TRuchCiala Ruch;
  std::vector<TProbka> Probki;
  std::vector<TPostoj> Postoje;
  // The stretches in time order, made once with the track, and where each run
  // of stretches going one way begins: within a run the longitude is
  // monotone, so the stretches that hold a longitude are found by bisection.
  std::vector<TOdcinek> Odcinki;
  std::vector<std::size_t> Biegi;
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

// The same crossings one at a time, a few stretches of the track searched
// whenever the ones found so far are used up: a long search holds only the
// crossings near the moment it has reached. Started at stretch odOdcinka
// (OdcinekMomentu) it gives the crossings from there on, but the first one may
// stand for a crossing just before (a touch at a station split by the start).
class TStrumienPrzejsc {
public:
  TStrumienPrzejsc(const TPrzebieg& przebieg, double cel, double od, double doMomentu,
                   std::size_t odOdcinka = 0);
  // The next crossing into m; false when there are no more.
  bool Nastepne(double& m);

private:
  void Przeszukaj();
  void Dodaj(double m);

  const TPrzebieg* Przebieg_;
  double Cel_, Od_, Do_;
  std::size_t Odcinek_, Koniec_; // the next stretch to search, one past the last
  std::size_t NaRaz_;            // stretches the next search takes
  std::vector<double> Surowe_;   // crossings of the stretches just searched
  std::vector<std::size_t> Kandydaci_;
  std::vector<double> Gotowe_; // settled crossings, from Pierwsza_ on
  std::size_t Pierwsza_ = 0;
  double Ostatnia_ = 0.0; // the latest crossing: a touch may still move it
  bool JestOstatnia_ = false;
};

// The first stretch that ends at or after mjd (Odcinki.size() when none).
std::size_t OdcinekMomentu(const TPrzebieg& przebieg, double mjd);

// Longitude difference a - b folded into (-180, 180].
double RoznicaKatow(double a, double b);

} // namespace prognozy
