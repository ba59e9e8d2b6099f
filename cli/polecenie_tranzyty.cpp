// kosmotyp-oblicz tranzyty: the transit events of a period for one natal
// chart, one JSON object per line.
#include "aspekty.h"
#include "czas.h"
#include "druk_kalendarza.h"
#include "efemeryda_silnika.h"
#include "liczby_json.h"
#include "magazyn_danych.h"
#include "miejscowosc.h"
#include "opcje_prognoz.h"
#include "opcje_ustawien.h"
#include "osoba_z_danych.h"
#include "pliki_wyjsciowe.h"
#include "pola_urodz.h"
#include "polecenia.h"
#include "rekordy_kartoteki.h"
#include "szukanie_tranzytow.h"
#include "wykres_urodz.h"
#include "zakres_dokladnosci.h"
#include "zdarzenia_tranzytow.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <string_view>

namespace wiersz_polecen {

namespace {

// These are the transit-only options; --od and --do are required. WykonajTranzyty adds the birth,
// place, settings, --dane and --osoba options around them.
constexpr TSpecyfikacjaOpcji OpcjeTranzytow[] = {
    {"--od", "RRRR-MM-DD", true},  {"--do", "RRRR-MM-DD", true}, {"--planety", "LISTA", false},
    {"--aspekty", "LISTA", false}, {"--opisy", "PLIK", false},
};

// The text is assembled from shared pieces (place, person and settings help), so those options
// read the same here as in the other commands.
std::string PomocTranzyty() {
  return "Użycie: kosmotyp-oblicz tranzyty --data RRRR-MM-DD [--czas GG:MM] --przes MINUTY\n"
         "                                 --dlug MINUTY_ŁUKU --szer MINUTY_ŁUKU\n"
         "       kosmotyp-oblicz tranzyty --osoba NAZWA|NUMER [--dane KATALOG]\n"
         "                                 --od RRRR-MM-DD --do RRRR-MM-DD\n"
         "                                 [--planety LISTA] [--aspekty LISTA]\n"
         "                                 [--opisy PLIK]\n"
         "                                 [--miejscowosc NAZWA [--obszar N]\n"
         "                                 [--czas-letni tak|nie]]\n"
         "                                 [--domy SYSTEM] [--orb RODZAJ=STOPNIE]…\n"
         "                                 [--delta-t tak|nie] [--wezel sredni|prawdziwy]\n"
         "                                 [--dane KATALOG]\n\n"
         "Wyszukuje tranzyty okresu od --od do --do (oba dni włącznie, od północy UT do\n"
         "północy UT dnia następnego): każde dokładne zetknięcie planety tranzytującej z\n"
         "punktem wykresu urodzeniowego (każde przejście pętli wstecznej osobno, z chwilą\n"
         "wejścia w orb i wyjścia z niego), wejścia planet w znaki i w domy wykresu\n"
         "urodzeniowego oraz ich postoje. Wypisuje jeden obiekt JSON w wierszu, według czasu:\n"
         "  {\"rodzaj\": \"aspekt\"|\"znak\"|\"dom\"|\"postoj\", \"planeta\": N, \"punkt\": N,\n"
         "   \"kat\": STOPNIE, \"ut\": \"RRRR-MM-DDTGG:MM:SSZ\", \"lokalnie\": \"…\",\n"
         "   \"wejscie\": \"…Z\", \"wyjscie\": \"…Z\", \"przejscie\": N, \"wsteczny\": "
         "true|false}\n"
         "\"przejscie\" to numer dokładnego przejścia w jednym pobycie w orbie: 1, przy pętli\n"
         "wstecznej 2 i 3, a gdy w orbie mieści się kilka pętli wolnej planety, także 4, 5\n"
         "i dalsze.\n"
         "Punkty jak w wykresie: 1 Słońce … 10 Pluton, 11 węzeł, 13 Ascendent, 14 MC; przy\n"
         "znaku i domu \"punkt\" to znak (1 Baran … 12 Ryby) lub dom, w który planeta wchodzi;\n"
         "przy postoju \"wsteczny\": true, gdy planeta zaczyna ruch wsteczny. Chwile dokładne\n"
         "do sekundy; \"lokalnie\" to czas miejsca urodzenia według reguł stref w chwili\n"
         "zdarzenia (polskie historyczne strefy czasu albo strefa miejscowości zagranicznej,\n"
         "gdy miejsce podano przez --osoba lub --miejscowosc), a przy samych współrzędnych\n"
         "według przesunięcia --przes.\n\n"
         "Dane urodzenia jak w poleceniu urodz (--data, --czas, --przes, --dlug, --szer);\n"
         "bez --czas nie ma domów ani osi: pomija się wejścia w domy i aspekty do Ascendentu\n"
         "i MC. Zamiast --dlug, --szer i --przes można podać miejscowość:\n" +
         PomocMiejscowosci() + "Albo osoba z kartoteki:\n" + PomocOsoby() +
         "\n"
         "  --od, --do        okres: lata 1900..2050, najwyżej 100 lat\n"
         "  --planety LISTA   numery planet tranzytujących po przecinku (1 Słońce, 2 Księżyc,\n"
         "                    3 Merkury … 10 Pluton); domyślnie 1,3,4,5,6,7,8,9,10\n"
         "  --aspekty LISTA   rodzaje aspektów po przecinku, te same co w --orb:\n"
         "                    koniunkcja, wigintyl, półsekstyl, decyl, nonagon,\n"
         "                    półkwadrat, septyl, sekstyl, kwintyl, kwadratura,\n"
         "                    tridecyl, trygon, półtorakwadrat, bikwintyl, kwinkunks,\n"
         "                    opozycja; domyślnie rodzaje pokazywane w\n"
         "                    ustawieniach obliczeń (domyślnie wszystkie szesnaście);\n"
         "                    orby z zestawu tranzytów (domyślnie 2°, sekstyl 1,5°,\n"
         "                    pozostałe 1°; zob. --orb) z orbem dodanym punktom\n"
         "                    (większy z dodatków planety i punktu urodzeniowego)\n"
         "  --opisy PLIK      zapisuje do pliku PLIK (UTF-8) opisy zdarzeń tak jak wydruk\n"
         "                    kalendarza: tekst pobytu w orbie raz, przy pierwszym przejściu,\n"
         "                    wejścia w znak i dom, postoju; opisy z katalogu --dane;\n"
         "                    bez --aspekty tylko aspekty główne (koniunkcja, sekstyl,\n"
         "                    kwadratura, trygon, opozycja), jak domyślnie wydruk\n"
         "                    kalendarza; aspekt drobny wybrany w --aspekty ma krótki\n"
         "                    opis swojego rodzaju\n" +
         PomocOpcjiUstawien(TZestawOrbow::Tranzyty, true) +
         "Przy czasie dynamicznym chwile zdarzeń liczone są z efemerydy w czasie ziemskim,\n"
         "a wypisywane w UT.\n\n"
         "Przykład:\n"
         "  kosmotyp-oblicz tranzyty --data 1980-05-17 --czas 14:25 --przes 120 \\\n"
         "      --dlug -1197 --szer 3004 --od 2027-01-01 --do 2027-12-31\n\n"
         "Kody wyjścia: 0 gotowe, 1 wykresu urodzeniowego nie da się obliczyć, 2 błędne dane,\n"
         "6 nie udało się zapisać pliku --opisy (żaden istniejący plik nie zostaje wtedy\n"
         "zastąpiony), 7 nie udało się odczytać bazy danych katalogu --dane.\n";
}

// Each comma-separated item must be an integer 1..10. The given order is kept. A repeat is
// rejected at its second occurrence: "1,3,3" fails on the second 3.
TWynik<std::vector<int>> ParsujPlanety(std::string_view lista) {
  std::vector<int> planety;
  for (std::string_view s : RozdzielListe(lista)) {
    const auto n = ParsujLiczbe(s, "--planety", 1, 10, "");
    if (!n)
      return n.Blad();
    if (std::find(planety.begin(), planety.end(), *n) != planety.end())
      return BladDanych("Planetę " + std::to_string(*n) + " podano w --planety więcej niż raz.",
                        "--planety");
    planety.push_back(*n);
  }
  // A list that yields no items is rejected, rather than searching for no planets at all.
  if (planety.empty())
    return BladDanych("Podaj w --planety przynajmniej jedną planetę (1..10).", "--planety");
  return planety;
}

// The lines of the events written straight into a buffer with the program's
// own number writer: a century of the Moon's transits is a few hundred
// thousand lines, and formatting them through the C library took longer
// than finding them.
class TWierszeZdarzen {
public:
  // Only a reference to the zone is kept, so the zone must outlive the writer; in WykonajTranzyty
  // it is urodzenie->Strefa, which lives to the end of the run.
  explicit TWierszeZdarzen(const tranzyty::TStrefaMiejsca& strefa) : Strefa_(strefa) {}

