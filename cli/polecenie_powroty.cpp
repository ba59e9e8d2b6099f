// kosmotyp-oblicz solariusz, lunariusz and progresje: the solar return of a
// year, the lunar return of a month, and the secondary progressions and
// solar-arc directions of a date, each as one JSON object. The options make
// the request; the computation, the reading and the prints are the windows'.
#include "czytanie_powrotu.h"
#include "czytanie_progresji.h"
#include "json_wykresu.h"
#include "magazyn_danych.h"
#include "miejsce_powrotu.h"
#include "miejscowosc.h"
#include "obliczenie_powrotu.h"
#include "obliczenie_progresji.h"
#include "opcje_prognoz.h"
#include "opcje_ustawien.h"
#include "opisy_prognoz.h"
#include "pdf_prognoz.h"
#include "pola_urodz.h"
#include "polecenia.h"
#include "rysunki_druku.h"
#include "szukanie_powrotow.h"
#include "szukanie_tranzytow.h"
#include "wydruki.h"
#include "zakres_dokladnosci.h"

#include <charconv>
#include <cmath>
#include <ostream>

namespace wiersz_polecen {

namespace {

std::string PomocWspolna() {
  return "Dane urodzenia jak w poleceniu urodz (--data, --czas, --przes, --dlug, --szer,\n"
         "--nazwa, --miejsce lub --miejscowosc).\n" +
         PomocMiejscowosci() + PomocPdfPrognoz() + PomocOpcjiUstawien(TZestawOrbow::Urodz, true) +
         "\nKody wyjścia: 0 gotowe, 1 wykresu nie da się obliczyć, 2 błędne dane,\n"
         "6 nie udało się zapisać pliku --pdf albo standardowego wyjścia (żaden istniejący\n"
         "plik nie zostaje wtedy zastąpiony), 7 nie udało się odczytać bazy danych katalogu\n"
         "--dane.\n";
}

std::string PomocSolariusz() {
  return "Użycie: kosmotyp-oblicz solariusz DANE_URODZENIA --rok RRRR\n\n"
         "Solariusz roku RRRR (1900..2050): chwila, w której Słońce wraca na swoją długość\n"
         "z urodzenia, w pobliżu urodzin w tym roku (urodzonym 29 lutego w roku\n"
         "nieprzestępnym: w pobliżu 1 marca), z dokładnością do sekundy, i wykres tej\n"
         "chwili (co do sekundy) w miejscu powrotu:\n"
         "  {\"ut\": \"RRRR-MM-DDTGG:MM:SSZ\", \"lokalnie\": \"…+GG:MM\",\n"
         "   \"miejsce\": {\"nazwa\": …, \"dlug\": …, \"szer\": …, \"przes\": MINUTY,\n"
         "     \"przesuniecie\": \"skąd przesunięcie\"}, \"wykres\": {jak urodz}}\n"
         "Przy nieznanej godzinie urodzenia powrót liczy się z położeń o północy dnia\n"
         "urodzenia; wykres nie ma wtedy domów ani osi, a \"uwaga\" to mówi.\n\n" +
         PomocMiejscaPowrotu() + "\n" + PomocWspolna();
}

std::string PomocLunariusz() {
  return "Użycie: kosmotyp-oblicz lunariusz DANE_URODZENIA --miesiac RRRR-MM\n\n"
         "Pierwszy lunariusz od początku miesiąca (północ czasu --przes): chwila, w której\n"
         "Księżyc wraca na swoją długość z urodzenia, i wykres tej chwili, jak solariusz.\n\n" +
         PomocMiejscaPowrotu() + "\n" + PomocWspolna();
}

std::string PomocProgresje() {
  return "Użycie: kosmotyp-oblicz progresje DANE_URODZENIA --na-dzien RRRR-MM-DD\n"
         "                                  [--wiek-od LATA] [--wiek-do LATA]\n"
         "                                  [--osie luk-sloneczny|naibod|rektascensja]\n\n"
         "Progresje wtórne (dzień po urodzeniu za każdy rok życia, płynnie przez cały rok;\n"
         "rok życia to rok zwrotnikowy, 365,2422 doby) i dyrekcje łukiem słonecznym na dany\n"
         "dzień (od dnia urodzenia, wiek 0), oraz zdarzenia w latach życia\n"
         "--wiek-od..--wiek-do (domyślnie 0..90): dokładne aspekty planet progresywnych i\n"
         "punktów prowadzonych do punktów urodzeniowych (koniunkcja, sekstyl, kwadratura,\n"
         "trygon, opozycja) oraz wejścia progresywnego Księżyca w znaki i domy:\n"
         "  {\"na_dzien\": \"RRRR-MM-DD\", \"ut_progresji\": \"…Z\", \"luk_sloneczny\": STOPNIE,\n"
         "   \"osie\": \"luk-sloneczny\"|\"naibod\"|\"rektascensja\", \"rok_zycia_dni\": "
         "365.24219,\n"
         "   \"wykres\": {wykres progresywny, jak urodz},\n"
         "   \"zdarzenia\": [{\"rodzaj\": \"progresja\"|\"dyrekcja\"|\"znak\"|\"dom\",\n"
         "     \"planeta\": N, \"punkt\": N, \"kat\": STOPNIE, \"ut\": \"…Z\", \"wiek\": LATA}, "
         "…]}\n"
         "Punkty: 1 Słońce … 10 Pluton, 13 Ascendent, 14 MC; przy znaku i domu \"punkt\" to\n"
         "znak lub dom, w który wchodzi progresywny Księżyc.\n\n"
         "Osie wykresu progresywnego (Ascendent, MC i wierzchołki domów, w systemie domów\n"
         "ustawień, na szerokości urodzenia) przesuwają się według --osie:\n"
         "  luk-sloneczny  MC urodzenia + łuk słoneczny w długości (domyślnie)\n"
         "  naibod         RAMC urodzenia + 0°59′08,33″ rektascensji na rok życia\n"
         "                 (średni ruch Słońca według Naiboda)\n"
         "  rektascensja   RAMC urodzenia + przyrost rektascensji progresywnego Słońca\n"
         "Wykres na samą chwilę progresji obracałby osie o blisko 1° na każdy dzień\n"
         "prawdziwego czasu.\n\n" +
         PomocWspolna();
}

// --rok, --miesiac and --na-dzien are marked required, so the callers read them with at; the
// progression's other options are looked up by find.
constexpr TSpecyfikacjaOpcji OpcjeRok[] = {{"--rok", "RRRR", true}};
constexpr TSpecyfikacjaOpcji OpcjeMiesiac[] = {{"--miesiac", "RRRR-MM", true}};
constexpr TSpecyfikacjaOpcji OpcjeProgresji[] = {{"--na-dzien", "RRRR-MM-DD", true},
                                                 {"--wiek-od", "LATA"},
                                                 {"--wiek-do", "LATA"},
                                                 {"--osie", "luk-sloneczny|naibod|rektascensja"}};

// Birth data and settings, parsed as every forecast command takes them.
struct TWejscie {
  TOpcje Opcje;
  wykres::TDaneKosmotypuUrodz Dane;
  wykres::TUstawieniaObliczen Ustawienia;
};

// The option list is the command's own options, then the return place options (only when powrot is
// set), then the PDF options, all wrapped by OpcjeUrodzenia with --dane. kod is set to
// KodBladDanych and replaced by KodWyjsciaWykresu only for place and settings failures. The caller
// reads kod only when the result is an error.
TWynik<TWejscie> Wczytaj(TKontekst& k, std::span<const TSpecyfikacjaOpcji> wlasne, int& kod,
                         bool powrot) {
  std::vector<TSpecyfikacjaOpcji> wlasneIPowrot(wlasne.begin(), wlasne.end());
  if (powrot)
    wlasneIPowrot.insert(wlasneIPowrot.end(), std::begin(OpcjeMiejscaPowrotu),
                         std::end(OpcjeMiejscaPowrotu));
  wlasneIPowrot.insert(wlasneIPowrot.end(), std::begin(OpcjePdfPrognoz), std::end(OpcjePdfPrognoz));
  const auto spec = OpcjeUrodzenia(wlasneIPowrot, {&OpcjaDane, 1});
  kod = KodBladDanych;
  auto opcje = ParsujOpcje(k.Argumenty, spec);
  if (!opcje)
    return opcje.Blad();
  // The place lookup comes before ParsujDaneUrodz, because it supplies the birth fields, a
  // looked-up town included.
  const auto pola = PolaUrodzZMiejscowoscia(k, *opcje);
  if (!pola) {
    kod = KodWyjsciaWykresu(pola.Blad());
    return pola.Blad();
  }
  auto dane = ParsujDaneUrodz(*pola);
  if (!dane)
    return dane.Blad();
  if (auto s = SprawdzPdfPrognozy(*opcje); !s)
    return s.Blad();
  auto ustawienia = UstawieniaDlaPolecenia(k, *opcje, TZestawOrbow::Urodz);
  if (!ustawienia) {
    kod = KodWyjsciaWykresu(ustawienia.Blad());
    return ustawienia.Blad();
  }
  return TWejscie{std::move(*opcje), *dane, *ustawienia};
}

// The return's place from the options, as the windows' from the gazetteer.
powroty::TMiejsceDlaChwili MiejsceZOpcji(TKontekst& k, const TWejscie& w) {
  // The callback captures k and w by reference, so it must not outlive them. WykonajPowrot uses it
  // only during its own call. For each candidate moment it asks MiejscePowrotu for the place and
  // turns the offset's source into a QString.
  return [&k, &w](double moment) -> kosmotyp::TWynik<powroty::TMiejsceWChwili> {
    auto m = MiejscePowrotu(k, w.Opcje, w.Dane, moment);
    if (!m)
      return m.Blad();
    return powroty::TMiejsceWChwili{m->Miejsce, QString::fromStdString(m->Przesuniecie)};
  };
}

// The reading's texts from the data folder's tables.
template <typename F>
TWynik<wydruki::TDaneWydrukInterpret> ZOpisami(TKontekst& k, const TOpcje& o, F czytanie) {
  // The data store is opened only when a reading is asked for. A failure to open it is passed on
  // unchanged, and the reading function never runs.
  const auto& dane = MagazynDanych(k, o);
  if (!dane)
    return dane.Blad();
  return czytanie(*dane->Magazyn);
}

// The return the window computes, written as
// {"ut":…,"lokalnie":…,"miejsce":{…},"wykres":{…}}.
int WykonajPowrot(TKontekst& k, const TWejscie& w, const powroty::TZadaniePowrotu& z) {
  // The place callback is consulted inside ObliczPowrot, so option errors about the return place
  // surface as p's error.
  const auto p = powroty::ObliczPowrot(z, MiejsceZOpcji(k, w), w.Ustawienia);
  if (!p)
    return ZglosBlad(k, p.Blad());
  const bool solariusz = z.Rodzaj == powroty::TRodzajPowrotu::Solariusz;
  TWyjsciaPrognozy wyjscia;
  // Both callbacks capture p, k and w by reference and are used only inside ZapiszPdfPrognozy
  // below, while these are still alive.
  wyjscia.DrukujWykres = [&](wydruki::TSilnikWydrukow& silnik, int druk) {
    const auto& n = p->Naglowek;
    return wydruki::DrukujWykresChwili(silnik, n.Nazwa, n.Miejsce, n.DataCzas,
                                       wydruki::RysunkiDrukuPowrotu(p->Wykres, druk), n.Nazwa);
  };
  wyjscia.Czytanie = [&]() {
    return ZOpisami(
        k, w.Opcje, [&](const kartoteka::TMagazyn& mag) -> TWynik<wydruki::TDaneWydrukInterpret> {
          // czas is false for an unknown birth hour, which the text functions receive so they can
          // leave out what needs houses or axes.
          const bool czas = !w.Dane.CzasNieznany;
          const auto opisy = solariusz ? interpretacja::OpisySolariusza(mag, p->Wykres, czas)
                                       : interpretacja::OpisyLunariusza(mag, p->Wykres, czas);
          if (!opisy)
            return opisy.Blad();
          return powroty::CzytaniePowrotu(*p, *opisy);
        });
  };
  // The same print function serves lunar returns as well.
  wyjscia.DrukujCzytanie = wydruki::DrukujOpisySolariusza;
  // The PDF is written before any JSON. If writing it fails, the command returns without printing
  // the JSON.
  if (const auto zapis = ZapiszPdfPrognozy(w.Opcje, wyjscia); !zapis)
    return ZglosBlad(k, zapis.Blad());
  const prognozy::TMiejsceChwili& m = p->Miejsce.Miejsce;
  // ut is written in UTC with the suffix Z; lokalnie uses the place's own GMT offset in minutes
  // and its matching zone suffix.
  std::string json = "{\"ut\": \"" + TekstMomentu(p->Moment, 0, "Z") + "\", \"lokalnie\": \"" +
                     TekstMomentu(p->Moment, m.PrzesGMT, PrzyrostekStrefy(m.PrzesGMT)) +
                     "\", \"miejsce\": {\"nazwa\": ";
  DopiszTekstJson(json, m.Nazwa);
  json += ", \"dlug\": " + std::to_string(m.Dlug) + ", \"szer\": " + std::to_string(m.Szer) +
          ", \"przes\": " + std::to_string(m.PrzesGMT) + ", \"przesuniecie\": ";
  DopiszTekstJson(json, p->Miejsce.Przesuniecie.toStdString());
  json += "}";
  // The "uwaga" key appears only when the computation left a note.
  if (!p->Uwaga.isEmpty()) {
    json += ", \"uwaga\": ";
    DopiszTekstJson(json, p->Uwaga.toStdString());
  }
  json += ", \"wykres\": ";
  // The chart is written from the return's own birth-like data, and ΔT is derived from that same
  // data.
  DopiszWykresUrodzJson(json, p->Dane, p->Wykres);
  DopiszUstawieniaJson(json, w.Ustawienia, TZestawOrbow::Urodz,
                       {DeltaTSekund(p->Dane, w.Ustawienia)});
  json += "}\n";
  k.Wy << json;
  return KodSukces;
}

int WykonajSolariusz(TKontekst& k) {
  // kod is meaningful only if Wczytaj fails, and Wczytaj sets it then.
  int kod = 0;
  const auto w = Wczytaj(k, OpcjeRok, kod, true);
  if (!w)
    return ZglosBlad(k, w.Blad().Komunikat, kod);
  // The year is bounded by the ephemeris constants.
  const auto rok = ParsujLiczbe(w->Opcje.at("--rok"), "--rok", obliczenia::RokEfemerydyOd,
                                obliczenia::RokEfemerydyDo, "");
  if (!rok)
    return ZglosBlad(k, rok.Blad());
  powroty::TZadaniePowrotu z;
  z.Rodzaj = powroty::TRodzajPowrotu::Solariusz;
  z.Osoba = w->Dane;
  z.Rok = *rok;
  return WykonajPowrot(k, *w, z);
}

int WykonajLunariusz(TKontekst& k) {
  int kod = 0;
  const auto w = Wczytaj(k, OpcjeMiesiac, kod, true);
  if (!w)
    return ZglosBlad(k, w.Blad().Komunikat, kod);
  // Appending "-01" lets the date parser read RRRR-MM, so "2024-03" becomes "2024-03-01". The year
  // range is then checked by hand against the ephemeris constants.
  const auto miesiac = ParsujDate(w->Opcje.at("--miesiac") + "-01", "--miesiac");
  if (!miesiac)
    return ZglosBlad(k, miesiac.Blad());
  if (miesiac->Rok < obliczenia::RokEfemerydyOd || miesiac->Rok > obliczenia::RokEfemerydyDo)
    return ZglosBlad(k, BladDanych("Miesiąc (--miesiac) leży poza zakresem efemerydy: lata "
                                   "1900..2050.",
                                   "--miesiac"));
  powroty::TZadaniePowrotu z;
  z.Rodzaj = powroty::TRodzajPowrotu::Lunariusz;
  z.Osoba = w->Dane;
  // The search starts at midnight on the first day of the month, at the birth's GMT offset.
  z.Od = powroty::PoczatekMiesiaca(miesiac->Rok, miesiac->Miesiac, w->Dane.PrzesGMT);
  return WykonajPowrot(k, *w, z);
}

TWynik<prognozy::TOsieProgresji> ParsujOsie(const TOpcje& opcje) {
  const auto it = opcje.find("--osie");
  if (it == opcje.end())
    return prognozy::TOsieProgresji::LukSloneczny;
  // The word is trimmed before lookup, so surrounding spaces do not make it unknown.
  if (const auto o = prognozy::OsieZeSlowa(Przytnij(it->second)))
    return *o;
  return BladDanych("Nieznana metoda osi w --osie: „" + TekstDoKomunikatu(it->second) +
                        "”. Dozwolone: luk-sloneczny, naibod, rektascensja.",
                    "--osie");
}

// LiczbaOpcji bounds the value to 0..120. An absent option gives an empty inner optional, and then
// the default is used.
TWynik<double> ParsujWiek(const TOpcje& opcje, const char* nazwa, double domyslny) {
  const auto n = LiczbaOpcji(opcje, nazwa, 0, 120, "lat");
  if (!n)
    return n.Blad();
  return *n ? static_cast<double>(**n) : domyslny;
}

// A failure of the progressions' request named by the option it came from.
kosmotyp::TBlad ZOpcja(kosmotyp::TBlad blad) {
  for (const auto& [pole, opcja] : {std::pair{"NaDzien", "--na-dzien"}, {"WiekDo", "--wiek-do"}})
    if (blad.Pole == pole) {
      blad.Pole = opcja;
      blad.Komunikat = std::string(opcja) + ": " + blad.Komunikat;
    }
  return blad;
}

int WykonajProgresje(TKontekst& k) {
  int kod = 0;
  const auto w = Wczytaj(k, OpcjeProgresji, kod, false);
  if (!w)
    return ZglosBlad(k, w.Blad().Komunikat, kod);
  const auto dzien = ParsujDate(w->Opcje.at("--na-dzien"), "--na-dzien");
  if (!dzien)
    return ZglosBlad(k, dzien.Blad());
  const auto wiekOd = ParsujWiek(w->Opcje, "--wiek-od", 0.0);
  if (!wiekOd)
    return ZglosBlad(k, wiekOd.Blad());
  const auto wiekDo = ParsujWiek(w->Opcje, "--wiek-do", 90.0);
  if (!wiekDo)
    return ZglosBlad(k, wiekDo.Blad());
  // The bound is strict and defaults count: --wiek-od 95 alone fails, because the default upper
  // bound 90 is not greater than 95.
  if (*wiekDo <= *wiekOd)
    return ZglosBlad(k, BladDanych("Wiek --wiek-do musi być większy niż --wiek-od.", "--wiek-do"));
  const auto osie = ParsujOsie(w->Opcje);
  if (!osie)
    return ZglosBlad(k, osie.Blad());
  // The window's computation, with the window's request.
  progresje::TZadanieProgresji z;
  z.Osoba = w->Dane;
  // The requested day is taken at noon, at the birth's GMT offset.
  z.NaDzien = progresje::PoludnieDnia(*dzien, w->Dane.PrzesGMT);
  z.Osie = *osie;
  z.WiekOd = *wiekOd;
  z.WiekDo = *wiekDo;
  const auto p = progresje::ObliczProgresje(z, w->Ustawienia);
  if (!p)
    return ZglosBlad(k, ZOpcja(p.Blad()));

  TWyjsciaPrognozy wyjscia;
  // The chart page ignores the print number and prints the progression list with an empty set of
  // texts.
  wyjscia.DrukujWykres = [&](wydruki::TSilnikWydrukow& silnik, int) {
    return wydruki::DrukujListeProgresji(silnik, progresje::CzytanieProgresji(*p, {}));
  };
  wyjscia.Czytanie = [&]() {
    return ZOpisami(
        k, w->Opcje, [&](const kartoteka::TMagazyn& mag) -> TWynik<wydruki::TDaneWydrukInterpret> {
          const auto opisy =
              interpretacja::OpisyProgresji(mag, p->Wykres.Porown, !w->Dane.CzasNieznany);
          if (!opisy)
            return opisy.Blad();
          return progresje::CzytanieProgresji(*p, *opisy);
        });
  };
  wyjscia.DrukujCzytanie = wydruki::DrukujListeProgresji;
  if (const auto zapis = ZapiszPdfPrognozy(w->Opcje, wyjscia); !zapis)
    return ZglosBlad(k, zapis.Blad());

  // The JSON chart and its ΔT come from the progressed moment's data, not from the birth data.
  const wykres::TDaneKosmotypuUrodz& daneProgresji = p->Wykres.DaneRuchu;
  // na_dzien echoes the option text exactly as given, not a reformatted date.
  std::string json = "{\"na_dzien\": \"" + w->Opcje.at("--na-dzien") + "\", \"ut_progresji\": \"" +
                     TekstMomentu(p->Moment, 0, "Z") + "\", \"luk_sloneczny\": ";
  DopiszLiczbeJson(json, p->Wykres.LukSloneczny);
  json += ", \"osie\": \"" + std::string(prognozy::SlowoOsi(*osie)) + "\", \"rok_zycia_dni\": ";
  DopiszLiczbeJson(json, prognozy::RokZwrotnikowy);
  json += ", \"wykres\": ";
  DopiszWykresUrodzJson(json, daneProgresji, p->Wykres.Porown.Wykres2);
  DopiszUstawieniaJson(json, w->Ustawienia, TZestawOrbow::Urodz,
                       {DeltaTSekund(daneProgresji, w->Ustawienia)});
  json += ", \"zdarzenia\": [";
  bool pierwszy = true;
  for (const prognozy::TZdarzenieProgresji& r : p->Zdarzenia) {
    const bool aspekt = r.Zdarzenie.Rodzaj == prognozy::TRodzajZdarzenia::Aspekt;
    // The array is indexed by the enum's value, so its order must match the order of the event
    // kinds in r.Rodzaj.
    static constexpr const char* Rodzaje[] = {"progresja", "dyrekcja", "znak", "dom"};
    // Every event after the first is preceded by a comma, and each starts on its own line.
    json += pierwszy ? "\n  " : ",\n  ";
    pierwszy = false;
    json += std::string("{\"rodzaj\": \"") + Rodzaje[static_cast<int>(r.Rodzaj)] +
            "\", \"planeta\": " + std::to_string(prognozy::PunktDoOpisu(r.Zdarzenie.Planeta)) +
            ", \"punkt\": " +
            std::to_string(aspekt ? prognozy::PunktDoOpisu(r.Zdarzenie.Punkt) : r.Zdarzenie.Punkt);
    if (aspekt)
      json += ", \"kat\": " + std::to_string(static_cast<int>(r.Zdarzenie.Kat));
    json += ", \"ut\": \"" + TekstMomentu(r.Zdarzenie.Moment, 0, "Z") + "\", \"wiek\": ";
    // The age is rounded to two decimals: 34.567 gives round(3456.7) = 3457, which is written as
    // 34.57.
    DopiszLiczbeJson(json, std::round(r.Wiek * 100.0) / 100.0);
    json += "}";
  }
  json += "]}\n";
  k.Wy << json;
  return KodSukces;
}

} // namespace

// Each command is registered under its name with its help and its run function.
extern const TPolecenie PolecenieSolariusz = {
    "solariusz", "solariusz roku: chwila powrotu Słońca i jej wykres (JSON)", PomocSolariusz,
    WykonajSolariusz};
extern const TPolecenie PolecenieLunariusz = {
    "lunariusz", "lunariusz miesiąca: chwila powrotu Księżyca i jej wykres (JSON)", PomocLunariusz,
    WykonajLunariusz};
extern const TPolecenie PolecenieProgresje = {
    "progresje", "progresje wtórne i dyrekcje łukiem słonecznym na dany dzień (JSON)",
    PomocProgresje, WykonajProgresje};

} // namespace wiersz_polecen
