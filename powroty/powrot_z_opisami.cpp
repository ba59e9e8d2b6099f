/*
 * Reads the calculation settings, computes the return, and looks up its point texts in the
 * interpretacja tables, solar or lunar according to the request's kind. Each step is checked in
 * turn, and the first failure is returned as it is.
 */
#include "powrot_z_opisami.h"

#include "ustawienia.h"

namespace powroty {

kosmotyp::TWynik<TPowrotZOpisami> PowrotZOpisami(const TZadaniePowrotu& z,
                                                 const kartoteka::TMagazyn& mag,
                                                 const strefy::TDialogiStref& dialogi) {
  auto ustawienia = kartoteka::CzytajUstawienia(mag);
  if (!ustawienia)
    return ustawienia.Blad();
  auto w = ObliczPowrot(z, mag, ustawienia->Ustawienia, dialogi);
  if (!w)
    return w.Blad();
  const bool czasZnany = !z.Osoba.CzasNieznany;
  auto opisy = z.Rodzaj == TRodzajPowrotu::Solariusz
                   ? interpretacja::OpisySolariusza(mag, w->Wykres, czasZnany)
                   : interpretacja::OpisyLunariusza(mag, w->Wykres, czasZnany);
  if (!opisy)
    return opisy.Blad();
  return TPowrotZOpisami{std::move(*w), std::move(*opisy)};
}

} // namespace powroty
