#include "wydruki.h"

namespace wydruki {

namespace {

// "Jan Kowalski  Kraków  17.05.1980": the name, before the first double blank.
QString NazwaZLinii(const QString& linia) {
  return linia.section(QStringLiteral("  "), 0, 0).trimmed();
}

} // namespace

kosmotyp::TStatus DrukujWykresUrodz(TSilnikWydrukow& silnik, const QString& nazwa,
                                    const QString& miejsce, const QString& dataCzas,
                                    const TRysunkiUrodz& rysunki) {
  PrzygotujUrodz(silnik.RCCWydrukUrodz, nazwa, miejsce, dataCzas, rysunki);
  auto status = UruchomRaport(
      silnik, PlikProjektuWydrukow, RaportUrodz, NazwaPolaczeniaUrodz, KolumnyUrodz(),
      [&] { return OddajWierszUrodz(silnik.RCCWydrukUrodz); },
      QStringLiteral("Kosmotyp urodzeniowy – %1").arg(nazwa.trimmed()));
  silnik.RCCWydrukUrodz.Rysunki = {}; // also when the report never read them
  return status;
}

kosmotyp::TStatus DrukujWykresChwili(TSilnikWydrukow& silnik, const QString& nazwa,
                                     const QString& miejsce, const QString& dataCzas,
                                     const TRysunkiUrodz& rysunki, const QString& tytul) {
  PrzygotujUrodz(silnik.RCCWydrukUrodz, nazwa, miejsce, dataCzas, rysunki);
  auto status = UruchomRaport(
      silnik, PlikProjektuWydrukow, RaportUrodz, NazwaPolaczeniaUrodz, KolumnyUrodz(),
      [&] { return OddajWierszUrodz(silnik.RCCWydrukUrodz); }, tytul);
  silnik.RCCWydrukUrodz.Rysunki = {};
  return status;
}

kosmotyp::TStatus DrukujWykresPorown(TSilnikWydrukow& silnik, const TTekstyPorown& teksty,
                                     const TRysunkiPorown& rysunki) {
  PrzygotujPorown(silnik.RCCWydrukPorown, teksty, rysunki);
  auto status = UruchomRaport(
      silnik, PlikProjektuWydrukow, RaportPorown, NazwaPolaczeniaPorown, KolumnyPorown(),
      [&] { return OddajWierszPorown(silnik.RCCWydrukPorown); },
      QStringLiteral("Kosmotyp porównawczy – %1 i %2")
          .arg(teksty[0].trimmed(), teksty[3].trimmed()));
  silnik.RCCWydrukPorown.Rysunki = {};
  return status;
}

kosmotyp::TStatus DrukujInterpretacje(TSilnikWydrukow& silnik, const TDaneWydrukInterpret& dane) {
  PrzygotujInterpretacje(silnik.RCCWydrukInterpret, dane);
  return UruchomRaport(
      silnik, PlikProjektuWydrukow, RaportInterpretacja, NazwaPolaczeniaInterpret,
      KolumnyInterpret(), [&] { return OddajWierszInterpret(silnik.RCCWydrukInterpret); },
      QStringLiteral("Interpretacja kosmotypu urodzeniowego – %1").arg(dane.Nazwa.trimmed()));
}

kosmotyp::TStatus DrukujListeProgresji(TSilnikWydrukow& silnik, const TDaneWydrukInterpret& dane) {
  PrzygotujInterpretacje(silnik.RCCWydrukInterpret, dane);
  return UruchomRaport(
      silnik, PlikProjektuWydrukow, RaportProgresje, NazwaPolaczeniaInterpret, KolumnyInterpret(),
      [&] { return OddajWierszInterpret(silnik.RCCWydrukInterpret); }, dane.Nazwa.trimmed());
}

kosmotyp::TStatus DrukujOpisySolariusza(TSilnikWydrukow& silnik, const TDaneWydrukInterpret& dane) {
  PrzygotujInterpretacje(silnik.RCCWydrukInterpret, dane);
  return UruchomRaport(
      silnik, PlikProjektuWydrukow, RaportSolariusz, NazwaPolaczeniaInterpret, KolumnyInterpret(),
      [&] { return OddajWierszInterpret(silnik.RCCWydrukInterpret); }, dane.Nazwa.trimmed());
}

kosmotyp::TStatus DrukujInterpretacjePorown(TSilnikWydrukow& silnik,
                                            const TDaneWydrukPorownInterpret& dane) {
  PrzygotujInterpretacjePorown(silnik.RCCWydrukInterpret, dane);
  return UruchomRaport(
      silnik, PlikProjektuWydrukowPorown, RaportInterpretacja, NazwaPolaczeniaInterpret,
      KolumnyInterpret(), [&] { return OddajWierszInterpret(silnik.RCCWydrukInterpret); },
      QStringLiteral("Interpretacja kosmotypu porównawczego – %1 i %2")
          .arg(NazwaZLinii(dane.LiniaA), NazwaZLinii(dane.LiniaB)));
}

} // namespace wydruki
