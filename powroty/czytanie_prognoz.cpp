/*
 * Builds the reading data of a return and of progressions. Both start from the name, date and time
 * and place copied from the heading by ZNaglowkiem. A return joins its point texts, or falls back
 * to its note when they are empty. Progressions take the aspect text of their list and put the
 * Moon's text above the list's Moon part.
 */
#include "czytanie_prognoz.h"

#include "teksty_opisow.h"
#include "teksty_powrotow.h"

#include <QStringList>

namespace powroty {

using interpretacja::LFCR;

namespace {

// Only these three fields are filled; the rest of the record keeps its defaults.
wydruki::TDaneWydrukInterpret ZNaglowkiem(const interpretacja::TNaglowekOsoby& n) {
  wydruki::TDaneWydrukInterpret d;
  d.Nazwa = n.Nazwa;
  d.DataCzas = n.DataCzas;
  d.Miejsce = n.Miejsce;
  return d;
}

} // namespace

wydruki::TDaneWydrukInterpret CzytaniePowrotu(const TPowrot& p, const TOpisyPunktow& opisy) {
  wydruki::TDaneWydrukInterpret d = ZNaglowkiem(p.Naglowek);
  QStringList czesci;
  for (const QString* t : {&opisy.Ascendent, &opisy.Slonce, &opisy.Ksiezyc})
    if (!t->isEmpty())
      czesci << *t;
  d.OpisPlanet = czesci.isEmpty() ? p.Uwaga : czesci.join(LFCR + LFCR);
  return d;
}

wydruki::TDaneWydrukInterpret CzytanieProgresji(const TProgresje& p, const TOpisyPunktow& opisy) {
  // Computed once from the rows; both its aspect and Moon parts are used below.
  const interpretacja::TTekstListyProgresji lista = interpretacja::TekstListyProgresji(p.Wiersze);
  wydruki::TDaneWydrukInterpret d = ZNaglowkiem(p.Naglowek);
  d.OpisPlanet = lista.Aspekty;
  // With no Moon text, only the list's Moon part is shown; otherwise the text comes first, then
  // two LFCR.
  d.OpisAspektow =
      opisy.Ksiezyc.isEmpty() ? lista.Ksiezyc : opisy.Ksiezyc + LFCR + LFCR + lista.Ksiezyc;
  return d;
}

} // namespace powroty
