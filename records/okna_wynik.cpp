#include "okna_wynik.h"

namespace kartoteka::okna {

TUstalenieGMT UstalPrzesuniecie(obliczenia::TDataCzas moment,
                                const strefy::TDialogiStref& dialogi) {
  try {
    const strefy::TUstalonePrzesuniecie u = strefy::UstalPrzesuniecieGMT(moment, dialogi);
    if (u.Anulowane)
      return {};
    return {u.Minuty, {}};
  } catch (const strefy::TBladKonwersjiCzasu&) {
    // The rules have shown the message through dialogi.PokazKomunikat.
    return {};
  }
}

} // namespace kartoteka::okna