  // The line of one event, ended by a newline; valid until the next call.
  std::string_view Wiersz(const prognozy::TZdarzenie& e) {
    using prognozy::TRodzajZdarzenia;
    // Indexed by the numeric value of e.Rodzaj, so this order must follow the order of
    // TRodzajZdarzenia.
    static constexpr std::string_view rodzaje[] = {"aspekt", "znak", "dom", "postoj"};
    const bool aspekt = e.Rodzaj == TRodzajZdarzenia::Aspekt;
    // The local offset is taken at each event's own moment, so a period crossing a clock change
    // writes different offsets.
    const int przes = tranzyty::CzasLokalny(Strefa_, e.Moment).Przes;
    // The zone suffix is rebuilt only when the offset changes. The emptiness test covers the first
    // call, when an offset of 0 would otherwise match the initial PrzesPrzyrostka_.
    if (przes != PrzesPrzyrostka_ || Przyrostek_.empty()) {
      PrzesPrzyrostka_ = przes;
      Przyrostek_ = PrzyrostekStrefy(przes);
    }
    char* p = Bufor_;
    p = Pisz(p, "{\"rodzaj\": \"");
    p = Pisz(p, rodzaje[static_cast<int>(e.Rodzaj)]);
    p = Pisz(p, "\", \"planeta\": ");
    p = PiszCalkowitaJson(p, e.Planeta);
    p = Pisz(p, ", \"punkt\": ");
    // For aspects, the internal point number is mapped to the published numbering by PunktDoOpisu.
    // For sign, house and station events, Punkt is already the sign or house number.
    p = PiszCalkowitaJson(p, aspekt ? prognozy::PunktDoOpisu(e.Punkt) : e.Punkt);
    if (aspekt) {
      p = Pisz(p, ", \"kat\": ");
      // The aspect angle is written truncated to whole degrees.
      p = PiszCalkowitaJson(p, static_cast<int>(e.Kat));
    }
    p = Pisz(p, ", \"ut\": \"");
    // The same moment is written twice: in UT with a "Z", then shifted by the local offset and
    // followed by the zone suffix.
    p = Pisz(PiszMoment(p, e.Moment, 0), "Z\", \"lokalnie\": \"");
    p = Pisz(Pisz(PiszMoment(p, e.Moment, przes), Przyrostek_), "\"");
    // Only aspect events carry orb entry, orb exit and the pass number.
    if (aspekt) {
      p = Pisz(p, ", \"wejscie\": \"");
      p = Pisz(PiszMoment(p, e.Wejscie, 0), "Z\", \"wyjscie\": \"");
      p = Pisz(PiszMoment(p, e.Wyjscie, 0), "Z\", \"przejscie\": ");
      p = PiszCalkowitaJson(p, e.Przejscie);
    }
    p = Pisz(p, e.Wsteczny ? ", \"wsteczny\": true}\n" : ", \"wsteczny\": false}\n");
    // The view points into Bufor_ and is overwritten by the next call, so the caller must copy it
    // before asking for another line.
    return {Bufor_, static_cast<std::size_t>(p - Bufor_)};
  }

private:
  // No bounds are checked, so Bufor_ must be large enough for the longest line that Wiersz can
  // build.
  static char* Pisz(char* p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
  }

