/*
 * Builds the transit chart of `urodz --tranzyt` and writes it as one JSON object. `ParsujChwile`
 * reads the moment and `WykonajTranzytUrodz` turns it into a Modified Julian Date, using the
 * birth's offset unless the moment is marked UT. It then computes the sky of that moment over the
 * birth place and takes the settings with the transit orb set. From these it computes the
 * cross-aspect chart and appends the comparison chart, the accuracy note and the settings to one
 * line of output.
 */
#include "tranzyt_urodz.h"

#include "chwila_miejsca.h"
#include "json_wykresu.h"
#include "opcje_ustawien.h"
#include "opcje_wykresu.h"
#include "pola_urodz.h"
#include "wykres_tranzytowy.h"

#include "czas.h"

#include <ostream>

namespace wiersz_polecen {

namespace {

struct TChwilaTranzytu {
  obliczenia::TDataKalendarzowa Data;
  obliczenia::TCzasZegarowy Czas;
  bool UT = false; // written with "Z": universal time, not the birth's offset
};

// The moment is split at the first `T`, `t` or space, after a trailing `Z` or `z` has been cut
// off. For example, "2027-03-15T12:00Z" gives the date 2027-03-15, the time 12:00 and `UT` set.
TWynik<TChwilaTranzytu> ParsujChwile(std::string_view tekst) {
  tekst = Przytnij(tekst);
  TChwilaTranzytu c;
  if (!tekst.empty() && (tekst.back() == 'Z' || tekst.back() == 'z')) {
    c.UT = true;
    tekst.remove_suffix(1);
  }
  const auto t = tekst.find_first_of("Tt ");
  if (t == std::string_view::npos)
    return BladDanych("opcja --tranzyt: oczekiwano chwili RRRR-MM-DDTGG:MM (np. "
                      "2027-03-15T12:00), a dla czasu UT z literą Z na końcu.",
                      "--tranzyt");
  const auto data = ParsujDate(tekst.substr(0, t), "--tranzyt");
  if (!data)
    return data.Blad();
  const auto czas = ParsujCzas(tekst.substr(t + 1), "--tranzyt");
  if (!czas)
    return czas.Blad();
  c.Data = *data;
  c.Czas = *czas;
  return c;
}

} // namespace

int WykonajTranzytUrodz(TKontekst& k, const TOpcje& opcje,
                        const wykres::TDaneKosmotypuUrodz& urodzenie) {
  // Chart options read after the birth data, other than `--dane`, end the call with an error here,
  // since this output is JSON only.
  for (const TOpcjaWykresu* o : OpcjeWykresu())
    if (o->PoUrodz && o->Opcja.Nazwa != "--dane" && opcje.contains(o->Opcja.Nazwa))
      return ZglosBlad(k, BladDanych("opcja " + std::string(o->Opcja.Nazwa) +
                                         " nie działa z --tranzyt: wykres tranzytowy wypisuje "
                                         "się tylko jako JSON.",
                                     std::string(o->Opcja.Nazwa)));
  const auto chwila = ParsujChwile(opcje.at(std::string(OpcjaTranzytu.Nazwa)));
  if (!chwila)
    return ZglosBlad(k, chwila.Blad());
  // The offset is in minutes and is taken off the clock hour. For example, 12:00 with an offset of
  // 120 gives 12 + 0 − 2 = 10 hours UT, while 12:00Z stays at 12.
  const int przes = chwila->UT ? 0 : urodzenie.PrzesGMT;
  const double mjd =
      obliczenia::ObliczMJD(chwila->Data.Dzien, chwila->Data.Miesiac, chwila->Data.Rok,
                            chwila->Czas.Godzina + chwila->Czas.Minuta / 60.0 - przes / 60.0);
  const auto dane =
      prognozy::DaneChwili(prognozy::DaneTranzytow(), mjd, prognozy::MiejsceUrodzenia(urodzenie),
                           prognozy::TDokladnoscChwili::Minuta);
  const auto ustawienia = UstawieniaDlaPolecenia(k, opcje, TZestawOrbow::Tranzyty);
  if (!ustawienia)
    return ZglosBlad(k, ustawienia.Blad().Komunikat, KodWyjsciaWykresu(ustawienia.Blad()));
  const auto wykres = prognozy::ObliczWykresTranzytowy(urodzenie, dane, *ustawienia);
  if (!wykres)
    return ZglosBlad(k, wykres.Blad());
  std::string json;
  // The accuracy note covers both the birth data and the moment's data. The settings carry one ΔT
  // per chart, birth first and the moment second.
  DopiszWykresPorownJson(json, urodzenie, dane, *wykres);
  DopiszUwageDokladnosciJson(json, UwagaDokladnosciDanych({&urodzenie, &dane}));
  DopiszUstawieniaJson(json, *ustawienia, TZestawOrbow::Tranzyty,
                       {DeltaTSekund(urodzenie, *ustawienia), DeltaTSekund(dane, *ustawienia)});
  json += '\n';
  k.Wy << json;
  return KodSukces;
}

std::string PomocTranzytuUrodz() {
  return "  --tranzyt RRRR-MM-DDTGG:MM  zamiast wykresu urodzeniowego wykres tranzytowy tej\n"
         "                      chwili (czas według przesunięcia urodzenia; z literą Z na\n"
         "                      końcu czas UT): wykres urodzeniowy (Wykres1), planety\n"
         "                      tranzytujące nad miejscem urodzenia (Wykres2) i aspekty\n"
         "                      między nimi w orbach tranzytów, jak w poleceniu porown\n";
}

} // namespace wiersz_polecen
