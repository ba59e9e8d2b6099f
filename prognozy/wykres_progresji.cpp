#include "wykres_progresji.h"

#include "analiza_wykresu.h"
#include "czas.h"
#include "efemeryda_silnika.h"
#include "lista_progresji.h"
#include "powroty.h"

#include <algorithm>
#include <cmath>

namespace prognozy {
namespace {

double Dodaj(double stopnie, double luk) {
  return std::fmod(stopnie + luk + 720.0, 360.0);
}

// The natal positions moved on by the arc: longitudes and cusps; latitudes and
// declinations stay the natal ones (a direction moves along the ecliptic only).
wykres::TPozycjeCial Przesun(wykres::TPozycjeCial p, double luk) {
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

kosmotyp::TWynik<TWykresProgresji>
ObliczWykresProgresji(const wykres::TDaneKosmotypuUrodz& osoba, double naDzien, TRodzajRuchu rodzaj,
                      const wykres::TUstawieniaObliczen& ustawienia, double orb) {
  const auto natalny = wykres::ObliczWykresUrodzZPozycjami(osoba, ustawienia);
  if (!natalny)
    return natalny.Blad();
  const double urodzenie = MjdUrodzenia(osoba);
  TWykresProgresji w;
  w.LukSloneczny = LukSloneczny(urodzenie, naDzien, EfemerydaSilnika(ustawienia.CzasDynamiczny));
  w.DaneRuchu = DaneChwili(osoba, MomentProgresji(urodzenie, naDzien), MiejsceUrodzenia(osoba));
  wykres::TObliczonyWykresUrodz ruch;
  if (rodzaj == TRodzajRuchu::Progresja) {
    auto p = wykres::ObliczWykresUrodzZPozycjami(w.DaneRuchu, ustawienia);
    if (!p)
      return p.Blad();
    ruch = std::move(*p);
  } else {
    ruch.Moment = natalny->Moment;
    ruch.Pozycje = Przesun(natalny->Pozycje, w.LukSloneczny);
    ruch.Wykres = wykres::ZlozWykresUrodz(
        ruch.Pozycje,
        wykres::AnalizujWykres(wykres::OrbyUrodzZUstawien(ustawienia), ruch.Moment, ruch.Pozycje),
        obliczenia::ObliczCzasGwiazdowy(ruch.Moment));
  }
  // The cross grid: only aspects within the tight orb of every kind.
  wykres::TStanOrbow orby = wykres::OrbyUrodzZUstawien(ustawienia);
  std::array<double, wykres::LiczbaRodzajowKatowych> granice{};
  for (int k = 0; k < wykres::LiczbaRodzajowKatowych; ++k) {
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
