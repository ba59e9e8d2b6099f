// The apparent positions of the chart's bodies from the analytical series.
#include "pozycje.h"

#include "ksiezyc.h"
#include "planety.h"
#include "slonce.h"

#include <cmath>

namespace obliczenia {

namespace {

// Rates of the heliocentric (or, for the Sun, geocentric) motion: dL, dB in
// 1e-4 rad per day, dR in 1e-4 AU per day.
struct TTempa {
  double dL = 0.0, dB = 0.0, dR = 0.0;
};

TTempa TempaSlonca(double T) {
  const double m = DwaPi * Frac(0.9931266 + 99.9973604 * T);
  return {172.00 + 5.75 * std::sin(m), 0.0, 2.87 * std::cos(m)};
}

TTempa TempaCiala(double T, int cialo) {
  auto anomalia = [T](double a, double b) { return DwaPi * Frac(a + b * T); };
  switch (cialo) {
  case CialoMerkury: {
    const double m = anomalia(0.4855407, 415.2014314);
    const double c1 = std::cos(m), s1 = std::sin(m);
    const double c2 = c1 * c1 - s1 * s1, s2 = 2.0 * s1 * c1;
    const double c3 = c2 * c1 - s2 * s1, s3 = s2 * c1 + c2 * s1;
    const double c4 = c2 * c2 - s2 * s2, s4 = 2.0 * s2 * c2;
    return {714.00 + 292.66 * c1 + 71.96 * c2 + 18.16 * c3 + 4.61 * c4 + 3.81 * s2 + 2.43 * s3 +
                1.08 * s4,
            73.40 * c1 + 29.82 * c2 + 10.22 * c3 + 3.28 * c4 - 40.44 * s1 - 16.55 * s2 - 5.56 * s3 -
                1.72 * s4,
            55.94 * s1 + 11.36 * s2 + 2.60 * s3};
  }
  case CialoWenus: {
    const double m = anomalia(0.1400197, 162.5494552);
    return {280.00 + 3.79 * std::cos(m), 9.54 * std::cos(m) - 13.57 * std::sin(m),
            1.37 * std::sin(m)};
  }
  case CialoZiemia:
    return TempaSlonca(T);
  case CialoMars: {
    const double m = anomalia(0.0538553, 53.1662736);
    const double c1 = std::cos(m), s1 = std::sin(m), c2 = c1 * c1 - s1 * s1;
    return {91.50 + 17.07 * c1 + 2.03 * c2, 0.83 * c1 + 2.80 * s1, 12.98 * s1 + 1.21 * c2};
  }
  case CialoJowisz: {
    const double m = anomalia(0.0565314, 8.4302963);
    return {14.50 + 1.41 * std::cos(m), 0.33 * std::sin(m), 3.66 * std::sin(m)};
  }
  case CialoSaturn: {
    const double m = anomalia(0.8829867, 3.3947688);
    return {5.84 + 0.65 * std::cos(m), 0.24 * std::cos(m), 3.09 * std::sin(m)};
  }
  case CialoUran: {
    const double m = anomalia(0.3967117, 1.1902849);
    return {2.05 + 0.19 * std::cos(m), -0.03 * std::sin(m), 1.86 * std::sin(m)};
  }
  case CialoNeptun: {
    const double m = anomalia(0.7214906, 0.6068526);
    return {1.04 + 0.02 * std::cos(m), 0.03 * std::sin(m), 0.27 * std::sin(m)};
  }
  case CialoPluton: {
    const double m = anomalia(0.0385795, 0.4026667);
    const double c1 = std::cos(m), s1 = std::sin(m);
    const double c2 = c1 * c1 - s1 * s1, s2 = 2.0 * s1 * c1;
    const double c3 = c2 * c1 - s2 * s1;
    return {0.69 + 0.34 * c1 + 0.12 * c2 + 0.05 * c3, -0.08 * c1 - 0.17 * s1 - 0.09 * s2,
            6.66 * s1 + 1.64 * s2};
  }
  default:
    return {};
  }
}

// Apparent ecliptic longitude and latitude, the declination and the distance
// of a geocentric ecliptic vector of the mean equinox of date.
TPozornePolozenie Pozornie(const TObrotyDaty& o, const TWektor& ekl) {
  const TWektor rown = Nutacja(o, EklNaRown(o, ekl));
  const TBiegunowe e = Biegunowe(RownNaEkl(o, rown));
  return {e.Dlug, e.Szer, SzerokoscKierunku(rown), e.R};
}

// The point number of body k, or 0 for the Earth.
int PunktCiala(int k) {
  if (k == CialoSlonce) {
    return Slonce;
  }
  if (k <= CialoWenus) {
    return k + 2;
  }
  return k == CialoZiemia ? 0 : k + 1;
}

void SzeregCiala(int k, double T, double& L, double& B, double& R) {
  switch (k) {
  case CialoMerkury:
    MercurySeries(T, L, B, R);
    break;
  case CialoWenus:
    VenusSeries(T, L, B, R);
    break;
  case CialoMars:
    MarsSeries(T, L, B, R);
    break;
  case CialoJowisz:
    JupiterSeries(T, L, B, R);
    break;
  case CialoSaturn:
    SaturnSeries(T, L, B, R);
    break;
  case CialoUran:
    UranusSeries(T, L, B, R);
    break;
  case CialoNeptun:
    NeptuneSeries(T, L, B, R);
    break;
  case CialoPluton:
    PlutoSeries(T, L, B, R);
    break;
  default:
    L = B = R = 0.0;
    break;
  }
}

// The Sun's geocentric vector and its motion (zero for the geometric mode).
TPozycjaIPredkosc WektorSlonca(double T, double LS, double BS, double RS, TTrybGeocentryczny tryb) {
  TTempa ts;
  if (tryb != TTrybGeocentryczny::Geometryczny) {
    ts = TempaSlonca(T);
  }
  return PozycjaIPredkosc(RS, BS, LS, ts.dR, ts.dB, ts.dL);
}

TGeocentryczne Geocentryczne(double T, double L, double B, double R, const TPozycjaIPredkosc& s,
                             int cialo, TTrybGeocentryczny tryb) {
  if (cialo == CialoZiemia) {
    return {};
  }
  TTempa tc;
  if (tryb != TTrybGeocentryczny::Geometryczny) {
    tc = TempaCiala(T, cialo);
  }
  const TPozycjaIPredkosc c = PozycjaIPredkosc(R, B, L, tc.dR, tc.dB, tc.dL);
  TGeocentryczne g;
  g.Wektor = {c.Pozycja.x + s.Pozycja.x, c.Pozycja.y + s.Pozycja.y, c.Pozycja.z + s.Pozycja.z};
  g.Odleglosc =
      std::sqrt(g.Wektor.x * g.Wektor.x + g.Wektor.y * g.Wektor.y + g.Wektor.z * g.Wektor.z);
  const double tau = 0.00578 * g.Odleglosc * 1e-4;
  if (tryb == TTrybGeocentryczny::CzasSwiatla) {
    g.Wektor.x -= tau * c.Predkosc.x;
    g.Wektor.y -= tau * c.Predkosc.y;
    g.Wektor.z -= tau * c.Predkosc.z;
  } else if (tryb == TTrybGeocentryczny::CzasSwiatlaIAberracja) {
    g.Wektor.x -= tau * (c.Predkosc.x + s.Predkosc.x);
    g.Wektor.y -= tau * (c.Predkosc.y + s.Predkosc.y);
    g.Wektor.z -= tau * (c.Predkosc.z + s.Predkosc.z);
  }
  return g;
}

} // namespace

TGeocentryczne Geocentryczne(double T, double L, double B, double R, double LS, double BS,
                             double RS, int cialo, TTrybGeocentryczny tryb) {
  return Geocentryczne(T, L, B, R, WektorSlonca(T, LS, BS, RS, tryb), cialo, tryb);
}

TDeklinacjaPunktu DeklinacjaPunktu(double lambda, double /*T*/, const TObrotyDaty& obroty) {
  // The Sun standing at the longitude, as the declination is defined, lies on
  // the ecliptic within its own latitude (under 1"), and only its direction
  // enters the rotations. So the point itself goes through the chart's
  // rotations (nutation in longitude, true obliquity): the same result within
  // 2" as searching the Sun's series for that moment, without the search.
  // Pozornie's steps, without the longitude and distance it would throw away.
  const TWektor rown = Nutacja(obroty, EklNaRown(obroty, Kartezjanskie(1.0, 0.0, lambda)));
  return {SzerokoscKierunku(rown), SzerokoscKierunku(RownNaEkl(obroty, rown))};
}

double DeklinacjaSamaPunktu(double lambda, const TObrotyDaty& obroty) {
  return SzerokoscKierunku(Nutacja(obroty, EklNaRown(obroty, Kartezjanskie(1.0, 0.0, lambda))));
}

TDeklinacjaPunktu DeklinacjaPunktu(double lambda, double T) {
  return DeklinacjaPunktu(lambda, T, ObrotyDaty(T));
}

void PozornePolozeniaZSzeregow(double T, const TObrotyDaty& obroty, unsigned punkty,
                               TPozornePolozenia& wynik) {
  constexpr auto tryb = TTrybGeocentryczny::CzasSwiatlaIAberracja;
  if (punkty & ~((1u << Ksiezyc) | (1u << WezelPolnocny))) {
    double ls, bs, rs;
    SunSeries(T, ls, bs, rs);
    const TPozycjaIPredkosc slonce = WektorSlonca(T, ls, bs, rs, tryb);
    for (int k = CialoSlonce; k <= CialoPluton; ++k) {
      const int punkt = PunktCiala(k);
      if (k == CialoZiemia || !(punkty & (1u << punkt))) {
        continue; // the Earth is only the other bodies' reference point
      }
      double l, b, r;
      SzeregCiala(k, T, l, b, r);
      const TGeocentryczne g = Geocentryczne(T, l, b, r, slonce, k, tryb);
      wynik[punkt] = Pozornie(obroty, g.Wektor);
    }
  }
  if (punkty & ((1u << Ksiezyc) | (1u << WezelPolnocny))) {
    // The Moon: no light time or aberration; its distance in Earth radii.
    const TKsiezyc ks = MoonSeries(T, obroty);
    wynik[Ksiezyc] = Pozornie(obroty, Kartezjanskie(ks.R, ks.Szer, ks.Dlug));
    wynik[Ksiezyc].Odleglosc *= PromienZiemiWAU;
    wynik[WezelPolnocny] = {ks.Wezel, ks.SzerWezla, ks.DeklinacjaWezla, 0.0};
  }
}

} // namespace obliczenia
