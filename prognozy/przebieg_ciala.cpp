#include "przebieg_ciala.h"

#include <algorithm>
#include <cmath>

namespace prognozy {
namespace {

constexpr double Dokladnosc = 0.1 * Sekunda;
// Two crossings this close around a station differ from exact by far less
// than any series' error: the body touches the longitude and turns.
constexpr double ZetkniecieWPostoju = 60.0 * Sekunda;

// A moment where f changes sign inside [a, b] (fa, fb of opposite signs or
// zero), by Newton steps on the given slope kept inside the bracket.
template <class F> double Pierwiastek(F f, double a, double b, double fa) {
  double t = 0.5 * (a + b);
  for (int i = 0; i < 100 && b - a > Dokladnosc; ++i) {
    const auto [wartosc, nachylenie] = f(t);
    if (wartosc == 0.0) {
      return t;
    }
    if ((wartosc < 0.0) == (fa < 0.0)) {
      a = t;
      fa = wartosc;
    } else {
      b = t;
    }
    double nastepny = nachylenie != 0.0 ? t - wartosc / nachylenie : a - 1.0;
    if (!(nastepny > a && nastepny < b)) {
      nastepny = 0.5 * (a + b);
    } else if (std::fabs(nastepny - t) < 0.01 * Dokladnosc) {
      return nastepny;
    }
    t = nastepny;
  }
  return 0.5 * (a + b);
}

// One stretch between two samples or a sample and a station, on which the
// longitude only grows or only falls.
struct TOdcinek {
  double Od, Do;
  double DlugOd, DlugDo;
};

std::vector<TOdcinek> Odcinki(const TPrzebieg& p) {
  std::vector<TOdcinek> odcinki;
  odcinki.reserve(p.Probki.size() + p.Postoje.size());
  std::size_t s = 0;
  for (std::size_t i = 1; i < p.Probki.size(); ++i) {
    const TProbka& a = p.Probki[i - 1];
    const TProbka& b = p.Probki[i];
    if (s < p.Postoje.size() && p.Postoje[s].Moment > a.Moment && p.Postoje[s].Moment < b.Moment) {
      const double m = p.Postoje[s].Moment;
      const double l = a.Dlug + RoznicaKatow(p.Ruch(m).Dlug, a.Dlug);
      odcinki.push_back({a.Moment, m, a.Dlug, l});
      odcinki.push_back({m, b.Moment, l, b.Dlug});
      ++s;
    } else {
      odcinki.push_back({a.Moment, b.Moment, a.Dlug, b.Dlug});
    }
  }
  return odcinki;
}

} // namespace

double RoznicaKatow(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d <= -180.0) {
    d += 360.0;
  } else if (d > 180.0) {
    d -= 360.0;
  }
  return d;
}

TPrzebieg ZbudujPrzebieg(TRuchCiala ruch, double od, double doMomentu, double krok) {
  TPrzebieg p;
  p.Ruch = std::move(ruch);
  const int n = std::max(1, static_cast<int>(std::ceil((doMomentu - od) / krok)));
  p.Probki.reserve(n + 1);
  for (int i = 0; i <= n; ++i) {
    const double t = i == n ? doMomentu : od + (doMomentu - od) * i / n;
    const TStanRuchu s = p.Ruch(t);
    const double dlug = p.Probki.empty()
                            ? s.Dlug
                            : p.Probki.back().Dlug + RoznicaKatow(s.Dlug, p.Probki.back().Dlug);
    p.Probki.push_back({t, dlug, s.Predkosc});
  }
  for (std::size_t i = 1; i < p.Probki.size(); ++i) {
    const TProbka& a = p.Probki[i - 1];
    const TProbka& b = p.Probki[i];
    if ((a.Predkosc > 0.0) == (b.Predkosc > 0.0)) {
      continue;
    }
    // The rate changes sign: a station, found on the rate itself. Its slope is
    // taken from the difference of the rate at the bracket's ends.
    const double nachylenie = (b.Predkosc - a.Predkosc) / (b.Moment - a.Moment);
    const double m = Pierwiastek(
        [&](double t) {
          return std::pair{p.Ruch(t).Predkosc, nachylenie};
        },
        a.Moment, b.Moment, a.Predkosc);
    p.Postoje.push_back({m, a.Predkosc > 0.0});
  }
  return p;
}

std::vector<double> Przejscia(const TPrzebieg& p, double cel, double od, double doMomentu) {
  std::vector<double> momenty;
  for (const TOdcinek& o : Odcinki(p)) {
    if (o.Do < od || o.Od > doMomentu) {
      continue;
    }
    const double dolna = std::min(o.DlugOd, o.DlugDo);
    const double gorna = std::max(o.DlugOd, o.DlugDo);
    for (double c = cel + 360.0 * std::ceil((dolna - cel) / 360.0); c <= gorna; c += 360.0) {
      double m;
      if (o.DlugOd == c) {
        m = o.Od;
      } else if (o.DlugDo == c) {
        m = o.Do;
      } else {
        m = Pierwiastek(
            [&](double t) {
              const TStanRuchu s = p.Ruch(t);
              return std::pair{o.DlugOd + RoznicaKatow(s.Dlug, o.DlugOd) - c, s.Predkosc};
            },
            o.Od, o.Do, o.DlugOd - c);
      }
      if (m >= od && m <= doMomentu) {
        momenty.push_back(m);
      }
    }
  }
  std::sort(momenty.begin(), momenty.end());
  // A crossing on the seam of two stretches is found from both sides; a
  // longitude the body only touches at its station is found as two crossings
  // a moment apart, with the station between them: one event, at the station.
  std::vector<double> wynik;
  for (double m : momenty) {
    if (!wynik.empty() && m - wynik.back() < Dokladnosc) {
      continue;
    }
    if (!wynik.empty() && m - wynik.back() < ZetkniecieWPostoju) {
      const auto s = std::find_if(p.Postoje.begin(), p.Postoje.end(), [&](const TPostoj& x) {
        return x.Moment >= wynik.back() && x.Moment <= m;
      });
      if (s != p.Postoje.end()) {
        wynik.back() = s->Moment;
        continue;
      }
    }
    wynik.push_back(m);
  }
  return wynik;
}

} // namespace prognozy
