// The batch as a subcommand: the settings of the data folder when --dane names one.
#include "opcje_ustawien.h"
#include "polecenia.h"
#include "wsadowo.h"

namespace wiersz_polecen {

namespace {

int WykonajWsadowoZKatalogu(TKontekst& k) {
  return WykonajWsadowo(k, [](TKontekst& kontekst, const TOpcje& opcje) {
    return UstawieniaDlaPolecenia(kontekst, opcje, TZestawOrbow::Urodz);
  });
}

} // namespace

extern const TPolecenie PolecenieWsadowo = {
    "wsadowo", "wiele wykresów urodzeniowych: CSV na wejściu, JSON Lines na wyjściu", PomocWsadowo,
    WykonajWsadowoZKatalogu};

} // namespace wiersz_polecen
