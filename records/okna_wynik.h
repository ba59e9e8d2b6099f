#pragma once
// How the card index windows read the store's results and the zone rules'
// answer: one place to follow when those shapes change.
#include "strefy_czas.h"
#include "wynik_kartoteki.h"

#include <QString>

#include <optional>

namespace kartoteka {

template <class W> bool Udane(const W& w) {
  return w.Ok();
}
// The window's text of a failure (podstawa::TekstBleduOkna): a "Podaj …" about
// a date, time or offset typed into an edit says the edit may be left with Esc.
QString TekstBleduOkna(const kosmotyp::TBlad& blad);
// The failure's text as a window shows it (meaningful only when !Udane(w)).
template <class W> QString TekstBledu(const W& w) {
  return TekstBleduOkna(w.Blad());
}
// The failure with the text a window shows for it, for a check that hands
// its failures to a window as they are to be shown.
TBlad BladOkna(const TBlad& blad);
template <class W> auto& Wartosc(W& w) {
  return w.Wartosc();
}

// The offset of a Polish place settled by the rules, asking the user through
// the dialogs. No value: cancelled or failed; Komunikat is what is still to be
// shown (empty when the user cancelled).
struct TUstalenieGMT {
  std::optional<std::int32_t> Minuty;
  QString Komunikat;
};
TUstalenieGMT UstalPrzesuniecie(obliczenia::TDataCzas moment, const strefy::TDialogiStref& dialogi);

} // namespace kartoteka
