// kosmotyp-oblicz porown: the comparison chart of two persons as a JSON object.
#include "json_wykresu_calosci.h"
#include "opcje_ustawien.h"
#include "opcje_wykresu.h"
#include "pola_urodz.h"
#include "polecenia.h"

namespace wiersz_polecen {

namespace {

std::string PomocPorown() {
  return "Użycie: kosmotyp-oblicz porown --osoba1 \"RRRR-MM-DD;GG:MM;PRZES;DLUG;SZER\"\n"
         "                               --osoba2 \"RRRR-MM-DD;GG:MM;PRZES;DLUG;SZER\"\n\n"
         "Oblicza wykres porównawczy dwóch osób i wypisuje obiekt JSON\n"
         "{\"Wykres1\":{…},\"Wykres2\":{…},\"AspektyPorown\":[…144],\"Uklady\":[…]}.\n\n"
         "Pola każdej osoby rozdziela średnik, w kolejności i zakresach jak w poleceniu\n"
         "urodz: data, godzina (puste pole = godzina nieznana), przesunięcie GMT w\n"
         "minutach, długość i szerokość w minutach łuku. Gdy data którejś osoby leży poza\n"
         "latami 1890–2099, w których szeregi trzymają podaną dokładność, obiekt ma pole\n"
         "\"UwagaDokladnosci\".\n" +
         PomocCalosciJson(true) + PomocOpcjiWykresu(false) +
         PomocOpcjiUstawien(TZestawOrbow::Porown, false) +
         "\nPrzykład:\n"
         "  kosmotyp-oblicz porown --osoba1 \"1980-05-17;14:25;120;-1257;3014\" \\\n"
         "      --osoba2 \"1975-11-02;;60;-1197;3004\"\n\n" +
         PomocKodowWykresu("wykresu którejś osoby nie da się obliczyć");
}

// "RRRR-MM-DD;GG:MM;PRZES;DLUG;SZER" of one person.
TWynik<TDaneKosmotypuUrodz> ParsujOsobe(std::string_view tekst, const std::string& opcja) {
  // Every field between semicolons is kept, including empty ones. "1975-11-02;;60;-1197;3004"
  // gives five fields with an empty hour. When no semicolon remains, find returns npos and substr
  // takes the rest of the text.
  std::vector<std::string> pola;
  std::size_t poczatek = 0;
  while (true) {
    const auto srednik = tekst.find(';', poczatek);
    pola.emplace_back(tekst.substr(poczatek, srednik - poczatek));
    if (srednik == std::string_view::npos)
      break;
    poczatek = srednik + 1;
  }
  // Exactly five fields are required; a trailing semicolon adds an empty sixth field and fails
  // this check.
  if (pola.size() != 5)
    return BladDanych(
        opcja +
            ": oczekiwano 5 pól rozdzielonych średnikiem (RRRR-MM-DD;GG:MM;PRZES;DLUG;SZER), "
            "jest " +
            std::to_string(pola.size()) + ".",
        opcja);
  // Each field name carries the option, so an error tells which person's value is wrong.
  const std::string nazwy[] = {opcja + ": data", opcja + ": godzina", opcja + ": przesunięcie GMT",
                               opcja + ": długość", opcja + ": szerokość"};
  // ParsujDaneUrodz takes two more fields; here they have no name and no value.
  const TNazwyPol nazwyPol{nazwy[0], nazwy[1], nazwy[2], nazwy[3], nazwy[4], "", ""};
  return ParsujDaneUrodz({pola[0], pola[1], pola[2], pola[3], pola[4], std::nullopt, std::nullopt},
                         nazwyPol);
}

int WykonajPorown(TKontekst& k) {
  // Both persons are required. Only the chart options flagged PoPorown are added, followed by the
  // settings options.
  std::vector<TSpecyfikacjaOpcji> spec = {
      {"--osoba1", "\"RRRR-MM-DD;GG:MM;PRZES;DLUG;SZER\"", true},
      {"--osoba2", "\"RRRR-MM-DD;GG:MM;PRZES;DLUG;SZER\"", true}};
  for (const TOpcjaWykresu* o : OpcjeWykresu())
    if (o->PoPorown)
      spec.push_back(o->Opcja);
  spec.insert(spec.end(), std::begin(OpcjeUstawien), std::end(OpcjeUstawien));
  const auto opcje = ParsujOpcje(k.Argumenty, spec);
  if (!opcje)
    return ZglosBlad(k, opcje.Blad());
  // at cannot throw here, because ParsujOpcje has already enforced both required options.
  const auto osoba1 = ParsujOsobe(opcje->at("--osoba1"), "--osoba1");
  if (!osoba1)
    return ZglosBlad(k, osoba1.Blad());
  const auto osoba2 = ParsujOsobe(opcje->at("--osoba2"), "--osoba2");
  if (!osoba2)
    return ZglosBlad(k, osoba2.Blad());
  if (const auto s = SprawdzWyjscia(*opcje, false); !s)
    return ZglosBlad(k, s.Blad());
  // Settings use the Porown orb set, and a settings failure exits with the code KodWyjsciaWykresu
  // derives from its error.
  const auto ustawienia = UstawieniaDlaPolecenia(k, *opcje, TZestawOrbow::Porown);
  if (!ustawienia)
    return ZglosBlad(k, ustawienia.Blad().Komunikat, KodWyjsciaWykresu(ustawienia.Blad()));
  const auto porown = wykres::ObliczWykresPorown(*osoba1, *osoba2, *ustawienia);
  if (!porown)
    return ZglosBlad(k, porown.Blad());
  // The output bundles both persons, the comparison and the settings.
  return WypiszWykres(k, *opcje, {*osoba1, *osoba2, *porown, *ustawienia}, *ustawienia);
}

} // namespace

extern const TPolecenie PoleceniePorown = {"porown", "wykres porównawczy dwóch osób (JSON)",
                                           PomocPorown, WykonajPorown};

} // namespace wiersz_polecen
