// The subcommands' failures as the program reports them: message and exit status.
#include "polecenia.h"

#include "przyczyna_bledu.h"

#include <ostream>

namespace wiersz_polecen {

int ZglosBlad(TKontekst& kontekst, std::string_view komunikat, int kod) {
  kontekst.Bledy << NazwaProgramu << ": " << komunikat << '\n';
  return kod;
}

int KodWyjscia(const kosmotyp::TBlad& blad) {
  using kosmotyp::TRodzajBledu;
  if (blad.Rodzaj == TRodzajBledu::BledneDane)
    return KodBladDanych;
  // A file of an output option ("--pdf") that could not be written.
  if (blad.Rodzaj == TRodzajBledu::BladPliku && blad.Pole.starts_with("--"))
    return KodBladZapisu;
  return KodBladObliczen;
}

std::string BladWyjscia(int kodBledu) {
  // A stream that failed without a system error (a closed descriptor held by
  // /dev/null) gives no reason.
  return "nie udało się zapisać wyniku na standardowe wyjście" +
         (kodBledu != 0 ? ": " + kosmotyp::PrzyczynaBledu(kodBledu) : std::string()) + ".";
}

int KodWyjsciaWykresu(const kosmotyp::TBlad& blad) {
  using kosmotyp::TRodzajBledu;
  switch (blad.Rodzaj) {
  case TRodzajBledu::BazaZajeta:
  case TRodzajBledu::BazaTylkoDoOdczytu:
  case TRodzajBledu::BazaObca:
  case TRodzajBledu::BladBazy:
    return KodBladBazy;
  default:
    return KodWyjscia(blad);
  }
}

int ZglosBlad(TKontekst& kontekst, const kosmotyp::TBlad& blad) {
  return ZglosBlad(kontekst, blad.Komunikat, KodWyjscia(blad));
}

} // namespace wiersz_polecen
