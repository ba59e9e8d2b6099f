#include "wydruki.h"

namespace wydruki {

kosmotyp::TStatus DrukujWykresUrodz(TSilnikWydrukow& silnik, const QString& nazwa,
                                    const QString& miejsce, const QString& dataCzas,
                                    const TRysunkiUrodz& rysunki) {
  PrzygotujUrodz(silnik.RCCWydrukUrodz, nazwa, miejsce, dataCzas, rysunki);
  auto status =
      UruchomRaport(silnik, PlikProjektuWydrukow, RaportUrodz, NazwaPolaczeniaUrodz, KolumnyUrodz(),
                    [&] { return OddajWierszUrodz(silnik.RCCWydrukUrodz); });
  silnik.RCCWydrukUrodz.Rysunki = {}; // also when the report never read them
  return status;
}

kosmotyp::TStatus DrukujWykresPorown(TSilnikWydrukow& silnik, const TTekstyPorown& teksty,
                                     const TRysunkiPorown& rysunki) {
  PrzygotujPorown(silnik.RCCWydrukPorown, teksty, rysunki);
  auto status =
      UruchomRaport(silnik, PlikProjektuWydrukow, RaportPorown, NazwaPolaczeniaPorown,
                    KolumnyPorown(), [&] { return OddajWierszPorown(silnik.RCCWydrukPorown); });
  silnik.RCCWydrukPorown.Rysunki = {};
  return status;
}

kosmotyp::TStatus DrukujInterpretacje(TSilnikWydrukow& silnik, const TDaneWydrukInterpret& dane) {
  PrzygotujInterpretacje(silnik.RCCWydrukInterpret, dane);
  return UruchomRaport(silnik, PlikProjektuWydrukow, RaportInterpretacja, NazwaPolaczeniaInterpret,
                       KolumnyInterpret(),
                       [&] { return OddajWierszInterpret(silnik.RCCWydrukInterpret); });
}

kosmotyp::TStatus DrukujInterpretacjePorown(TSilnikWydrukow& silnik,
                                            const TDaneWydrukPorownInterpret& dane) {
  PrzygotujInterpretacjePorown(silnik.RCCWydrukInterpret, dane);
  return UruchomRaport(silnik, PlikProjektuWydrukowPorown, RaportInterpretacja,
                       NazwaPolaczeniaInterpret, KolumnyInterpret(),
                       [&] { return OddajWierszInterpret(silnik.RCCWydrukInterpret); });
}

} // namespace wydruki
