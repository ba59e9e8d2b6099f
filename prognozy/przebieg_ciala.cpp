#include "przebieg_ciala.h"

#include <algorithm>
#include <cmath>

namespace prognozy {
namespace {

constexpr double Dokladnosc = 0.1 * Sekunda;

// std::fmod(x, 360): a search takes it millions of times, and the library's
// general loop costs more than the rest of a step. Below 2^44 the quotient's
// multiple of 360 is an integer, the difference exact, and a quotient one off
// by rounding is put right by adding or taking 360, exact as the remainder is
// representable.
double Reszta360(double x) {
  if (!(std::fabs(x) < 0x1p44))
    return std::fmod(x, 360.0);
  double r = x - 360.0 * std::trunc(x / 360.0);
  if (r == 0.0)
    return std::copysign(0.0, x);
  if (x >= 0.0) {
    if (r < 0.0)
      r += 360.0;
    else if (r >= 360.0)
      r -= 360.0;
  } else {
    if (r > 0.0)
      r -= 360.0;
    else if (r <= -360.0)
      r += 360.0;
  }
  return r;
}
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

// Stretches searched at once by a stream of crossings: few at first (a search
// may want only the first crossing), then enough that the bisections pay for
// themselves, and never so many that a century of the Moon's crossings of one
// longitude is held at once.
constexpr std::size_t PierwszychOdcinkow = 16, NajwiecejOdcinkow = 512;
// A stretch is searched for a longitude within this much of its ends as well:
// each stretch decides by its own reckoning (rounded) whether it holds the
// longitude, and one that ends on it may decide either way.
constexpr double TolerancjaSzwu = 1e-6;

void ZbudujOdcinki(TPrzebieg& p) {
  p.Odcinki.reserve(p.Probki.size() + p.Postoje.size());
  std::size_t s = 0;
  for (std::size_t i = 1; i < p.Probki.size(); ++i) {
    const TProbka& a = p.Probki[i - 1];
    const TProbka& b = p.Probki[i];
    if (s < p.Postoje.size() && p.Postoje[s].Moment > a.Moment && p.Postoje[s].Moment < b.Moment) {
      const double m = p.Postoje[s].Moment;
      const double l = a.Dlug + RoznicaKatow(p.Ruch(m).Dlug, a.Dlug);
      p.Odcinki.push_back({a.Moment, m, a.Dlug, l});
      p.Odcinki.push_back({m, b.Moment, l, b.Dlug});
      ++s;
    } else {
      p.Odcinki.push_back({a.Moment, b.Moment, a.Dlug, b.Dlug});
    }
  }
  // A run goes one way; a stretch that does not move at all joins any run.
  int kierunek = 0;
  for (std::size_t i = 0; i < p.Odcinki.size(); ++i) {
    const TOdcinek& o = p.Odcinki[i];
    const int k = o.DlugDo > o.DlugOd ? 1 : o.DlugDo < o.DlugOd ? -1 : 0;
    if (i == 0 || (k != 0 && kierunek != 0 && k != kierunek))
      p.Biegi.push_back(i);
    if (i == 0 || (k != 0 && k != kierunek))
      kierunek = k;
  }
}

} // namespace

double RoznicaKatow(double a, double b) {
  double d = Reszta360(a - b);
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
  ZbudujOdcinki(p);
  return p;
}

std::size_t OdcinekMomentu(const TPrzebieg& p, double mjd) {
  return std::partition_point(p.Odcinki.begin(), p.Odcinki.end(),
                              [&](const TOdcinek& o) { return o.Do < mjd; }) -
         p.Odcinki.begin();
}

TStrumienPrzejsc::TStrumienPrzejsc(const TPrzebieg& p, double cel, double od, double doMomentu,
                                   std::size_t odOdcinka)
    : Przebieg_(&p), Cel_(cel), Od_(od), Do_(doMomentu), NaRaz_(PierwszychOdcinkow) {
  Odcinek_ = std::max(odOdcinka, OdcinekMomentu(p, od));
  Koniec_ = std::partition_point(p.Odcinki.begin(), p.Odcinki.end(),
                                 [&](const TOdcinek& o) { return o.Od <= doMomentu; }) -
            p.Odcinki.begin();
}

bool TStrumienPrzejsc::Nastepne(double& m) {
  while (Pierwsza_ == Gotowe_.size() && (Odcinek_ < Koniec_ || JestOstatnia_)) {
    Gotowe_.clear();
    Pierwsza_ = 0;
    if (Odcinek_ < Koniec_) {
      Przeszukaj();
    }
    if (Odcinek_ >= Koniec_ && JestOstatnia_) {
      Gotowe_.push_back(Ostatnia_);
      JestOstatnia_ = false;
    }
  }
  if (Pierwsza_ == Gotowe_.size()) {
    return false;
  }
  m = Gotowe_[Pierwsza_++];
  return true;
}

// A crossing joins the ones before it as the whole track's search would have
// it: a crossing on the seam of two stretches is found from both sides; a
// longitude the body only touches at its station is found as two crossings a
// moment apart, with the station between them: one event, at the station.
void TStrumienPrzejsc::Dodaj(double m) {
  if (JestOstatnia_ && m - Ostatnia_ < Dokladnosc) {
    return;
  }
  if (JestOstatnia_ && m - Ostatnia_ < ZetkniecieWPostoju) {
    const auto& postoje = Przebieg_->Postoje;
    const auto s = std::partition_point(postoje.begin(), postoje.end(),
                                        [&](const TPostoj& x) { return x.Moment < Ostatnia_; });
    if (s != postoje.end() && s->Moment <= m) {
      Ostatnia_ = s->Moment;
      return;
    }
  }
  if (JestOstatnia_) {
    Gotowe_.push_back(Ostatnia_);
  }
  Ostatnia_ = m;
  JestOstatnia_ = true;
}

void TStrumienPrzejsc::Przeszukaj() {
  const TPrzebieg& p = *Przebieg_;
  const std::vector<TOdcinek>& o = p.Odcinki;
  const std::size_t od = Odcinek_, doO = std::min(Koniec_, Odcinek_ + NaRaz_);
  Odcinek_ = doO;
  NaRaz_ = std::min(2 * NaRaz_, NajwiecejOdcinkow);
  // The stretches of each run that hold the longitude cel + 360° k, with a
  // neighbour on either side for a longitude within rounding of a seam.
  Kandydaci_.clear();
  std::size_t b = std::upper_bound(p.Biegi.begin(), p.Biegi.end(), od) - p.Biegi.begin() - 1;
  for (; b < p.Biegi.size() && p.Biegi[b] < doO; ++b) {
    const std::size_t j0 = std::max(od, p.Biegi[b]);
    const std::size_t j1 = std::min(doO, b + 1 < p.Biegi.size() ? p.Biegi[b + 1] : o.size());
    const bool rosnie = o[j0].DlugOd <= o[j1 - 1].DlugDo;
    const double dolna = (rosnie ? o[j0].DlugOd : o[j1 - 1].DlugDo) - TolerancjaSzwu;
    const double gorna = (rosnie ? o[j1 - 1].DlugDo : o[j0].DlugOd) + TolerancjaSzwu;
    const double kDo = std::floor((gorna - Cel_) / 360.0);
    for (double k = std::ceil((dolna - Cel_) / 360.0); k <= kDo; k += 1.0) {
      const double c = Cel_ + 360.0 * k;
      std::size_t i = std::partition_point(o.begin() + j0, o.begin() + j1,
                                           [&](const TOdcinek& x) {
                                             return rosnie ? x.DlugDo < c - TolerancjaSzwu
                                                           : x.DlugDo > c + TolerancjaSzwu;
                                           }) -
                      o.begin();
      for (; i < j1 && std::min(o[i].DlugOd, o[i].DlugDo) - TolerancjaSzwu <= c &&
             c <= std::max(o[i].DlugOd, o[i].DlugDo) + TolerancjaSzwu;
           ++i)
        Kandydaci_.push_back(i);
    }
  }
  if (!std::is_sorted(Kandydaci_.begin(), Kandydaci_.end()))
    std::sort(Kandydaci_.begin(), Kandydaci_.end());
  Kandydaci_.erase(std::unique(Kandydaci_.begin(), Kandydaci_.end()), Kandydaci_.end());
  Surowe_.clear();
  for (std::size_t x : Kandydaci_) {
    const TOdcinek& s = o[x];
    if (s.Do < Od_ || s.Od > Do_) {
      continue;
    }
    const double dolna = std::min(s.DlugOd, s.DlugDo);
    const double gorna = std::max(s.DlugOd, s.DlugDo);
    for (double c = Cel_ + 360.0 * std::ceil((dolna - Cel_) / 360.0); c <= gorna; c += 360.0) {
      double m;
      if (s.DlugOd == c) {
        m = s.Od;
      } else if (s.DlugDo == c) {
        m = s.Do;
      } else {
        m = Pierwiastek(
            [&](double t) {
              const TStanRuchu r = p.Ruch(t);
              return std::pair{s.DlugOd + RoznicaKatow(r.Dlug, s.DlugOd) - c, r.Predkosc};
            },
            s.Od, s.Do, s.DlugOd - c);
      }
      if (m >= Od_ && m <= Do_) {
        Surowe_.push_back(m);
      }
    }
  }
  std::sort(Surowe_.begin(), Surowe_.end());
  for (double m : Surowe_) {
    Dodaj(m);
  }
}

std::vector<double> Przejscia(const TPrzebieg& p, double cel, double od, double doMomentu) {
  std::vector<double> wynik;
  TStrumienPrzejsc s(p, cel, od, doMomentu);
  for (double m; s.Nastepne(m);) {
    wynik.push_back(m);
  }
  return wynik;
}

} // namespace prognozy
