/*
 * Builds, for a return or for progressions, one result holding the computed chart and its point
 * texts. Each step is checked in turn, and the first failure is returned unchanged. The return
 * takes its texts from this module's solar and lunar functions. The progressions also get one text
 * for each event of their list.
 */
#include "prognozy_z_opisami.h"

#include "opisy_listy_progresji.h"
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
  auto opisy = z.Rodzaj == TRodzajPowrotu::Solariusz ? OpisySolariusza(mag, w->Wykres, czasZnany)
                                                     : OpisyLunariusza(mag, w->Wykres, czasZnany);
  if (!opisy)
    return opisy.Blad();
  return TPowrotZOpisami{std::move(*w), std::move(*opisy)};
}

kosmotyp::TWynik<TProgresjeZOpisami> ProgresjeZOpisami(const TZadanieProgresji& z,
                                                       const kartoteka::TMagazyn& mag) {
  auto ustawienia = kartoteka::CzytajUstawienia(mag);
  if (!ustawienia)
    return ustawienia.Blad();
  // The progressions are computed from the request and the settings alone; only the texts need the
  // store.
  auto p = ObliczProgresje(z, ustawienia->Ustawienia);
  if (!p)
    return p.Blad();
  auto opisy = OpisyProgresji(mag, p->Wykres.Porown, !z.Osoba.CzasNieznany);
  if (!opisy)
    return opisy.Blad();
  // The list texts come from the computed events, so they must be looked up after ObliczProgresje
  // succeeds.
  auto opisyListy = OpisyListyProgresji(mag, p->Zdarzenia);
  if (!opisyListy)
    return opisyListy.Blad();
  return TProgresjeZOpisami{std::move(*p), std::move(*opisy), std::move(*opisyListy)};
}

} // namespace powroty
