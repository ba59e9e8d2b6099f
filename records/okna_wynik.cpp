/*
 * Turns store and zone-rule failures into the texts windows show. WpisywanyWPole marks date, time
 * and offset failures so podstawa::TekstBleduOkna can word them for a typed edit; BladOkna copies
 * a failure with that text, and UstalPrzesuniecie turns the zone result into minutes or a message.
 */
#include "okna_wynik.h"

#include "bledy_okien.h"
#include "pola_kartoteki.h"

namespace kartoteka {

namespace {

bool WpisywanyWPole(TPoleKartoteki pole) {
  return pole == TPoleKartoteki::Data || pole == TPoleKartoteki::Czas ||
         pole == TPoleKartoteki::Przesuniecie;
}

} // namespace

QString TekstBleduOkna(const kosmotyp::TBlad& blad) {
  return podstawa::TekstBleduOkna(blad, WpisywanyWPole(PoleBledu(blad)));
}

TBlad BladOkna(const TBlad& blad) {
  TBlad w = blad;
  w.Komunikat = TekstBleduOkna(blad).toStdString();
  return w;
}

TUstalenieGMT UstalPrzesuniecie(obliczenia::TDataCzas moment,
                                const strefy::TDialogiStref& dialogi) {
  auto w = strefy::UstalPrzesuniecieGMT(moment, dialogi);
  if (w)
    return {*w, {}};
  if (w.Blad().Rodzaj == kosmotyp::TRodzajBledu::Anulowano)
    return {};
  return {std::nullopt, TekstBleduOkna(w.Blad())};
}

} // namespace kartoteka
