/*
 * Runs the whole preparation in order: the settings, the computation, the wheel's point texts and
 * the list's row texts. It returns the first error unchanged, or otherwise all three results
 * together.
 */
#include "progresje_z_opisami.h"

#include "opisy_listy_progresji.h"
#include "ustawienia.h"

namespace progresje {

kosmotyp::TWynik<TProgresjeZOpisami> ProgresjeZOpisami(const TZadanieProgresji& z,
                                                       const kartoteka::TMagazyn& mag) {
  auto ustawienia = kartoteka::CzytajUstawienia(mag);
  if (!ustawienia)
    return ustawienia.Blad();
  auto p = ObliczProgresje(z, ustawienia->Ustawienia);
  if (!p)
    return p.Blad();
  auto opisy = interpretacja::OpisyProgresji(mag, p->Wykres.Porown, !z.Osoba.CzasNieznany);
  if (!opisy)
    return opisy.Blad();
  auto opisyListy = OpisyListyProgresji(mag, p->Zdarzenia);
  if (!opisyListy)
    return opisyListy.Blad();
  return TProgresjeZOpisami{std::move(*p), std::move(*opisy), std::move(*opisyListy)};
}

} // namespace progresje
