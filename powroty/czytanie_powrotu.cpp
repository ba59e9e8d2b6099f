/*
 * Builds what a return's reading prints: the heading, then its Ascendant, Sun and Moon texts, or
 * the return's note when all three are empty.
 */
#include "czytanie_powrotu.h"

#include "teksty_opisow.h"

#include <QStringList>

namespace powroty {

using interpretacja::LFCR;

wydruki::TDaneWydrukInterpret CzytaniePowrotu(const TPowrot& p,
                                              const interpretacja::TOpisyPunktow& opisy) {
  wydruki::TDaneWydrukInterpret d = interpretacja::CzytanieZNaglowkiem(p.Naglowek);
  QStringList czesci;
  for (const QString* t : {&opisy.Ascendent, &opisy.Slonce, &opisy.Ksiezyc})
    if (!t->isEmpty())
      czesci << *t;
  // Empty texts are left out, and each pair of texts is parted by two LFCR.
  d.OpisPlanet = czesci.isEmpty() ? p.Uwaga : czesci.join(LFCR + LFCR);
  return d;
}

} // namespace powroty
