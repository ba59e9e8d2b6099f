#include "zacmienia.h"

#include "czas_szeregow.h"
#include "efemeryda.h"
#include "fazy_ksiezyca.h"

#include <cmath>
#include <functional>

namespace efemeryda {

namespace {

constexpr int Slonce = 1, Ksiezyc = 2;
constexpr double KmWAU = 149597870.7;
constexpr double PromienSlonca = 696000.0; // km
// The Moon's mean radius in the Earth's equatorial radii (IAU). The canons
// that take a smaller one for the umbra (0.2722810, for the valleys of the
// limb) call three eclipses of 1900-2050 annular that this one calls hybrid.
constexpr double KKsiezyca = 0.2725076;
constexpr double PromienZiemi = 6378.137; // km, equatorial
constexpr double PromienKsiezyca = KKsiezyca * PromienZiemi;
constexpr double Splaszczenie = 1.0 / 298.257;
constexpr double StopnieNaRadiany = M_PI / 180.0;
// Beyond this the Moon's latitude at syzygy leaves no eclipse of either kind.
constexpr double GranicaEkliptyczna = 1.9; // degrees
// Greatest eclipse lies within a few tenths of an hour of the syzygy.
constexpr double OknoSzukania = 0.25; // days either side

struct TWektor {
  double X = 0, Y = 0, Z = 0;
};
TWektor operator-(TWektor a, TWektor b) {
  return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}
TWektor operator+(TWektor a, TWektor b) {
  return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}
TWektor operator*(double k, TWektor a) {
  return {k * a.X, k * a.Y, k * a.Z};
}
double Iloczyn(TWektor a, TWektor b) {
  return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
double Dlugosc(TWektor a) {
  return std::sqrt(Iloczyn(a, a));
}

// Ecliptic of date, km.
TWektor Wektor(const obliczenia::TRuchPozorny& r) {
  const double l = r.Dlug * StopnieNaRadiany, b = r.Szer * StopnieNaRadiany;
  const double d = r.Odleglosc * KmWAU;
  return {d * std::cos(b) * std::cos(l), d * std::cos(b) * std::sin(l), d * std::sin(b)};
}

struct TSloneczneIKsiezyc {
  TWektor S, M; // geocentric, ecliptic of date, km
  double T = 0; // centuries from J2000 of the series' time
  double DlugSlonca = 0, DlugKsiezyca = 0;
};

TSloneczneIKsiezyc Polozenia(double mjdUT, bool czasDynamiczny) {
  const double t = CzasSzeregow(mjdUT, czasDynamiczny);
  const auto s = obliczenia::RuchPozorny(Slonce, t);
  const auto k = obliczenia::RuchPozorny(Ksiezyc, t);
  return {Wektor(s), Wektor(k), (t - 51544.5) / 36525.0, s.Dlug, k.Dlug};
}

// The Earth made a sphere of its equatorial radius: space stretched along its
// axis (the pole of date in ecliptic coordinates) by a / b.
TWektor Rozciagnij(TWektor v, double T) {
  const double eps = (23.439291 - 0.0130042 * T) * StopnieNaRadiany;
  const TWektor biegun{0.0, -std::sin(eps), std::cos(eps)};
  const double k = 1.0 / (1.0 - Splaszczenie) - 1.0;
  return v + (k * Iloczyn(v, biegun)) * biegun;
}

// The Moon's shadow at one moment.
struct TCienKsiezyca {
  // The least distance of the axis from the Earth's centre, km: as the canons
  // give gamma (the Earth a sphere of its equatorial radius), and in the
  // stretched space, where the Earth is that sphere exactly.
  double Gamma = 0, GammaRozciagniete = 0;
  double DoPlaszczyzny = 0; // from the Moon to the fundamental plane along the axis, km
  double SinUmbry = 0, SinPolcienia = 0; // sines of the cones' half angles
};

struct TOsCienia {
  double Gamma = 0, DoPlaszczyzny = 0, OdSlonca = 0;
};

TOsCienia OsCienia(TWektor S, TWektor M) {
  const TWektor os = M - S;
  TOsCienia o;
  o.OdSlonca = Dlugosc(os);
  const TWektor u = (1.0 / o.OdSlonca) * os;
  o.DoPlaszczyzny = -Iloczyn(M, u);
  o.Gamma = Dlugosc(M + o.DoPlaszczyzny * u);
  return o;
}

TCienKsiezyca CienKsiezyca(double mjdUT, bool czasDynamiczny) {
  const TSloneczneIKsiezyc p = Polozenia(mjdUT, czasDynamiczny);
  const TOsCienia o = OsCienia(p.S, p.M);
  TCienKsiezyca c;
  c.Gamma = o.Gamma;
  c.GammaRozciagniete = OsCienia(Rozciagnij(p.S, p.T), Rozciagnij(p.M, p.T)).Gamma;
  c.DoPlaszczyzny = o.DoPlaszczyzny;
  c.SinUmbry = (PromienSlonca - PromienKsiezyca) / o.OdSlonca;
  c.SinPolcienia = (PromienSlonca + PromienKsiezyca) / o.OdSlonca;
  return c;
}

// The umbra's radius s km beyond the Moon along the axis: positive short of
// its vertex (total), negative beyond it (the antumbra: annular).
double PromienUmbry(const TCienKsiezyca& c, double s) {
  const double cosU = std::sqrt(1.0 - c.SinUmbry * c.SinUmbry);
  return PromienKsiezyca / cosU - s * c.SinUmbry / cosU;
}

double PromienPolcienia(const TCienKsiezyca& c, double s) {
  const double cosP = std::sqrt(1.0 - c.SinPolcienia * c.SinPolcienia);
  return PromienKsiezyca / cosP + s * c.SinPolcienia / cosP;
}

// The Moon in the Earth's shadow at one moment: angles in degrees as seen
// from the Earth's centre.
struct TCienZiemi {
  double Odleglosc = 0;                              // of the Moon's centre from the shadow's axis
  double Umbra = 0, Polcien = 0, PolowaKsiezyca = 0; // radii
};

TCienZiemi CienZiemi(double mjdUT, bool czasDynamiczny) {
  const TSloneczneIKsiezyc p = Polozenia(mjdUT, czasDynamiczny);
  const double dS = Dlugosc(p.S), dM = Dlugosc(p.M);
  const double cosKat = -Iloczyn(p.S, p.M) / (dS * dM);
  const double naStopnie = 1.0 / StopnieNaRadiany;
  const double paralaksaK = std::asin(PromienZiemi / dM) * naStopnie;
  const double paralaksaS = std::asin(PromienZiemi / dS) * naStopnie;
  const double polowaS = std::asin(PromienSlonca / dS) * naStopnie;
  TCienZiemi c;
  c.Odleglosc = std::acos(std::fmin(1.0, std::fmax(-1.0, cosKat))) * naStopnie;
  c.Umbra = 1.01 * paralaksaK + paralaksaS - polowaS;
  c.Polcien = 1.01 * paralaksaK + paralaksaS + polowaS;
  c.PolowaKsiezyca = std::asin(PromienKsiezyca / dM) * naStopnie;
  return c;
}

// The least of f on [a, b] (one minimum there), golden-section search.
double Minimum(const std::function<double(double)>& f, double a, double b) {
  constexpr double r = 0.6180339887498949;
  double x1 = b - r * (b - a), x2 = a + r * (b - a);
  double f1 = f(x1), f2 = f(x2);
  while (b - a > 1e-7) { // about a hundredth of a second
    if (f1 < f2) {
      b = x2;
      x2 = x1;
      f2 = f1;
      x1 = b - r * (b - a);
      f1 = f(x1);
    } else {
      a = x1;
      x1 = x2;
      f1 = f2;
      x2 = a + r * (b - a);
      f2 = f(x2);
    }
  }
  return 0.5 * (a + b);
}

// Where g, of opposite signs at a and b, crosses zero, by bisection.
double Zero(const std::function<double(double)>& g, double a, double b) {
  double ga = g(a);
  for (int i = 0; i < 40; ++i) {
    const double m = 0.5 * (a + b);
    const double gm = g(m);
    if ((gm < 0.0) == (ga < 0.0)) {
      a = m;
      ga = gm;
    } else {
      b = m;
    }
  }
  return 0.5 * (a + b);
}

bool ZacmienieSlonca(double syzygia, bool czasDynamiczny, TZacmienie& z) {
  const auto gamma = [&](double t) { return CienKsiezyca(t, czasDynamiczny).Gamma; };
  const double t = Minimum(gamma, syzygia - OknoSzukania, syzygia + OknoSzukania);
  const TCienKsiezyca c = CienKsiezyca(t, czasDynamiczny);
  const double a = PromienZiemi;
  z = {};
  z.Slonca = true;
  z.Moment = t;
  z.Gamma = c.Gamma / a;
  z.Centralne = c.GammaRozciagniete < a;
  if (z.Centralne) {
    // The surface point on the axis nearest the Moon.
    const double g = c.GammaRozciagniete;
    const double s = c.DoPlaszczyzny - std::sqrt(a * a - g * g);
    const bool calkowite = PromienUmbry(c, s) > 0.0;
    z.Typ = calkowite ? TTypZacmienia::Calkowite : TTypZacmienia::Obraczkowe;
    if (calkowite) {
      // The ends of the central line, where the axis grazes the Earth: the
      // surface lies farthest from the Moon there.
      const auto ponadZiemia = [&](double u) {
        return CienKsiezyca(u, czasDynamiczny).GammaRozciagniete - a;
      };
      for (double koniec :
           {Zero(ponadZiemia, t - OknoSzukania, t), Zero(ponadZiemia, t, t + OknoSzukania)}) {
        const TCienKsiezyca k = CienKsiezyca(koniec, czasDynamiczny);
        if (PromienUmbry(k, k.DoPlaszczyzny) < 0.0)
          z.Typ = TTypZacmienia::Hybrydowe;
      }
    }
  } else {
    const double umbra = PromienUmbry(c, c.DoPlaszczyzny);
    if (c.Gamma < a + std::fabs(umbra))
      z.Typ = umbra > 0.0 ? TTypZacmienia::Calkowite : TTypZacmienia::Obraczkowe;
    else if (c.Gamma < a + PromienPolcienia(c, c.DoPlaszczyzny))
      z.Typ = TTypZacmienia::Czesciowe;
    else
      return false;
  }
  z.Dlug = Polozenia(t, czasDynamiczny).DlugSlonca;
  return true;
}

bool ZacmienieKsiezyca(double syzygia, bool czasDynamiczny, TZacmienie& z) {
  const double t = Minimum([&](double u) { return CienZiemi(u, czasDynamiczny).Odleglosc; },
                           syzygia - OknoSzukania, syzygia + OknoSzukania);
  const TCienZiemi c = CienZiemi(t, czasDynamiczny);
  const double srednica = 2.0 * c.PolowaKsiezyca;
  const double umbralna = (c.Umbra - c.Odleglosc + c.PolowaKsiezyca) / srednica;
  const double polcieniowa = (c.Polcien - c.Odleglosc + c.PolowaKsiezyca) / srednica;
  z = {};
  z.Slonca = false;
  z.Moment = t;
  z.Gamma = c.Odleglosc;
  if (umbralna >= 1.0)
    z.Typ = TTypZacmienia::Calkowite;
  else if (umbralna > 0.0)
    z.Typ = TTypZacmienia::Czesciowe;
  else if (polcieniowa > 0.0)
    z.Typ = TTypZacmienia::Polcieniowe;
  else
    return false;
  z.Wielkosc = umbralna > 0.0 ? umbralna : polcieniowa;
  z.Dlug = Polozenia(t, czasDynamiczny).DlugKsiezyca;
  return true;
}

} // namespace

std::vector<TZacmienie> Zacmienia(double od, double doMomentu, bool czasDynamiczny) {
  std::vector<TZacmienie> wynik;
  for (const TFazaKsiezyca& f :
       FazyKsiezyca(od - OknoSzukania, doMomentu + OknoSzukania, czasDynamiczny, true)) {
    const double szer =
        obliczenia::RuchPozorny(Ksiezyc, CzasSzeregow(f.Moment, czasDynamiczny)).Szer;
    if (std::fabs(szer) > GranicaEkliptyczna)
      continue;
    TZacmienie z;
    const bool jest = f.Kat == 0 ? ZacmienieSlonca(f.Moment, czasDynamiczny, z)
                                 : ZacmienieKsiezyca(f.Moment, czasDynamiczny, z);
    if (jest && z.Moment >= od && z.Moment <= doMomentu)
      wynik.push_back(z);
  }
  return wynik;
}

const char* SlowoTypu(TTypZacmienia t) {
  switch (t) {
  case TTypZacmienia::Calkowite:
    return "calkowite";
  case TTypZacmienia::Obraczkowe:
    return "obraczkowe";
  case TTypZacmienia::Hybrydowe:
    return "hybrydowe";
  case TTypZacmienia::Czesciowe:
    return "czesciowe";
  case TTypZacmienia::Polcieniowe:
    break;
  }
  return "polcieniowe";
}

const char* NazwaTypu(TTypZacmienia t) {
  switch (t) {
  case TTypZacmienia::Calkowite:
    return "całkowite";
  case TTypZacmienia::Obraczkowe:
    return "obrączkowe";
  case TTypZacmienia::Hybrydowe:
    return "hybrydowe";
  case TTypZacmienia::Czesciowe:
    return "częściowe";
  case TTypZacmienia::Polcieniowe:
    break;
  }
  return "półcieniowe";
}

} // namespace efemeryda
