// kosmotyp-oblicz urodz: one natal chart as a JSON object.
#include "json_wykresu_calosci.h"
#include "miejscowosc.h"
#include "opcje_ustawien.h"
#include "opcje_wykresu.h"
#include "pola_urodz.h"
#include "polecenia.h"
#include "tranzyt_urodz.h"

namespace wiersz_polecen {

namespace {

// The help is assembled from shared pieces (JSON fields, place, transit, chart and settings
// options), so those options read the same here as in the other commands.
std::string PomocUrodz() {
  return "Użycie: kosmotyp-oblicz urodz --data RRRR-MM-DD [--czas GG:MM] --przes MINUTY\n"
         "                              --dlug MINUTY_ŁUKU --szer MINUTY_ŁUKU\n"
         "                              [--nazwa TEKST] [--miejsce TEKST]\n"
         "       kosmotyp-oblicz urodz --data RRRR-MM-DD [--czas GG:MM] --miejscowosc NAZWA\n"
         "                              [--obszar N] [--czas-letni tak|nie] [--przes MINUTY]\n"
         "                              [--dane KATALOG]\n\n"
         "Oblicza wykres urodzeniowy i wypisuje go jako jeden obiekt JSON.\n\n"
         "  --data RRRR-MM-DD   data urodzenia (czas lokalny), rok 1000..3000; dni\n"
         "                      5–14 października 1582 nie istniały (reforma kalendarza).\n"
         "                      Szeregi trzymają podaną dokładność (pół minuty łuku) w\n"
         "                      latach 1890–2099; dla daty spoza nich wynik ma pole\n"
         "                      \"UwagaDokladnosci\", a linia daty na wydruku uwagę\n"
         "                      „poza latami 1890–2099: położenia przybliżone”\n"
         "  --czas GG:MM        godzina urodzenia 00:00..23:59; bez niej godzina jest\n"
         "                      nieznana (CzasNieznany): bez domów i bez osi wykresu\n"
         "  --przes MINUTY      przesunięcie względem GMT, -780..780, na wschód dodatnie\n"
         "                      (czas lokalny = UT + przesunięcie; CET to 60)\n"
         "  --dlug MINUTY_ŁUKU  długość geograficzna, -10800..10800, zachodnia dodatnia\n"
         "                      (19°57' E to -1197)\n"
         "  --szer MINUTY_ŁUKU  szerokość geograficzna, -5400..5400, północna dodatnia\n"
         "                      (50°04' N to 3004)\n"
         "  --nazwa TEKST       imię i nazwisko (przepisywane do wyniku)\n"
         "  --miejsce TEKST     miejsce urodzenia (przepisywane do wyniku)\n" +
         PomocCalosciJson(false) + PomocMiejscowosci() + PomocTranzytuUrodz() +
         PomocOpcjiWykresu(true) + PomocOpcjiUstawien(TZestawOrbow::Urodz, false) +
         "\nPrzykład:\n"
         "  kosmotyp-oblicz urodz --data 1980-05-17 --czas 14:25 --przes 120 \\\n"
         "      --dlug -1257 --szer 3014 --nazwa \"Jan Kowalski\" --miejsce \"Kair\"\n"
         "  kosmotyp-oblicz urodz --data 1975-11-02 --przes 60 --dlug -1197 --szer 3004\n"
         "  kosmotyp-oblicz urodz --data 1980-05-17 --czas 14:25 --miejscowosc Kraków\n"
         "  kosmotyp-oblicz urodz --data 1941-03-02 --czas 10:00 --miejscowosc Kraków \\\n"
         "      --obszar 9\n\n" +
         PomocKodowWykresu("wykresu nie da się obliczyć (szerokość bez domów Placidusa)");
}

int WykonajUrodz(TKontekst& k) {
  // Only the chart options marked PoUrodz are accepted by this command.
  std::vector<TSpecyfikacjaOpcji> wykresu;
  for (const TOpcjaWykresu* o : OpcjeWykresu())
    if (o->PoUrodz)
      wykresu.push_back(o->Opcja);
  // The birth and place options come from OpcjeUrodzenia, with the transit option added as the one
  // extra.
  const auto spec = OpcjeUrodzenia(wykresu, {&OpcjaTranzytu, 1});
  const auto opcje = ParsujOpcje(k.Argumenty, spec);
  if (!opcje)
    return ZglosBlad(k, opcje.Blad());
  const auto pola = PolaUrodzZMiejscowoscia(k, *opcje);
  if (!pola)
    return ZglosBlad(k, pola.Blad().Komunikat, KodWyjsciaWykresu(pola.Blad()));
  const auto dane = ParsujDaneUrodz(*pola);
  if (!dane)
    return ZglosBlad(k, dane.Blad());
  // With the transit option, the parsed birth data goes to WykonajTranzytUrodz, and the output and
  // settings checks below are skipped.
  if (opcje->contains(OpcjaTranzytu.Nazwa))
    return WykonajTranzytUrodz(k, *opcje, *dane);
  // Output options are checked before the chart is computed, so a bad output option costs no
  // computation.
  if (const auto s = SprawdzWyjscia(*opcje, true); !s)
    return ZglosBlad(k, s.Blad());
  const auto ustawienia = UstawieniaDlaPolecenia(k, *opcje, TZestawOrbow::Urodz);
  if (!ustawienia)
    return ZglosBlad(k, ustawienia.Blad().Komunikat, KodWyjsciaWykresu(ustawienia.Blad()));
  const auto wykres = wykres::ObliczWykresUrodz(*dane, *ustawienia);
  if (!wykres)
    return ZglosBlad(k, wykres.Blad());
  // The settings are passed twice, once in the bundle with the birth data and chart, and once on
  // their own.
  return WypiszWykres(k, *opcje, {*dane, *wykres, *ustawienia}, *ustawienia);
}

} // namespace

// The record of name, summary, help and run function is given external linkage for the command
// table.
extern const TPolecenie PolecenieUrodz = {"urodz", "wykres urodzeniowy jednej osoby (JSON)",
                                          PomocUrodz, WykonajUrodz};

} // namespace wiersz_polecen
