/*
 * Builds the printed progressions reading. It takes the header's reading and the aspect list text,
 * and puts the Moon description, when there is one, and two line breaks before the Moon list.
 */
#include "czytanie_progresji.h"

#include "teksty_opisow.h"
#include "teksty_progresji.h"

namespace progresje {

using interpretacja::LFCR;

wydruki::TDaneWydrukInterpret CzytanieProgresji(const TProgresje& p,
                                                const interpretacja::TOpisyPunktow& opisy) {
  const TTekstListyProgresji lista = TekstListyProgresji(p.Wiersze);
  wydruki::TDaneWydrukInterpret d = interpretacja::CzytanieZNaglowkiem(p.Naglowek);
  d.OpisPlanet = lista.Aspekty;
  d.OpisAspektow =
      opisy.Ksiezyc.isEmpty() ? lista.Ksiezyc : opisy.Ksiezyc + LFCR + LFCR + lista.Ksiezyc;
  return d;
}

} // namespace progresje
