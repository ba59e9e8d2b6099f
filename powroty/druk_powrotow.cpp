/*
 * Wraps two reports of the engine as closures; each runs its report through DrukujNad with the
 * asking window as parent.
 */
#include "druk_powrotow.h"

#include "wydruki.h"

#include <QWidget>

namespace powroty {

TDrukPowrotow DrukPowrotowRaportami(wydruki::TSilnikWydrukow& silnik) {
  // Captured by pointer, so the engine must outlive the returned closures.
  wydruki::TSilnikWydrukow* s = &silnik;
  TDrukPowrotow d;
  d.DrukujListe = [s](QWidget* rodzic, const wydruki::TDaneWydrukInterpret& dane) {
    return wydruki::DrukujNad(*s, rodzic, [&] { return wydruki::DrukujListeProgresji(*s, dane); });
  };
  d.DrukujOpisy = [s](QWidget* rodzic, const wydruki::TDaneWydrukInterpret& dane) {
    return wydruki::DrukujNad(*s, rodzic, [&] { return wydruki::DrukujOpisySolariusza(*s, dane); });
  };
  return d;
}

} // namespace powroty
