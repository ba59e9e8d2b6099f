#include "efemeryda_silnika.h"

#include "aspekty.h"
#include "delta_t.h"
#include "efemeryda.h"

namespace prognozy {
TEfemerydaTranzytow EfemerydaSilnika(bool czasDynamiczny) {
  return [czasDynamiczny](int planeta, double mjd) {
    const double t = czasDynamiczny ? mjd + obliczenia::DeltaTDni(mjd) : mjd;
    const obliczenia::TRuchDlugosci r = obliczenia::RuchDlugosci(planeta, t);
    return TStanRuchu{r.Dlug, r.PredkoscDlug};
  };
}

double OrbTranzytuDomyslny(int rodzaj) {
  switch (rodzaj) {
  case 0:  // koniunkcja
  case 9:  // kwadratura
  case 11: // trygon
  case 15: // opozycja
    return 2.0;
  case 7: // sekstyl
    return 1.5;
  default:
    return 1.0;
  }
}

std::vector<TAspektTranzytu> AspektyTranzytowDomyslne() {
  std::vector<TAspektTranzytu> aspekty;
  for (int rodzaj : {0, 7, 9, 11, 15}) {
    aspekty.push_back({rodzaj, wykres::TablicaKatow[rodzaj].Kat, OrbTranzytuDomyslny(rodzaj)});
  }
  return aspekty;
}

} // namespace prognozy