  // Writes x as exactly cyfr digits, filled right to left with zero padding: x=7, cyfr=2 gives
  // "07". Higher digits are dropped: x=123, cyfr=2 gives "23".
  static char* PiszCyfry(char* p, long x, int cyfr) {
    for (int i = cyfr - 1; i >= 0; --i, x /= 10)
      p[i] = static_cast<char>('0' + x % 10);
    return p + cyfr;
  }

  // "RRRR-MM-DDTGG:MM:SS" of the moment shifted by the offset, as
  // TekstMomentu writes it.
  static char* PiszMoment(char* p, double mjd, int przesMinuty) {
    // The shift is added in days and the result rounded to whole seconds, so rounding may roll
    // into the next day. Example: mjd 60000.75 with 60 minutes gives 60000.791666… days, so doba
    // is 60000 and wDobie is 68400, written as 19:00:00.
    const double sekundy = std::round((mjd + przesMinuty / 1440.0) * 86400.0);
    const double doba = std::floor(sekundy / 86400.0);
    const long wDobie = static_cast<long>(sekundy - doba * 86400.0);
    // The date is taken at the middle of the day, well away from the midnight boundary of that
    // day.
    const obliczenia::TDataUT d = obliczenia::DataZMJD(doba + 0.5);
    // Years outside four digits, or a second count outside one day, go through the general
    // TekstMomentu with no suffix, so the fast path never writes a malformed field.
    if (d.Rok < 1000 || d.Rok > 9999 || wDobie < 0 || wDobie >= 86400)
      return Pisz(p, TekstMomentu(mjd, przesMinuty, ""));
    p = PiszCyfry(p, d.Rok, 4);
    *p++ = '-';
    p = PiszCyfry(p, d.Miesiac, 2);
    *p++ = '-';
    p = PiszCyfry(p, d.Dzien, 2);
    *p++ = 'T';
    p = PiszCyfry(p, wDobie / 3600, 2);
    *p++ = ':';
    p = PiszCyfry(p, wDobie / 60 % 60, 2);
    *p++ = ':';
    return PiszCyfry(p, wDobie % 60, 2);
  }

