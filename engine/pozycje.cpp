#include "pozycje.h"

#include "czas.h"
#include "delta_t.h"
#include "efemeryda.h"
#include "pluton_dlugi.h"
#include "wezel_prawdziwy.h"

#include <cmath>

namespace obliczenia {

namespace {
constexpr double MinutyPozniej = 0.0375; // 54 minutes in days
} // namespace

bool CzyRetro(double dlug1, double dlug2) {
  auto zakres = [](double s) {
    if (s >= 0.0 && s < 360.0) // fmod would return it unchanged
      return s;
    s = std::fmod(s, 360.0);
    return s < 0.0 ? s + 360.0 : s;
  };
  dlug1 = zakres(dlug1);
  dlug2 = zakres(dlug2);
  if (dlug1 > 350.0 && dlug2 < 10.0) {
    return false;
  }
  if (dlug2 > 350.0 && dlug1 < 10.0) {
    return true;
  }
  return dlug1 >= dlug2;
}

void ObliczPozycje(const TMomentUrodz& moment, TPozycjeCial& p, TZrodloPozycji zrodlo,
                   TKatyWRekordzie katy) {
  const TDataUT ut = RozbijDate(moment);
  const double mjdUT = ObliczMJD(ut.Dzien, ut.Miesiac, ut.Rok, ut.Godziny);
  const double mjd = moment.CzasDynamiczny ? mjdUT + DeltaTDni(mjdUT) : mjdUT;
  const double tUrodz = T2000ZMJD(mjd);
  const bool plutonZSzeregu = tUrodz > -1.1 && tUrodz < 1.0;

  TObrotyDaty obrotyUrodz;
  for (int przebieg = 0; przebieg < 2; ++przebieg) {
    const bool pierwszy = przebieg == 0;
    const double T = T2000ZMJD(pierwszy ? mjd : mjd + MinutyPozniej);
    const TObrotyDaty obroty = ObrotyDaty(T);
    if (pierwszy) {
      obrotyUrodz = obroty;
    }
    const unsigned punkty =
        plutonZSzeregu ? WszystkiePunktyPozorne : WszystkiePunktyPozorne & ~(1u << Pluton);
    TPozornePolozenia poz;
    if (zrodlo == TZrodloPozycji::Szeregi ||
        !PozornePolozeniaZEfemerydy(T, obroty, poz, TOdlegloscCial::Pominieta)) {
      PozornePolozeniaZSzeregow(T, obroty, punkty, poz);
    }
    if (moment.WezelPrawdziwy) {
      poz[WezelPolnocny].Dlug = WezelPrawdziwy(T);
      const TDeklinacjaPunktu d = DeklinacjaPunktu(poz[WezelPolnocny].Dlug, T, obroty);
      poz[WezelPolnocny].Szer = d.Szer;
      poz[WezelPolnocny].Deklinacja = d.Deklinacja;
    }
    if (moment.CzasDynamiczny) {
      // The true sky's node, as the bodies, referred to the true equinox.
      poz[WezelPolnocny].Dlug += obroty.DPsi;
    }
    for (int punkt = Slonce; punkt <= WezelPolnocny; ++punkt) {
      if (!(punkty & (1u << punkt))) {
        continue;
      }
      (pierwszy ? p.DlugEkl : p.DlugEklPozniej)[punkt] = poz[punkt].Dlug;
      (pierwszy ? p.Deklinacja : p.DeklinacjaPozniej)[punkt] = poz[punkt].Deklinacja;
      if (pierwszy) {
        p.SzerEkl[punkt] = poz[punkt].Szer;
      }
    }
  }

  for (int i = 1; i <= 13; ++i) {
    p.Retro[i] = false;
  }
  for (int i = Merkury; i <= Pluton; ++i) {
    p.Retro[i] = CzyRetro(NaStopnie(p.DlugEkl[i]), NaStopnie(p.DlugEklPozniej[i]));
  }
  for (int i = Slonce; i <= WezelPolnocny; ++i) {
    p.DlugEkl[i] = NaStopnieZakres(p.DlugEkl[i]);
    p.DlugEklPozniej[i] = NaStopnieZakres(p.DlugEklPozniej[i]);
    p.SzerEkl[i] = NaStopnie(p.SzerEkl[i]);
    p.Deklinacja[i] = NaStopnie(p.Deklinacja[i]);
    p.DeklinacjaPozniej[i] = NaStopnie(p.DeklinacjaPozniej[i]);
  }

  auto naprzeciw = [](double s) { return s + 180.0 >= 360.0 ? s + 180.0 - 360.0 : s + 180.0; };
  p.DlugEkl[WezelPoludniowy] = naprzeciw(p.DlugEkl[WezelPolnocny]);
  p.DlugEklPozniej[WezelPoludniowy] = naprzeciw(p.DlugEklPozniej[WezelPolnocny]);
  p.SzerEkl[WezelPoludniowy] = -p.SzerEkl[WezelPolnocny];
  p.Deklinacja[WezelPoludniowy] = -p.Deklinacja[WezelPolnocny];
  p.DeklinacjaPozniej[WezelPoludniowy] = -p.DeklinacjaPozniej[WezelPolnocny];

  if (!plutonZSzeregu) {
    const TPlutonDlugookresowy pl = PlutonDlugookresowy(ut.Rok, ut.Miesiac, ut.Dzien, ut.Godziny);
    p.DlugEkl[Pluton] = pl.Dlug;
    p.DlugEklPozniej[Pluton] = pl.Dlug;
    p.SzerEkl[Pluton] = pl.Szer;
    p.Deklinacja[Pluton] = pl.Deklinacja;
    p.DeklinacjaPozniej[Pluton] = pl.DeklinacjaPozniej;
    p.Retro[Pluton] = pl.Retro; // the theory's own 33-minute step
  }

  if (moment.CzasNieznany) {
    for (int i = Ascendent; i <= IC; ++i) {
      p.DlugEkl[i] = p.DlugEklPozniej[i] = p.SzerEkl[i] = 0.0;
      p.Deklinacja[i] = p.DeklinacjaPozniej[i] = 0.0;
    }
    return;
  }
  const TObrotyDaty& obroty = obrotyUrodz; // of tUrodz, the first pass's
  // The declination of an angle goes from its longitude on the mean equinox
  // through the nutation: the true sky's angles lie on the true equinox
  // already, so they go back to the mean one first.
  const double naSrednia = moment.CzasDynamiczny ? -obroty.DPsi : 0.0;
  if (katy == TKatyWRekordzie::DlaWykresu) {
    for (int i = Ascendent; i <= IC; ++i) {
      const bool teraz = i != IC, pozniej = i == Ascendent || i == MC;
      p.Deklinacja[i] =
          teraz ? NaStopnie(DeklinacjaSamaPunktu(p.DlugEkl[i] + naSrednia, obroty)) : 0.0;
      p.DeklinacjaPozniej[i] =
          pozniej ? NaStopnie(DeklinacjaSamaPunktu(p.DlugEklPozniej[i] + naSrednia, obroty)) : 0.0;
      p.SzerEkl[i] = 0.0;
      p.DlugEkl[i] = NaStopnieZakres(p.DlugEkl[i]);
      p.DlugEklPozniej[i] = NaStopnieZakres(p.DlugEklPozniej[i]);
    }
    return;
  }
  for (int i = Ascendent; i <= IC; ++i) {
    const TDeklinacjaPunktu d = DeklinacjaPunktu(p.DlugEkl[i] + naSrednia, tUrodz, obroty);
    p.DlugEkl[i] = NaStopnieZakres(p.DlugEkl[i]);
    p.Deklinacja[i] = NaStopnie(d.Deklinacja);
    p.SzerEkl[i] = NaStopnie(d.Szer);
    const TDeklinacjaPunktu dp = DeklinacjaPunktu(p.DlugEklPozniej[i] + naSrednia, tUrodz, obroty);
    p.DlugEklPozniej[i] = NaStopnieZakres(p.DlugEklPozniej[i]);
    p.DeklinacjaPozniej[i] = NaStopnie(dp.Deklinacja);
  }
}

} // namespace obliczenia
