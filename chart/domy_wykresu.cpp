#include "domy_wykresu.h"

#include <cmath>

namespace wykres {

bool CzasZnany(const TWykresUrodz& w) {
  return w.PozycjaDomu[1].Znak != 0;
}

int DomWsrodWierzcholkow(const TTablicaOd1<double, 12>& domy, double dlugosc) {
  int dom = 0;
  for (int h = 1; h <= 12; ++h) {
    const double od = domy[h], dod = domy[h % 12 + 1];
    const bool przez0 = !(dod - od > 0.0);
    if (przez0 ? (od <= dlugosc || dlugosc < dod) : (od <= dlugosc && dlugosc < dod))
      dom = h;
  }
  return dom;
}

int DomDlugosci(const TWykresUrodz& w, double dlugosc) {
  if (!CzasZnany(w))
    return 0;
  // Sign and degree give back the cusp's longitude to the last bit: the
  // degree was taken off a multiple of 30 no more than twice its size.
  TTablicaOd1<double, 12> domy;
  for (int h = 1; h <= 12; ++h)
    domy[h] = 30.0 * (w.PozycjaDomu[h].Znak - 1) + w.PozycjaDomu[h].Stopien;
  if (!(dlugosc >= 0.0 && dlugosc < 360.0))
    dlugosc = std::fmod(std::fmod(dlugosc, 360.0) + 360.0, 360.0);
  return DomWsrodWierzcholkow(domy, dlugosc);
}

} // namespace wykres
