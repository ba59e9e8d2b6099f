// kosmotyp-oblicz tranzyty: the transit events of a period for one natal
// chart, one JSON object per line.
#include "aspekty.h"
#include "czas.h"
#include "efemeryda_silnika.h"
#include "miejscowosc.h"
#include "opcje_prognoz.h"
#include "opcje_ustawien.h"
#include "pola_urodz.h"
#include "polecenia.h"
#include "wykres_urodz.h"
#include "zdarzenia_tranzytow.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace wiersz_polecen {

namespace {

constexpr int RokOdMin = 1900, RokDoMax = 2050, NajdluzszyOkresLat = 100;

constexpr TSpecyfikacjaOpcji OpcjeTranzytow[] = {
    {"--od", "RRRR-MM-DD", true},
    {"--do", "RRRR-MM-DD", true},
    {"--planety", "LISTA", false},
    {"--aspekty", "LISTA", false},
};

std::string PomocTranzyty() {
  return "Użycie: kosmotyp-oblicz tranzyty --data RRRR-MM-DD [--czas GG:MM] --przes MINUTY\n"
         "                                 --dlug MINUTY_ŁUKU --szer MINUTY_ŁUKU\n"
         "                                 --od RRRR-MM-DD --do RRRR-MM-DD\n"
         "                                 [--planety LISTA] [--aspekty LISTA]\n"
         "                                 [--miejscowosc NAZWA [--obszar N]\n"
         "                                 [--czas-letni tak|nie]]\n"
         "                                 [--domy SYSTEM] [--orb RODZAJ=STOPNIE]…\n"
         "                                 [--delta-t tak|nie] [--dane KATALOG]\n\n"
         "Wyszukuje tranzyty okresu od --od do --do (oba dni włącznie, od północy UT do\n"
         "północy UT dnia następnego): każde dokładne zetknięcie planety tranzytującej z\n"
         "punktem wykresu urodzeniowego (każde przejście pętli wstecznej osobno, z chwilą\n"
         "wejścia w orb i wyjścia z niego), wejścia planet w znaki i w domy wykresu\n"
         "urodzeniowego oraz ich postoje. Wypisuje jeden obiekt JSON w wierszu, według czasu:\n"
         "  {\"rodzaj\": \"aspekt\"|\"znak\"|\"dom\"|\"postoj\", \"planeta\": N, \"punkt\": N,\n"
         "   \"kat\": STOPNIE, \"ut\": \"RRRR-MM-DDTGG:MM:SSZ\", \"lokalnie\": \"…\",\n"
         "   \"wejscie\": \"…Z\", \"wyjscie\": \"…Z\", \"przejscie\": 1|2|3, \"wsteczny\": "
         "true|false}\n"
         "Punkty jak w wykresie: 1 Słońce … 10 Pluton, 11 węzeł, 13 Ascendent, 14 MC; przy\n"
         "znaku i domu \"punkt\" to znak (1 Baran … 12 Ryby) lub dom, w który planeta wchodzi;\n"
         "przy postoju \"wsteczny\": true, gdy planeta zaczyna ruch wsteczny. Chwile dokładne\n"
         "do sekundy; \"lokalnie\" to czas według przesunięcia --przes.\n\n"
         "Dane urodzenia jak w poleceniu urodz (--data, --czas, --przes, --dlug, --szer);\n"
         "bez --czas nie ma domów ani osi: pomija się wejścia w domy i aspekty do Ascendentu\n"
         "i MC. Zamiast --dlug, --szer i --przes można podać miejscowość:\n" +
         PomocMiejscowosci() +
         "\n"
         "  --od, --do        okres: lata 1900..2050, najwyżej 100 lat\n"
         "  --planety LISTA   numery planet tranzytujących po przecinku (1 Słońce, 2 Księżyc,\n"
         "                    3 Merkury … 10 Pluton); domyślnie 1,3,4,5,6,7,8,9,10\n"
         "  --aspekty LISTA   rodzaje aspektów po przecinku: koniunkcja, półsekstyl,\n"
         "                    półkwadrat, sekstyl, kwadratura, trygon, półtorakwadrat,\n"
         "                    kwinkunks, opozycja; domyślnie koniunkcja, sekstyl,\n"
         "                    kwadratura, trygon, opozycja; orby z zestawu tranzytów\n"
         "                    (domyślnie 2°, sekstyl 1,5°, drobne 1°; zob. --orb)\n" +
         PomocOpcjiUstawien(TZestawOrbow::Tranzyty, true) +
         "Przy czasie dynamicznym chwile zdarzeń liczone są z efemerydy w czasie ziemskim,\n"
         "a wypisywane w UT.\n\n"
         "Przykład:\n"
         "  kosmotyp-oblicz tranzyty --data 1980-05-17 --czas 14:25 --przes 120 \\\n"
         "      --dlug -1197 --szer 3004 --od 2027-01-01 --do 2027-12-31\n\n"
         "Kody wyjścia: 0 gotowe, 1 wykresu urodzeniowego nie da się obliczyć, 2 błędne dane,\n"
         "7 nie udało się odczytać bazy danych katalogu --dane.\n";
}

TWynik<std::vector<int>> ParsujPlanety(std::string_view lista) {
  std::vector<int> planety;
  for (std::string_view s : RozdzielListe(lista)) {
    const auto n = ParsujLiczbe(s, "--planety", 1, 10, "");
    if (!n)
      return n.Blad();
    planety.push_back(*n);
  }
  if (planety.empty())
    return BladDanych("Podaj w --planety przynajmniej jedną planetę (1..10).", "--planety");
  return planety;
}

std::string WierszZdarzenia(const prognozy::TZdarzenie& e, int przes) {
  using prognozy::TRodzajZdarzenia;
  static constexpr const char* rodzaje[] = {"aspekt", "znak", "dom", "postoj"};
  // The chart's Midheaven (15) is point 14 in the numbering of the texts and tables.
  const int punkt = e.Rodzaj == TRodzajZdarzenia::Aspekt && e.Punkt == 15 ? 14 : e.Punkt;
  std::string w = std::string("{\"rodzaj\": \"") + rodzaje[static_cast<int>(e.Rodzaj)] +
                  "\", \"planeta\": " + std::to_string(e.Planeta) +
                  ", \"punkt\": " + std::to_string(punkt);
  if (e.Rodzaj == TRodzajZdarzenia::Aspekt)
    w += ", \"kat\": " + std::to_string(static_cast<int>(e.Kat));
  w += ", \"ut\": \"" + TekstMomentu(e.Moment, 0, "Z") + "\", \"lokalnie\": \"" +
       TekstMomentu(e.Moment, przes, PrzyrostekStrefy(przes)) + "\"";
  if (e.Rodzaj == TRodzajZdarzenia::Aspekt)
    w += ", \"wejscie\": \"" + TekstMomentu(e.Wejscie, 0, "Z") + "\", \"wyjscie\": \"" +
         TekstMomentu(e.Wyjscie, 0, "Z") + "\", \"przejscie\": " + std::to_string(e.Przejscie);
  w += std::string(", \"wsteczny\": ") + (e.Wsteczny ? "true" : "false") + "}\n";
  return w;
}

int WykonajTranzyty(TKontekst& k) {
  std::vector<TSpecyfikacjaOpcji> spec(std::begin(OpcjeDanychUrodz), std::end(OpcjeDanychUrodz));
  spec.insert(spec.end(), std::begin(OpcjeMiejscowosci), std::end(OpcjeMiejscowosci));
  spec.insert(spec.end(), std::begin(OpcjeTranzytow), std::end(OpcjeTranzytow));
  spec.insert(spec.end(), std::begin(OpcjeUstawien), std::end(OpcjeUstawien));
  spec.push_back(OpcjaDane);
  const auto opcje = ParsujOpcje(k.Argumenty, spec);
  if (!opcje)
    return ZglosBlad(k, opcje.Blad());
  const auto pola = PolaUrodzZMiejscowoscia(*opcje);
  if (!pola)
    return ZglosBlad(k, pola.Blad().Komunikat, KodWyjsciaWykresu(pola.Blad()));
  const auto dane = ParsujDaneUrodz(*pola);
  if (!dane)
    return ZglosBlad(k, dane.Blad());
  const auto od = ParsujDate(opcje->at("--od"), "--od");
  if (!od)
    return ZglosBlad(k, od.Blad());
  const auto doDnia = ParsujDate(opcje->at("--do"), "--do");
  if (!doDnia)
    return ZglosBlad(k, doDnia.Blad());
  for (const auto& [data, pole] : {std::pair{*od, "--od"}, std::pair{*doDnia, "--do"}})
    if (data.Rok < RokOdMin || data.Rok > RokDoMax)
      return ZglosBlad(k, BladDanych(std::string("Data ") + pole +
                                         " leży poza zakresem efemerydy: tranzyty liczy się dla "
                                         "lat 1900..2050.",
                                     pole));
  const double mjdOd = obliczenia::ObliczMJD(od->Dzien, od->Miesiac, od->Rok, 0.0);
  const double mjdDo = obliczenia::ObliczMJD(doDnia->Dzien, doDnia->Miesiac, doDnia->Rok, 24.0);
  if (mjdDo <= mjdOd)
    return ZglosBlad(
        k, BladDanych("Koniec okresu (--do) jest wcześniejszy niż jego początek (--od).", "--do"));
  if (mjdDo - mjdOd > NajdluzszyOkresLat * 365.25 + 1.0)
    return ZglosBlad(k, BladDanych("Okres jest dłuższy niż 100 lat: podaj krótszy.", "--do"));

  prognozy::TZapytanieTranzytow z;
  z.Od = mjdOd;
  z.Do = mjdDo;
  z.Planety = {1, 3, 4, 5, 6, 7, 8, 9, 10};
  z.Aspekty = prognozy::AspektyTranzytowDomyslne();
  if (const auto it = opcje->find("--planety"); it != opcje->end()) {
    const auto planety = ParsujPlanety(it->second);
    if (!planety)
      return ZglosBlad(k, planety.Blad());
    z.Planety = *planety;
  }
  if (const auto it = opcje->find("--aspekty"); it != opcje->end()) {
    const auto aspekty = ParsujAspekty(it->second, "--aspekty", prognozy::OrbTranzytuDomyslny);
    if (!aspekty)
      return ZglosBlad(k, aspekty.Blad());
    z.Aspekty = *aspekty;
  }
  const auto ustawienia = UstawieniaDlaPolecenia(k, *opcje, TZestawOrbow::Tranzyty);
  if (!ustawienia)
    return ZglosBlad(k, ustawienia.Blad().Komunikat, KodWyjsciaWykresu(ustawienia.Blad()));
  for (prognozy::TAspektTranzytu& a : z.Aspekty)
    a.Orb = ustawienia->OrbyTranzytow[static_cast<std::size_t>(a.Rodzaj)];
  const auto natalny = wykres::ObliczWykresUrodzZPozycjami(*dane, *ustawienia);
  if (!natalny)
    return ZglosBlad(k, natalny.Blad());
  const obliczenia::TPozycjeCial& p = natalny->Pozycje;
  for (int punkt = 1; punkt <= 11; ++punkt)
    z.Punkty.push_back({punkt, p.DlugEkl[punkt]});
  if (dane->CzasNieznany) {
    k.Bledy << NazwaProgramu
            << ": bez godziny urodzenia nie ma domów ani osi: pominięto wejścia w domy oraz "
               "aspekty do Ascendentu i MC.\n";
  } else {
    z.Punkty.push_back({13, p.DlugEkl[13]});
    z.Punkty.push_back({15, p.DlugEkl[15]});
    for (int dom = 1; dom <= 12; ++dom)
      z.Domy.push_back(p.Domy[dom]);
  }
  const auto zdarzenia =
      prognozy::SzukajZdarzen(z, prognozy::EfemerydaSilnika(ustawienia->CzasDynamiczny));
  std::string wynik;
  for (const auto& e : zdarzenia)
    wynik += WierszZdarzenia(e, dane->PrzesGMT);
  k.Wy << wynik;
  return KodSukces;
}

} // namespace

extern const TPolecenie PolecenieTranzyty = {
    "tranzyty", "tranzyty okresu dla wykresu urodzeniowego (JSON, wiersz na zdarzenie)",
    PomocTranzyty, WykonajTranzyty};

} // namespace wiersz_polecen