  const tranzyty::TStrefaMiejsca& Strefa_;
  int PrzesPrzyrostka_ = 0;
  std::string Przyrostek_;
  // The buffer has 512 bytes for the fixed text, moments and suffix, plus room for the JSON
  // numbers.
  char Bufor_[512 + ZapasLiczbyJson];
};

// Lines gathered into blocks before they go to the output.
class TWyjscieWierszy {
public:
  // Reserving the whole block up front keeps appends from reallocating.
  explicit TWyjscieWierszy(std::ostream& wy) : Wy_(wy) { Blok_.reserve(Rozmiar); }
  // The destructor writes out whatever is still held, so the last lines reach the stream when the
  // object leaves scope at the end of the run.
  ~TWyjscieWierszy() { Oproznij(); }
  TWyjscieWierszy(const TWyjscieWierszy&) = delete;
  TWyjscieWierszy& operator=(const TWyjscieWierszy&) = delete;

  // False once the output failed: nothing more need be found.
  bool Dodaj(std::string_view wiersz) {
    Blok_ += wiersz;
    // A block is written once it is within 1024 bytes of 65536, that is at 64512 bytes or more,
    // which leaves room for the next line.
    if (Blok_.size() >= Rozmiar - 1024)
      Oproznij();
    // The stream state changes only after a block has been written, so up to one block of lines
    // may be gathered after a failure before the caller stops.
    return static_cast<bool>(Wy_);
  }

