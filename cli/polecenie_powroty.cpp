// kosmotyp-oblicz solariusz, lunariusz and progresje: the solar return of a
// year, the lunar return of a month, and the secondary progressions and
// solar-arc directions of a date, each as one JSON object.
#include "czas.h"
#include "efemeryda_silnika.h"
#include "json_wykresu.h"
#include "miejscowosc.h"
#include "opcje_prognoz.h"
#include "opcje_ustawien.h"
#include "pola_urodz.h"
#include "polecenia.h"
#include "powroty.h"
#include "wykres_urodz.h"

#include <charconv>
#include <cmath>
#include <ostream>

namespace wiersz_polecen {

namespace {

constexpr int RokOd = 1900, RokDo = 2050;

std::string PomocWspolna() {
  return "Dane urodzenia jak w poleceniu urodz (--data, --czas, --przes, --dlug, --szer,\n"
         "--nazwa, --miejsce lub --miejscowosc). Wykres powrotu liczy się dla miejsca\n"
         "urodzenia; chwila \"lokalnie\" i wykres podane są w przesunięciu z urodzenia.\n" +
         PomocMiejscowosci() + PomocOpcjiUstawien(TZestawOrbow::Urodz, true) +
         "\nKody wyjścia: 0 gotowe, 1 wykresu nie da się obliczyć, 2 błędne dane,\n"
         "7 nie udało się odczytać bazy danych katalogu --dane.\n";
}

std::string PomocSolariusz() {
  return "Użycie: kosmotyp-oblicz solariusz DANE_URODZENIA --rok RRRR\n\n"
         "Solariusz roku RRRR (1900..2050): chwila, w której Słońce wraca na swoją długość\n"
         "z urodzenia, w pobliżu urodzin w tym roku (urodzonym 29 lutego w roku\n"
         "nieprzestępnym: w pobliżu 1 marca), z dokładnością do sekundy, i wykres tej\n"
         "chwili:\n"
         "  {\"ut\": \"RRRR-MM-DDTGG:MM:SSZ\", \"lokalnie\": \"…\", \"wykres\": {jak urodz}}\n\n" +
         PomocWspolna();
}

std::string PomocLunariusz() {
  return "Użycie: kosmotyp-oblicz lunariusz DANE_URODZENIA --miesiac RRRR-MM\n\n"
         "Pierwszy lunariusz od początku miesiąca (północ czasu --przes): chwila, w której\n"
         "Księżyc wraca na swoją długość z urodzenia, i wykres tej chwili, jak solariusz.\n\n" +
         PomocWspolna();
}

std::string PomocProgresje() {
  return "Użycie: kosmotyp-oblicz progresje DANE_URODZENIA --na-dzien RRRR-MM-DD\n"
         "                                  [--wiek-od LATA] [--wiek-do LATA]\n\n"
         "Progresje wtórne (dzień po urodzeniu za każdy rok życia, płynnie przez cały rok)\n"
         "i dyrekcje łukiem słonecznym na dany dzień, oraz zdarzenia w latach życia\n"
         "--wiek-od..--wiek-do (domyślnie 0..90): dokładne aspekty planet progresywnych i\n"
         "punktów prowadzonych do punktów urodzeniowych (koniunkcja, sekstyl, kwadratura,\n"
         "trygon, opozycja) oraz wejścia progresywnego Księżyca w znaki i domy:\n"
         "  {\"na_dzien\": \"RRRR-MM-DD\", \"ut_progresji\": \"…Z\", \"luk_sloneczny\": STOPNIE,\n"
         "   \"wykres\": {wykres progresywny, jak urodz},\n"
         "   \"zdarzenia\": [{\"rodzaj\": \"progresja\"|\"dyrekcja\"|\"znak\"|\"dom\",\n"
         "     \"planeta\": N, \"punkt\": N, \"kat\": STOPNIE, \"ut\": \"…Z\", \"wiek\": LATA}, "
         "…]}\n"
         "Punkty: 1 Słońce … 10 Pluton, 13 Ascendent, 14 MC; przy znaku i domu \"punkt\" to\n"
         "znak lub dom, w który wchodzi progresywny Księżyc.\n\n" +
         PomocWspolna();
}

constexpr TSpecyfikacjaOpcji OpcjeRok[] = {{"--rok", "RRRR", true}};
constexpr TSpecyfikacjaOpcji OpcjeMiesiac[] = {{"--miesiac", "RRRR-MM", true}};
constexpr TSpecyfikacjaOpcji OpcjeProgresji[] = {
    {"--na-dzien", "RRRR-MM-DD", true}, {"--wiek-od", "LATA"}, {"--wiek-do", "LATA"}};

// Birth data and settings, parsed as every forecast command takes them.
struct TWejscie {
  TOpcje Opcje;
  wykres::TDaneKosmotypuUrodz Dane;
  wykres::TUstawieniaObliczen Ustawienia;
};

TWynik<TWejscie> Wczytaj(TKontekst& k, std::span<const TSpecyfikacjaOpcji> wlasne, int& kod) {
  const auto spec = OpcjeUrodzenia(wlasne, {&OpcjaDane, 1});
  kod = KodBladDanych;
  auto opcje = ParsujOpcje(k.Argumenty, spec);
  if (!opcje)
    return opcje.Blad();
  const auto pola = PolaUrodzZMiejscowoscia(*opcje);
  if (!pola) {
    kod = KodWyjsciaWykresu(pola.Blad());
    return pola.Blad();
  }
  auto dane = ParsujDaneUrodz(*pola);
  if (!dane)
    return dane.Blad();
  auto ustawienia = UstawieniaDlaPolecenia(k, *opcje, TZestawOrbow::Urodz);
  if (!ustawienia) {
    kod = KodWyjsciaWykresu(ustawienia.Blad());
    return ustawienia.Blad();
  }
  return TWejscie{std::move(*opcje), *dane, *ustawienia};
}

// {"ut":…,"lokalnie":…,"wykres":{…}} of a return at a moment.
int WypiszPowrot(TKontekst& k, const TWejscie& w, double moment) {
  const wykres::TDaneKosmotypuUrodz dane = DaneWChwili(w.Dane, moment);
  const auto wykres = wykres::ObliczWykresUrodz(dane, w.Ustawienia);
  if (!wykres)
    return ZglosBlad(k, wykres.Blad());
  std::string json = "{\"ut\": \"" + TekstMomentu(moment, 0, "Z") + "\", \"lokalnie\": \"" +
                     TekstMomentu(moment, w.Dane.PrzesGMT, PrzyrostekStrefy(w.Dane.PrzesGMT)) +
                     "\", \"wykres\": ";
  DopiszWykresUrodzJson(json, dane, *wykres);
  DopiszUstawieniaJson(json, w.Ustawienia, TZestawOrbow::Urodz, {DeltaTSekund(dane, w.Ustawienia)});
  json += "}\n";
  k.Wy << json;
  return KodSukces;
}

double NatalnaDlugosc(const TWejscie& w, int punkt) {
  return prognozy::EfemerydaSilnika(w.Ustawienia.CzasDynamiczny)(punkt, MjdUrodzenia(w.Dane)).Dlug;
}

int WykonajSolariusz(TKontekst& k) {
  int kod = 0;
  const auto w = Wczytaj(k, OpcjeRok, kod);
  if (!w)
    return ZglosBlad(k, w.Blad().Komunikat, kod);
  const auto rok = ParsujLiczbe(w->Opcje.at("--rok"), "--rok", RokOd, RokDo, "");
  if (!rok)
    return ZglosBlad(k, rok.Blad());
  const auto data = obliczenia::RozkodujDate(w->Dane.DataCzas);
  const auto moment = prognozy::Solariusz(NatalnaDlugosc(*w, 1), *rok, data.Miesiac, data.Dzien,
                                          prognozy::EfemerydaSilnika(w->Ustawienia.CzasDynamiczny));
  if (!moment)
    return ZglosBlad(k, "Nie udało się wyznaczyć solariusza tego roku.", KodBladObliczen);
  return WypiszPowrot(k, *w, *moment);
}

int WykonajLunariusz(TKontekst& k) {
  int kod = 0;
  const auto w = Wczytaj(k, OpcjeMiesiac, kod);
  if (!w)
    return ZglosBlad(k, w.Blad().Komunikat, kod);
  const auto miesiac = ParsujDate(w->Opcje.at("--miesiac") + "-01", "--miesiac");
  if (!miesiac)
    return ZglosBlad(k, miesiac.Blad());
  if (miesiac->Rok < RokOd || miesiac->Rok > RokDo)
    return ZglosBlad(k, BladDanych("Miesiąc (--miesiac) leży poza zakresem efemerydy: lata "
                                   "1900..2050.",
                                   "--miesiac"));
  const double od =
      obliczenia::ObliczMJD(1, miesiac->Miesiac, miesiac->Rok, -w->Dane.PrzesGMT / 60.0);
  const auto moment = prognozy::Lunariusz(NatalnaDlugosc(*w, 2), od,
                                          prognozy::EfemerydaSilnika(w->Ustawienia.CzasDynamiczny));
  if (!moment)
    return ZglosBlad(k, BladDanych("Lunariusz tego miesiąca wypada poza zakresem efemerydy "
                                   "(lata 1900..2050).",
                                   "--miesiac"));
  return WypiszPowrot(k, *w, *moment);
}

TWynik<double> ParsujWiek(const TOpcje& opcje, const char* nazwa, double domyslny) {
  const auto it = opcje.find(nazwa);
  if (it == opcje.end())
    return domyslny;
  const auto n = ParsujLiczbe(it->second, nazwa, 0, 120, "lat");
  if (!n)
    return n.Blad();
  return static_cast<double>(*n);
}

int WykonajProgresje(TKontekst& k) {
  int kod = 0;
  const auto w = Wczytaj(k, OpcjeProgresji, kod);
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
  if (*wiekDo <= *wiekOd)
    return ZglosBlad(k, BladDanych("Wiek --wiek-do musi być większy niż --wiek-od.", "--wiek-do"));
  const double urodzenie = MjdUrodzenia(w->Dane);
  const double naDzien = obliczenia::ObliczMJD(dzien->Dzien, dzien->Miesiac, dzien->Rok,
                                               12.0 - w->Dane.PrzesGMT / 60.0);
  if (naDzien < urodzenie)
    return ZglosBlad(k,
                     BladDanych("Dzień --na-dzien jest wcześniejszy niż urodzenie.", "--na-dzien"));
  const auto efemeryda = prognozy::EfemerydaSilnika(w->Ustawienia.CzasDynamiczny);
  const double progresja = prognozy::MomentProgresji(urodzenie, naDzien);
  const auto natalny = wykres::ObliczWykresUrodzZPozycjami(w->Dane, w->Ustawienia);
  if (!natalny)
    return ZglosBlad(k, natalny.Blad());
  const wykres::TDaneKosmotypuUrodz daneProgresji = DaneWChwili(w->Dane, progresja);
  const auto wykresProgresji = wykres::ObliczWykresUrodz(daneProgresji, w->Ustawienia);
  if (!wykresProgresji)
    return ZglosBlad(k, wykresProgresji.Blad());

  double natalne[17] = {};
  const bool zOsiami = !w->Dane.CzasNieznany;
  for (int p = 1; p <= 16; ++p)
    natalne[p] = natalny->Pozycje.DlugEkl[p];
  prognozy::TZapytanieTranzytow z;
  z.Od = urodzenie + *wiekOd * prognozy::RokZwrotnikowy;
  z.Do = urodzenie + *wiekDo * prognozy::RokZwrotnikowy;
  z.SkalaCzasu = prognozy::RokZwrotnikowy;
  z.Postoje = false;
  z.Znaki = false;
  for (int p = 1; p <= 10; ++p)
    z.Punkty.push_back({p, natalne[p]});
  if (zOsiami) {
    z.Punkty.push_back({13, natalne[13]});
    z.Punkty.push_back({15, natalne[15]});
  }
  for (int rodzaj : {0, 7, 9, 11, 15})
    z.Aspekty.push_back({rodzaj, wykres::TablicaKatow[rodzaj].Kat, 1.0});

  struct TWiersz {
    const char* Rodzaj;
    prognozy::TZdarzenie Z;
  };
  std::vector<TWiersz> wiersze;
  // A progressed or directed point on its own natal place at birth is no event.
  const auto odUrodzenia = [&](const prognozy::TZdarzenie& e) {
    return e.Planeta == e.Punkt && e.Kat == 0.0 && e.Moment - urodzenie < 1.0;
  };
  z.Planety = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  for (const auto& e :
       prognozy::SzukajZdarzen(z, prognozy::EfemerydaProgresji(urodzenie, efemeryda)))
    if (!odUrodzenia(e))
      wiersze.push_back({"progresja", e});
  // The directed Sun is the progressed Sun: listed once, as a progression.
  z.Planety = {2, 3, 4, 5, 6, 7, 8, 9, 10};
  if (zOsiami)
    z.Planety.insert(z.Planety.end(), {13, 15});
  for (const auto& e : prognozy::SzukajZdarzen(
           z, prognozy::EfemerydaLukuSlonecznego(urodzenie, natalne, efemeryda)))
    if (!odUrodzenia(e))
      wiersze.push_back({"dyrekcja", e});
  prognozy::TZapytanieTranzytow ksiezyc = z;
  ksiezyc.Planety = {2};
  ksiezyc.Punkty.clear();
  ksiezyc.Aspekty.clear();
  ksiezyc.Znaki = true;
  if (zOsiami)
    for (int d = 1; d <= 12; ++d)
      ksiezyc.Domy.push_back(natalny->Pozycje.Domy[d]);
  for (const auto& e :
       prognozy::SzukajZdarzen(ksiezyc, prognozy::EfemerydaProgresji(urodzenie, efemeryda)))
    wiersze.push_back({e.Rodzaj == prognozy::TRodzajZdarzenia::Znak ? "znak" : "dom", e});
  std::stable_sort(wiersze.begin(), wiersze.end(),
                   [](const TWiersz& a, const TWiersz& b) { return a.Z.Moment < b.Z.Moment; });

  const double luk = prognozy::RoznicaKatow(efemeryda(1, progresja).Dlug, natalne[1]);
  std::string json = "{\"na_dzien\": \"" + w->Opcje.at("--na-dzien") + "\", \"ut_progresji\": \"" +
                     TekstMomentu(progresja, 0, "Z") + "\", \"luk_sloneczny\": ";
  DopiszLiczbeJson(json, luk < 0.0 ? luk + 360.0 : luk);
  json += ", \"wykres\": ";
  DopiszWykresUrodzJson(json, daneProgresji, *wykresProgresji);
  DopiszUstawieniaJson(json, w->Ustawienia, TZestawOrbow::Urodz,
                       {DeltaTSekund(daneProgresji, w->Ustawienia)});
  json += ", \"zdarzenia\": [";
  bool pierwszy = true;
  for (const TWiersz& r : wiersze) {
    const auto numer = [](int p) { return p == 15 ? 14 : p; };
    json += pierwszy ? "\n  " : ",\n  ";
    pierwszy = false;
    json += std::string("{\"rodzaj\": \"") + r.Rodzaj +
            "\", \"planeta\": " + std::to_string(numer(r.Z.Planeta)) + ", \"punkt\": " +
            std::to_string(r.Z.Rodzaj == prognozy::TRodzajZdarzenia::Aspekt ? numer(r.Z.Punkt)
                                                                            : r.Z.Punkt);
    if (r.Z.Rodzaj == prognozy::TRodzajZdarzenia::Aspekt)
      json += ", \"kat\": " + std::to_string(static_cast<int>(r.Z.Kat));
    json += ", \"ut\": \"" + TekstMomentu(r.Z.Moment, 0, "Z") + "\", \"wiek\": ";
    DopiszLiczbeJson(json, std::round((r.Z.Moment - urodzenie) / prognozy::RokZwrotnikowy * 100.0) /
                               100.0);
    json += "}";
  }
  json += "]}\n";
  k.Wy << json;
  return KodSukces;
}

} // namespace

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
