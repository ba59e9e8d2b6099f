#include "lista_progresji.h"

#include "aspekty.h"

#include <algorithm>

namespace prognozy {

std::vector<TZdarzenieProgresji> ListaProgresji(const TZapytanieProgresji& zp,
                                                const TEfemerydaTranzytow& efemeryda) {
  TZapytanieTranzytow z;
  z.Od = zp.Urodzenie + zp.WiekOd * RokZwrotnikowy;
  z.Do = zp.Urodzenie + zp.WiekDo * RokZwrotnikowy;
  z.SkalaCzasu = RokZwrotnikowy;
  z.Postoje = false;
  z.Znaki = false;
  for (int p = 1; p <= 10; ++p)
    z.Punkty.push_back({p, zp.DlugNatalne[p]});
  if (zp.ZOsiami) {
    z.Punkty.push_back({13, zp.DlugNatalne[13]});
    z.Punkty.push_back({15, zp.DlugNatalne[15]});
  }
  for (int rodzaj : {0, 7, 9, 11, 15})
    z.Aspekty.push_back({rodzaj, wykres::TablicaKatow[rodzaj].Kat, zp.Orb});

  std::vector<TZdarzenieProgresji> lista;
  const auto dodaj = [&](TRodzajProgresji rodzaj, const TZdarzenie& e) {
    lista.push_back({rodzaj, e, (e.Moment - zp.Urodzenie) / RokZwrotnikowy});
  };
  // A progressed or directed point on its own natal place at birth is no event.
  const auto odUrodzenia = [&](const TZdarzenie& e) {
    return e.Planeta == e.Punkt && e.Kat == 0.0 && e.Moment - zp.Urodzenie < 1.0;
  };
  const TEfemerydaTranzytow progresja = EfemerydaProgresji(zp.Urodzenie, efemeryda);
  z.Planety = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  for (const TZdarzenie& e : SzukajZdarzen(z, progresja))
    if (!odUrodzenia(e))
      dodaj(TRodzajProgresji::Progresja, e);
  // The directed Sun is the progressed Sun: listed once, as a progression.
  z.Planety = {2, 3, 4, 5, 6, 7, 8, 9, 10};
  if (zp.ZOsiami)
    z.Planety.insert(z.Planety.end(), {13, 15});
  for (const TZdarzenie& e :
       SzukajZdarzen(z, EfemerydaLukuSlonecznego(zp.Urodzenie, zp.DlugNatalne, efemeryda)))
    if (!odUrodzenia(e))
      dodaj(TRodzajProgresji::Dyrekcja, e);
  TZapytanieTranzytow ksiezyc = z;
  ksiezyc.Planety = {2};
  ksiezyc.Punkty.clear();
  ksiezyc.Aspekty.clear();
  ksiezyc.Znaki = true;
  if (zp.ZOsiami)
    ksiezyc.Domy.assign(zp.DomyNatalne + 1, zp.DomyNatalne + 13);
  for (const TZdarzenie& e : SzukajZdarzen(ksiezyc, progresja))
    dodaj(e.Rodzaj == TRodzajZdarzenia::Znak ? TRodzajProgresji::ZnakKsiezyca
                                             : TRodzajProgresji::DomKsiezyca,
          e);
  std::stable_sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) {
    return a.Zdarzenie.Moment < b.Zdarzenie.Moment;
  });
  return lista;
}

double LukSloneczny(double urodzenie, double data, const TEfemerydaTranzytow& efemeryda) {
  const double luk = RoznicaKatow(efemeryda(1, MomentProgresji(urodzenie, data)).Dlug,
                                  efemeryda(1, urodzenie).Dlug);
  return luk < 0.0 ? luk + 360.0 : luk;
}

} // namespace prognozy
