#include "katy.h"

#include "sinus.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace obliczenia {

double NaRadiany(double stopnie) {
  return stopnie * 0.017453292519943295769;
}

double NaStopnie(double radiany) {
  return radiany * 57.295779513082320877;
}

double NaStopnieZakres(double radiany) {
  double s = NaStopnie(radiany);
  if (s >= 0.0 && s < 360.0) // fmod would return it unchanged
    return s;
  s = std::fmod(s, 360.0);
  if (s < 0.0) {
    s += 360.0;
  }
  return s >= 360.0 ? 0.0 : s;
}

double Modulo360(double stopnie) {
  return stopnie - 360.0 * std::trunc(stopnie / 360.0);
}

double ZakresDwaPi(double radiany) {
  if (radiany >= 0.0 && radiany < DwaPi) // fmod would return it unchanged
    return radiany;
  // Within a turn of the range (an angle plus or minus pi, mostly) fmod's
  // exact result is known without it: the angle itself below zero, and one
  // turn less above, a difference that is exact (Sterbenz's lemma).
  double r;
  if (radiany > -DwaPi && radiany < 0.0)
    r = radiany;
  else if (radiany >= DwaPi && radiany < 2.0 * DwaPi)
    r = radiany - DwaPi;
  else
    r = std::fmod(radiany, DwaPi);
  if (r < 0.0) {
    r += DwaPi;
  }
  return r >= DwaPi ? 0.0 : r;
}

double Frac(double x) {
  double f = x - std::trunc(x);
  if (f < 0.0) {
    f += 1.0;
  }
  return f;
}

double Tangens(double x) {
  const TSinusCosinus sc = SinusCosinus(x);
  return sc.Sin / sc.Cos;
}

double ArcCos(double x) {
  return std::acos(x);
}

double ArcSin(double x) {
  return std::asin(x);
}

double Atan2(double y, double x) {
  const double ax = std::fabs(x);
  const double ay = std::fabs(y);
  if (ax == 0.0 && ay == 0.0) {
    return 0.0;
  }
  double phi = ax > ay ? std::atan(ay / ax) : Pi / 2.0 - std::atan(ax / ay);
  if (x < 0.0) {
    phi = Pi - phi;
  }
  // The sign by the sign bit, not a branch: which way y points is data.
  const auto bity = std::bit_cast<std::uint64_t>(phi) ^ (std::uint64_t{y < 0.0} << 63);
  return std::bit_cast<double>(bity);
}

TWektor Kartezjanskie(double r, double szer, double dlug) {
  const TSinusCosinus b = SinusCosinus(szer);
  const TSinusCosinus l = SinusCosinus(dlug);
  return {r * b.Cos * l.Cos, r * b.Cos * l.Sin, r * b.Sin};
}

TBiegunowe Biegunowe(const TWektor& v) {
  const double rho2 = v.x * v.x + v.y * v.y;
  TBiegunowe b;
  b.R = std::sqrt(rho2 + v.z * v.z);
  b.Szer = Atan2(v.z, std::sqrt(rho2));
  b.Dlug = Atan2(v.y, v.x);
  if (b.Dlug < 0.0) {
    b.Dlug += DwaPi;
  }
  return b;
}

double SzerokoscKierunku(const TWektor& v) {
  return Atan2(v.z, std::sqrt(v.x * v.x + v.y * v.y));
}

TPozycjaIPredkosc PozycjaIPredkosc(double r, double szer, double dlug, double dr, double dszer,
                                   double ddlug) {
  const auto [sl, cl] = SinusCosinus(dlug);
  const auto [sb, cb] = SinusCosinus(szer);
  TPozycjaIPredkosc w;
  w.Pozycja = {r * cb * cl, r * cb * sl, r * sb};
  w.Predkosc.x = dr * cl * cb - ddlug * r * sl * cb - dszer * r * cl * sb;
  w.Predkosc.y = dr * sl * cb + ddlug * r * cl * cb - dszer * r * sl * sb;
  w.Predkosc.z = dr * sb + dszer * r * cb;
  return w;
}

double NachylenieEkliptyki(double t) {
  return 23.43929111 - (46.8150 * t + 0.00059 * t * t - 0.001813 * t * t * t) / 3600.0;
}

TObrotyDaty ObrotyDaty(double t) {
  const double m = DwaPi * Frac(0.99312619 + 99.99735956 * t - 0.00000044 * t * t);
  const double d = DwaPi * Frac(0.82736186 + 1236.85308708 * t - 0.00000397 * t * t);
  const double f = DwaPi * Frac(0.25909118 + 1342.2278298 * t - 0.00000892 * t * t);
  const double n = DwaPi * Frac(0.34734264 - 5.37260513 * t + 0.00000579 * t * t);
  TObrotyDaty o;
  const TSinusCosinus n1 = SinusCosinus(n), a = SinusCosinus(2.0 * (f - d + n)),
                      b = SinusCosinus(2.0 * (f + n)), n2 = SinusCosinus(2.0 * n);
  o.DPsi = (-17.2 * n1.Sin - 1.319 * a.Sin - 0.227 * b.Sin + 0.206 * n2.Sin +
            0.143 * SinusCosinus(m).Sin) /
           SekundWRadianie;
  o.DEps = (9.203 * n1.Cos + 0.574 * a.Cos + 0.098 * b.Cos - 0.090 * n2.Cos) / SekundWRadianie;
  const TSinusCosinus e = SinusCosinus(NaRadiany(NachylenieEkliptyki(t)));
  o.CosEps = e.Cos;
  o.SinEps = e.Sin;
  return o;
}

TWektor EklNaRown(const TObrotyDaty& o, const TWektor& v) {
  return {v.x, o.CosEps * v.y - o.SinEps * v.z, o.SinEps * v.y + o.CosEps * v.z};
}

TWektor RownNaEkl(const TObrotyDaty& o, const TWektor& v) {
  return {v.x, o.CosEps * v.y + o.SinEps * v.z, -o.SinEps * v.y + o.CosEps * v.z};
}

TWektor Nutacja(const TObrotyDaty& o, const TWektor& v) {
  const double c = o.CosEps * o.DPsi;
  const double s = o.SinEps * o.DPsi;
  return {v.x - (c * v.y + s * v.z), v.y + (c * v.x - o.DEps * v.z),
          v.z + (s * v.x + o.DEps * v.y)};
}

TWektor EklNaRown(double t, const TWektor& v) {
  return EklNaRown(ObrotyDaty(t), v);
}

TWektor RownNaEkl(double t, const TWektor& v) {
  return RownNaEkl(ObrotyDaty(t), v);
}

TWektor Nutacja(double t, const TWektor& v) {
  return Nutacja(ObrotyDaty(t), v);
}

} // namespace obliczenia
