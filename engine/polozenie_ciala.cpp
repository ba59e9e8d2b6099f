#include "polozenie_ciala.h"

#include "czas.h"
#include "ksiezyc.h"
#include "planety.h"
#include "pluton_dlugi.h"
#include "pozycje.h"
#include "slonce.h"

namespace obliczenia {
namespace {

using TSzereg = void (*)(double, double&, double&, double&);

// Body index of the positions driver and the series of points 3..10.
struct TSzeregPunktu {
  int Cialo;
  TSzereg Szereg;
};
constexpr TSzeregPunktu SzeregiPlanet[] = {
    {CialoMerkury, MercurySeries}, {CialoWenus, VenusSeries},   {CialoMars, MarsSeries},
    {CialoJowisz, JupiterSeries},  {CialoSaturn, SaturnSeries}, {CialoUran, UranusSeries},
    {CialoNeptun, NeptuneSeries},  {CialoPluton, PlutoSeries},
};

double PozornaDlugosc(const TObrotyDaty& o, const TWektor& ekl) {
  return NaStopnieZakres(Biegunowe(RownNaEkl(o, Nutacja(o, EklNaRown(o, ekl)))).Dlug);
}

} // namespace

double DlugoscCiala(int punkt, double mjd) {
  const double T = T2000ZMJD(mjd);
  if (punkt == Pluton && !(T > -1.1 && T < 1.0)) {
    return PlutonDlugookresowyJD(mjd + RoznicaJDiMJD).Dlug;
  }
  const TObrotyDaty obroty = ObrotyDaty(T);
  if (punkt == Ksiezyc || punkt == WezelPolnocny) {
    const TKsiezyc k = MoonSeries(T);
    return punkt == WezelPolnocny ? NaStopnieZakres(k.Wezel)
                                  : PozornaDlugosc(obroty, Kartezjanskie(k.R, k.Szer, k.Dlug));
  }
  double ls, bs, rs;
  SunSeries(T, ls, bs, rs);
  int cialo = CialoSlonce;
  double l = 0.0, b = 0.0, r = 0.0;
  if (punkt >= Merkury && punkt <= Pluton) {
    const TSzeregPunktu& s = SzeregiPlanet[punkt - Merkury];
    cialo = s.Cialo;
    s.Szereg(T, l, b, r);
  }
  const TGeocentryczne g =
      Geocentryczne(T, l, b, r, ls, bs, rs, cialo, TTrybGeocentryczny::CzasSwiatlaIAberracja);
  return PozornaDlugosc(obroty, g.Wektor);
}

} // namespace obliczenia