  void Oproznij() {
    Wy_.write(Blok_.data(), static_cast<std::streamsize>(Blok_.size()));
    Blok_.clear();
  }

private:
  static constexpr std::size_t Rozmiar = 1 << 16;
  std::ostream& Wy_;
  std::string Blok_;
};

// "--opisy PLIK": the descriptions part of the calendar's print for the
// events found, from the data folder's tables. Without --aspekty the minor
// aspects are left out, as the calendar's print leaves them out by default:
// a year of them would bury the reading.
TStatus ZapiszOpisy(TKontekst& k, const TOpcje& opcje,
                    const std::vector<prognozy::TZdarzenie>& zdarzenia,
                    const tranzyty::TStrefaMiejsca& strefa) {
  // Without --opisy a default status is returned, and the data folder is never opened.
  const auto plik = opcje.find("--opisy");
  if (plik == opcje.end())
    return {};
  const auto& dane = MagazynDanych(k, opcje);
  if (!dane)
    return dane.Blad();
  // Rows only for the events described: a century holds a hundred thousand
  // minor aspects.
  const bool tylkoGlowne = !opcje.contains("--aspekty");
  std::vector<prognozy::TZdarzenie> opisywane;
  for (const auto& e : zdarzenia)
    if (!tylkoGlowne || e.Rodzaj != prognozy::TRodzajZdarzenia::Aspekt ||
        tranzyty::AspektGlowny(e.RodzajAspektu))
      opisywane.push_back(e);
  // Calendar rows are built only for the kept events, using the birth zone. The pointer list stays
  // valid while wiersze lives, which covers the OpisyListy call.
  const auto wiersze = tranzyty::WierszeKalendarza(opisywane, strefa);
  std::vector<const tranzyty::TWierszKalendarza*> lista;
  for (const auto& w : wiersze)
    lista.push_back(&w);
  const auto opisy = tranzyty::OpisyListy(*dane->Magazyn, lista);
  if (!opisy)
    return opisy.Blad();
  // The text gets a closing newline, is converted to UTF-8 and is handed to the shared output-file
  // writer under the option name --opisy.
  return ZapiszPlikiWyjsciowe({{"--opisy", plik->second, (*opisy + '\n').toUtf8()}});
}

// The birth data and the zone of the birth place: a person of the card index
// (--osoba), or the options as for urodz.
TWynik<TOsobaZDanych> DaneUrodzenia(TKontekst& k, const TOpcje& opcje) {
  // --osoba excludes every birth-data option and every place option. The first one found in the
  // option table is named in the error.
  if (const auto it = opcje.find("--osoba"); it != opcje.end()) {
    for (const auto& o : OpcjeDanychUrodz)
      if (opcje.contains(o.Nazwa))
        return BladDanych("podaj albo --osoba, albo dane urodzenia (" + std::string(o.Nazwa) +
                              " i pozostałe), nie jedno i drugie.",
                          "--osoba");
    for (const auto& o : OpcjeMiejscowosci)
      if (opcje.contains(o.Nazwa))
        return BladDanych("podaj albo --osoba, albo " + std::string(o.Nazwa) +
                              ", nie jedno i drugie.",
                          "--osoba");
    return OsobaZDanych(k, opcje, it->second);
  }
  // --data is made optional in the option spec, so its presence is checked here, when no --osoba
  // was given.
  if (!opcje.contains("--data"))
    return BladDanych("brak wymaganej opcji --data RRRR-MM-DD (albo --osoba).", "--data");
  kartoteka::TMiejsce miejsce;
  // miejsce is filled only when a place was named, which is why it is used below only in the
  // --miejscowosc case.
  const auto pola = PolaUrodzZMiejscowoscia(k, opcje, &miejsce);
  if (!pola)
    return pola.Blad();
  const auto dane = ParsujDaneUrodz(*pola);
  if (!dane)
    return dane.Blad();
  TOsobaZDanych wynik{*dane, {}};
  // Without --miejscowosc the place is only coordinates: its offset stays.
  const bool zMiejscowosci = opcje.contains("--miejscowosc") && !opcje.contains("--przes");
  wynik.Strefa = tranzyty::StrefaMiejsca(zMiejscowosci ? &miejsce : nullptr, dane->PrzesGMT);
  return wynik;
}

int WykonajTranzyty(TKontekst& k) {
  auto spec = OpcjeUrodzenia(OpcjeTranzytow, {&OpcjaDane, 1});
  // poDanych points just past the birth-data options, which OpcjeUrodzenia lists first. Those
  // options become optional, and --osoba is inserted at that point.
  const auto poDanych = spec.begin() + std::ssize(OpcjeDanychUrodz);
  for (auto o = spec.begin(); o != poDanych; ++o)
    o->Wymagana = false; // --data, unless --osoba gives the birth
  spec.insert(poDanych, OpcjaOsoby);
  const auto opcje = ParsujOpcje(k.Argumenty, spec);
  if (!opcje)
    return ZglosBlad(k, opcje.Blad());
  // The --opisy file option is checked before any computation, so a bad path fails before the
  // search begins.
  if (const auto s = SprawdzPlikOpcji(*opcje, "--opisy"); !s)
    return ZglosBlad(k, s.Blad());
  const auto urodzenie = DaneUrodzenia(k, *opcje);
  if (!urodzenie)
    return ZglosBlad(k, urodzenie.Blad().Komunikat, KodWyjsciaWykresu(urodzenie.Blad()));
  const auto od = ParsujDate(opcje->at("--od"), "--od");
  if (!od)
    return ZglosBlad(k, od.Blad());
  const auto doDnia = ParsujDate(opcje->at("--do"), "--do");
  if (!doDnia)
    return ZglosBlad(k, doDnia.Blad());
  // Both dates must lie in the ephemeris years; this check comes before the period is formed.
  for (const auto& [data, pole] : {std::pair{*od, "--od"}, std::pair{*doDnia, "--do"}})
    if (data.Rok < obliczenia::RokEfemerydyOd || data.Rok > obliczenia::RokEfemerydyDo)
      return ZglosBlad(k, BladDanych(std::string("Data ") + pole +
                                         " leży poza zakresem efemerydy: tranzyty liczy się dla "
                                         "lat 1900..2050.",
                                     pole));
  // The period runs from midnight UT of --od to midnight UT after --do, so --od equal to --do
  // covers exactly one day.
  const double mjdOd = prognozy::MjdPoczatkuDnia(*od);
  const double mjdDo = prognozy::MjdPoczatkuDnia(*doDnia) + 1.0;
  if (mjdDo <= mjdOd)
    return ZglosBlad(
        k, BladDanych("Koniec okresu (--do) jest wcześniejszy niż jego początek (--od).", "--do"));
  // The added day allows for the inclusive end day on top of the whole years.
  if (mjdDo - mjdOd > prognozy::NajdluzszyOkresTranzytow * 365.25 + 1.0)
    return ZglosBlad(k, BladDanych("Okres jest dłuższy niż 100 lat: podaj krótszy.", "--do"));

  std::vector<int> planety = prognozy::PlanetyTranzytowDomyslne;
  // This stays empty without --aspekty, which leaves the choice of aspect kinds to the settings
  // used by WyszukiwanieWykresu.
  std::optional<std::vector<prognozy::TAspektTranzytu>> aspekty;
  if (const auto it = opcje->find("--planety"); it != opcje->end()) {
    const auto p = ParsujPlanety(it->second);
    if (!p)
      return ZglosBlad(k, p.Blad());
    planety = *p;
  }
  if (const auto it = opcje->find("--aspekty"); it != opcje->end()) {
    // Parsed aspects get the default transit orb.
    const auto a = ParsujAspekty(it->second, "--aspekty", prognozy::OrbTranzytuDomyslny);
    if (!a)
      return ZglosBlad(k, a.Blad());
    aspekty = *a;
  }
  const auto ustawienia = UstawieniaDlaPolecenia(k, *opcje, TZestawOrbow::Tranzyty);
  if (!ustawienia)
    return ZglosBlad(k, ustawienia.Blad().Komunikat, KodWyjsciaWykresu(ustawienia.Blad()));
  const auto wyszukiwanie = prognozy::WyszukiwanieWykresu(urodzenie->Dane, *ustawienia, mjdOd,
                                                          mjdDo, planety, std::move(aspekty));
  if (!wyszukiwanie)
    return ZglosBlad(k, wyszukiwanie.Blad());
  // Missing houses and axes only produce a warning on the error stream. The search still runs for
  // the remaining points.
  if (!wyszukiwanie->Pominiete.empty())
    k.Bledy << NazwaProgramu
            << ": bez godziny urodzenia nie ma domów ani osi: pominięto wejścia w domy oraz "
               "aspekty do Ascendentu i MC.\n";
  // The ephemeris works in terrestrial time or UT, depending on the dynamic-time setting.
  const auto efemeryda = prognozy::EfemerydaSilnika(ustawienia->CzasDynamiczny);
  TWierszeZdarzen wiersze(urodzenie->Strefa);
  TWyjscieWierszy wyjscie(k.Wy);
  if (opcje->contains("--opisy")) {
    // The descriptions need every event and are written first: when they
    // fail, nothing goes to the output.
    const auto zdarzenia = prognozy::SzukajZdarzen(wyszukiwanie->Zapytanie, efemeryda);
    if (const auto s = ZapiszOpisy(k, *opcje, zdarzenia, urodzenie->Strefa); !s)
      return ZglosBlad(k, s.Blad());
    // Output failure only stops the loop; the status stays KodSukces.
    for (const auto& e : zdarzenia)
      if (!wyjscie.Dodaj(wiersze.Wiersz(e)))
        break;
    return KodSukces;
  }
  // Each event goes out as soon as it is found; a failed output stops the
  // search (the run reports the failure).
  prognozy::PrzegladajZdarzenia(
      wyszukiwanie->Zapytanie, efemeryda,
      [&](const prognozy::TZdarzenie& e) { return wyjscie.Dodaj(wiersze.Wiersz(e)); });
  return KodSukces;
}

} // namespace

// The record of name, summary, help and run function is given external linkage for the command
// table.
extern const TPolecenie PolecenieTranzyty = {
    "tranzyty", "tranzyty okresu dla wykresu urodzeniowego (JSON, wiersz na zdarzenie)",
    PomocTranzyty, WykonajTranzyty};

} // namespace wiersz_polecen
