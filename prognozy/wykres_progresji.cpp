/*
 * Builds the progressed or directed chart as a comparison with the natal chart.
 * ObliczWykresProgresji computes the natal chart first and returns its error if it fails. A
 * progression computes a whole chart for the progressed moment at the birth place; when the birth
 * time is known, its angles come from the chosen method. A direction keeps the natal moment and
 * moves the natal positions by the solar arc. The moved chart is then assembled with its own
 * analysis and sidereal time, and the cross aspects are cut down to the tight orb.
 */
#include "wykres_progresji.h"

#include "analiza_wykresu.h"
#include "czas.h"
#include "efemeryda_silnika.h"
#include "lista_progresji.h"
#include "szukanie_powrotow.h"

#include <algorithm>
#include <cmath>

namespace prognozy {
namespace {

double Dodaj(double stopnie, double luk) {
  // Adding 720 keeps the fmod argument non-negative for sums down to -720. For example, 350 + 20
  // gives 1090, and fmod gives 10.
  return std::fmod(stopnie + luk + 720.0, 360.0);
}

// The natal positions moved on by the arc: longitudes and cusps; latitudes and
// declinations stay the natal ones (a direction moves along the ecliptic only).
wykres::TPozycjeCial Przesun(wykres::TPozycjeCial p, double luk) {
  // Points 1..16 and cusps 1..12 move; index 0 is left as it is.
  for (int i = 1; i <= 16; ++i) {
    p.DlugEkl[i] = Dodaj(p.DlugEkl[i], luk);
    p.DlugEklPozniej[i] = Dodaj(p.DlugEklPozniej[i], luk);
  }
  for (int d = 1; d <= 12; ++d) {
    p.Domy[d] = Dodaj(p.Domy[d], luk);
    p.DomyPozniej[d] = Dodaj(p.DomyPozniej[d], luk);
  }
  return p;
}

} // namespace

std::optional<double> ChwilaProgresji(double urodzenie, double naDzien, std::int32_t przesGMT) {
  // Gives the local day number. For example, MJD 60000.95 UT with offset 120 gives 60001.033,
  // which floors to local day 60001.
  const auto dzien = [przesGMT](double mjd) { return std::floor(mjd + przesGMT / 1440.0); };
  if (dzien(naDzien) < dzien(urodzenie))
    return std::nullopt;
  // On the birthday, a moment earlier than the birth becomes the birth moment itself.
  return std::max(naDzien, urodzenie);
}

kosmotyp::TWynik<TWykresProgresji>
ObliczWykresProgresji(const wykres::TDaneKosmotypuUrodz& osoba, double naDzien, TRodzajRuchu rodzaj,
                      const wykres::TUstawieniaObliczen& ustawienia, double orb,
                      TOsieProgresji osie) {
  const auto natalny = wykres::ObliczWykresUrodzZPozycjami(osoba, ustawienia);
  if (!natalny)
    return natalny.Blad();
  const double urodzenie = MjdUrodzenia(osoba);
  const TEfemerydaTranzytow efemeryda = EfemerydaSilnika(ustawienia.CzasDynamiczny);
  TWykresProgresji w;
  w.LukSloneczny = LukSloneczny(urodzenie, naDzien, efemeryda);
  w.DaneRuchu = DaneChwili(osoba, MomentProgresji(urodzenie, naDzien), MiejsceUrodzenia(osoba));
  w.Osie = osie;
  wykres::TObliczonyWykresUrodz ruch;
  obliczenia::TCzasZegarowy czasGwiazdowy;
  if (rodzaj == TRodzajRuchu::Progresja) {
    auto p = wykres::ObliczWykresUrodzZPozycjami(w.DaneRuchu, ustawienia);
    if (!p)
      return p.Blad();
    ruch = std::move(*p);
    czasGwiazdowy = obliczenia::ObliczCzasGwiazdowy(ruch.Moment);
    // With an unknown birth time, the sidereal time of the progressed moment itself stays in use.
    if (!osoba.CzasNieznany) {
      // The angles of the progressed moment itself turn a degree a day of
      // life: the method's meridian replaces them.
      const TOsieNatalne n = OsieNatalne(natalny->Moment, natalny->Pozycje, ustawienia.SystemDomow);
      if (auto s = UstawOsieProgresji(osie, n, naDzien, efemeryda, ruch.Pozycje); !s)
        return s.Blad();
      czasGwiazdowy = CzasGwiazdowyZRamc(RamcProgresji(osie, n, naDzien, efemeryda));
    }
  } else {
    // A direction keeps the natal moment, so the sidereal time and the analysis use the birth
    // instant with the moved positions.
    ruch.Moment = natalny->Moment;
    ruch.Pozycje = Przesun(natalny->Pozycje, w.LukSloneczny);
    czasGwiazdowy = obliczenia::ObliczCzasGwiazdowy(ruch.Moment);
  }
  ruch.Wykres = wykres::ZlozWykresUrodz(
      ruch.Pozycje,
      wykres::AnalizujWykres(wykres::OrbyUrodzZUstawien(ustawienia), ruch.Moment, ruch.Pozycje),
      czasGwiazdowy, ustawienia.SystemDomow);
  // The cross grid: only aspects within the tight orb of every kind.
  wykres::TStanOrbow orby = wykres::OrbyUrodzZUstawien(ustawienia);
  std::array<double, wykres::LiczbaRodzajowKatowych> granice{};
  for (int k = 0; k < wykres::LiczbaRodzajowKatowych; ++k) {
    // Each kind's search orb is widened to at least orb, so pairs within orb are found even where
    // a kind's own orb is smaller. Disabled kinds get a limit of 0. For example, with orb 1 and a
    // kind's orb of 0.5, the search uses 1 and keeps pairs within 1.
    orby.TablicaOrbow[k] = std::max(orby.TablicaOrbow[k], orb);
    granice[k] = orby.Wlaczony[k] ? orb : 0.0;
  }
  w.Porown.Wykres1 = natalny->Wykres;
  w.Porown.Wykres2 = ruch.Wykres;
  w.Porown.AspektyPorown = wykres::WybierzAspektyPorown(
      wykres::ObliczAspektyPorown(orby, natalny->Moment, natalny->Pozycje, ruch.Moment,
                                  ruch.Pozycje),
      granice);
  return w;
}

} // namespace prognozy
