// kosmotyp-oblicz solariusz, lunariusz and progresje: the solar return of a
// year, the lunar return of a month, and the secondary progressions and
// solar-arc directions of a date, each as one JSON object.
#include "czas.h"
#include "efemeryda_silnika.h"
#include "json_wykresu.h"
#include "lista_progresji.h"
#include "miejsce_powrotu.h"
#include "miejscowosc.h"
#include "opcje_prognoz.h"
#include "opcje_ustawien.h"
#include "pdf_prognoz.h"
#include "pola_urodz.h"
#include "polecenia.h"
#include "powroty.h"
#include "rysunki_druku.h"
#include "teksty_powrotow.h"
#include "wydruki.h"
#include "wykres_powrotu.h"
#include "wykres_progresji.h"
#include "wykres_urodz.h"

#include <charconv>
#include <cmath>
#include <ostream>

namespace wiersz_polecen {

namespace {

constexpr int RokOd = 1900, RokDo = 2050;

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

// {"ut":…,"lokalnie":…,"miejsce":{…},"wykres":{…}} of a return at a moment.
int WypiszPowrot(TKontekst& k, const TWejscie& w, double moment,
                 interpretacja::TRodzajPowrotu rodzaj) {
  const auto miejsce = MiejscePowrotu(k, w.Opcje, w.Dane, moment);
  if (!miejsce)
    return ZglosBlad(k, miejsce.Blad());
  const prognozy::TMiejscePowrotu& m = miejsce->Miejsce;
  const wykres::TDaneKosmotypuUrodz dane = prognozy::DaneChwili(w.Dane, moment, m);
  const auto wykres = wykres::ObliczWykresUrodz(dane, w.Ustawienia);
  if (!wykres)
    return ZglosBlad(k, wykres.Blad());
  const auto pdf = ZapiszPdfPrognozy(w.Opcje, [&](wydruki::TSilnikWydrukow& silnik, int druk) {
    const auto n =
        interpretacja::NaglowekPowrotu(rodzaj, dane, QString::fromStdString(miejsce->Przesuniecie));
    return wydruki::DrukujWykresChwili(silnik, n.Nazwa, n.Miejsce, n.DataCzas,
                                       wydruki::RysunkiDrukuPowrotu(*wykres, druk), n.Nazwa);
  });
  if (!pdf)
    return ZglosBlad(k, pdf.Blad());
  std::string json = "{\"ut\": \"" + TekstMomentu(moment, 0, "Z") + "\", \"lokalnie\": \"" +
                     TekstMomentu(moment, m.PrzesGMT, PrzyrostekStrefy(m.PrzesGMT)) +
                     "\", \"miejsce\": {\"nazwa\": ";
  DopiszTekstJson(json, m.Nazwa);
  json += ", \"dlug\": " + std::to_string(m.Dlug) + ", \"szer\": " + std::to_string(m.Szer) +
          ", \"przes\": " + std::to_string(m.PrzesGMT) + ", \"przesuniecie\": ";
  DopiszTekstJson(json, miejsce->Przesuniecie);
  json += "}";
  if (w.Dane.CzasNieznany)
    json += ", \"uwaga\": \"Godzina urodzenia nieznana: powrót liczony z położeń o północy dnia "
            "urodzenia może się różnić nawet o dobę; domy i osie pominięto.\"";
  json += ", \"wykres\": ";
  DopiszWykresUrodzJson(json, dane, *wykres);
  DopiszUstawieniaJson(json, w.Ustawienia, TZestawOrbow::Urodz, {DeltaTSekund(dane, w.Ustawienia)});
  json += "}\n";
  k.Wy << json;
  return KodSukces;
}

double NatalnaDlugosc(const TWejscie& w, int punkt) {
  return prognozy::EfemerydaSilnika(w.Ustawienia.CzasDynamiczny)(punkt,
                                                                 prognozy::MjdUrodzenia(w.Dane))
      .Dlug;
}

int WykonajSolariusz(TKontekst& k) {
  int kod = 0;
  const auto w = Wczytaj(k, OpcjeRok, kod, true);
  if (!w)
    return ZglosBlad(k, w.Blad().Komunikat, kod);
  const auto rok = ParsujLiczbe(w->Opcje.at("--rok"), "--rok", RokOd, RokDo, "");
  if (!rok)
    return ZglosBlad(k, rok.Blad());
  const auto data = obliczenia::RozkodujDate(w->Dane.DataCzas);
  if (auto s = prognozy::SprawdzRokSolariusza(*rok, data.Rok, "--rok"); !s)
    return ZglosBlad(k, s.Blad());
  const auto moment = prognozy::Solariusz(NatalnaDlugosc(*w, 1), *rok, data.Miesiac, data.Dzien,
                                          prognozy::EfemerydaSilnika(w->Ustawienia.CzasDynamiczny));
  if (!moment)
    return ZglosBlad(k, "Nie udało się wyznaczyć solariusza tego roku.", KodBladObliczen);
  return WypiszPowrot(k, *w, *moment, interpretacja::TRodzajPowrotu::Solariusz);
}

int WykonajLunariusz(TKontekst& k) {
  int kod = 0;
  const auto w = Wczytaj(k, OpcjeMiesiac, kod, true);
  if (!w)
    return ZglosBlad(k, w.Blad().Komunikat, kod);
  const auto miesiac = ParsujDate(w->Opcje.at("--miesiac") + "-01", "--miesiac");
  if (!miesiac)
    return ZglosBlad(k, miesiac.Blad());
  if (miesiac->Rok < RokOd || miesiac->Rok > RokDo)
    return ZglosBlad(k, BladDanych("Miesiąc (--miesiac) leży poza zakresem efemerydy: lata "
                                   "1900..2050.",
                                   "--miesiac"));
  const auto urodziny = obliczenia::RozkodujDate(w->Dane.DataCzas);
  if (auto s = prognozy::SprawdzMiesiacLunariusza(miesiac->Rok, miesiac->Miesiac, urodziny.Rok,
                                                  urodziny.Miesiac, "--miesiac");
      !s)
    return ZglosBlad(k, s.Blad());
  const double od =
      obliczenia::ObliczMJD(1, miesiac->Miesiac, miesiac->Rok, -w->Dane.PrzesGMT / 60.0);
  const auto moment = prognozy::Lunariusz(NatalnaDlugosc(*w, 2), od,
                                          prognozy::EfemerydaSilnika(w->Ustawienia.CzasDynamiczny));
  if (!moment)
    return ZglosBlad(k, BladDanych("Lunariusz tego miesiąca wypada poza zakresem efemerydy "
                                   "(lata 1900..2050).",
                                   "--miesiac"));
  return WypiszPowrot(k, *w, *moment, interpretacja::TRodzajPowrotu::Lunariusz);
}

TWynik<prognozy::TOsieProgresji> ParsujOsie(const TOpcje& opcje) {
  const auto it = opcje.find("--osie");
  if (it == opcje.end())
    return prognozy::TOsieProgresji::LukSloneczny;
  if (const auto o = prognozy::OsieZeSlowa(Przytnij(it->second)))
    return *o;
  return BladDanych("Nieznana metoda osi w --osie: „" + TekstDoKomunikatu(it->second) +
                        "”. Dozwolone: luk-sloneczny, naibod, rektascensja.",
                    "--osie");
}

TWynik<double> ParsujWiek(const TOpcje& opcje, const char* nazwa, double domyslny) {
  const auto n = LiczbaOpcji(opcje, nazwa, 0, 120, "lat");
  if (!n)
    return n.Blad();
  return *n ? static_cast<double>(**n) : domyslny;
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
  if (*wiekDo <= *wiekOd)
    return ZglosBlad(k, BladDanych("Wiek --wiek-do musi być większy niż --wiek-od.", "--wiek-do"));
  const auto osie = ParsujOsie(w->Opcje);
  if (!osie)
    return ZglosBlad(k, osie.Blad());
  const double urodzenie = prognozy::MjdUrodzenia(w->Dane);
  const double naDzien = obliczenia::ObliczMJD(dzien->Dzien, dzien->Miesiac, dzien->Rok,
                                               12.0 - w->Dane.PrzesGMT / 60.0);
  const auto chwila = prognozy::ChwilaProgresji(urodzenie, naDzien, w->Dane.PrzesGMT);
  if (!chwila)
    return ZglosBlad(
        k, BladDanych("Dzień --na-dzien jest wcześniejszy niż dzień urodzenia.", "--na-dzien"));
  const auto efemeryda = prognozy::EfemerydaSilnika(w->Ustawienia.CzasDynamiczny);
  const double progresja = prognozy::MomentProgresji(urodzenie, *chwila);
  const auto natalny = wykres::ObliczWykresUrodzZPozycjami(w->Dane, w->Ustawienia);
  if (!natalny)
    return ZglosBlad(k, natalny.Blad());
  // The window's computation: the progressed chart with its angles moved by the method.
  const auto ruch = prognozy::ObliczWykresProgresji(
      w->Dane, *chwila, prognozy::TRodzajRuchu::Progresja, w->Ustawienia, 1.0, *osie);
  if (!ruch)
    return ZglosBlad(k, ruch.Blad());
  const wykres::TDaneKosmotypuUrodz& daneProgresji = ruch->DaneRuchu;
  const wykres::TWykresUrodz& wykresProgresji = ruch->Porown.Wykres2;

  prognozy::TZapytanieProgresji z;
  z.Urodzenie = urodzenie;
  z.ZOsiami = !w->Dane.CzasNieznany;
  z.WiekOd = *wiekOd;
  z.WiekDo = *wiekDo;
  for (int p = 1; p <= 16; ++p)
    z.DlugNatalne[p] = natalny->Pozycje.DlugEkl[p];
  for (int d = 1; d <= 12; ++d)
    z.DomyNatalne[d] = natalny->Pozycje.Domy[d];
  const auto wiersze = prognozy::ListaProgresji(z, efemeryda);

  const double luk = ruch->LukSloneczny;
  const auto pdf = ZapiszPdfPrognozy(w->Opcje, [&](wydruki::TSilnikWydrukow& silnik, int) {
    const auto tekst = interpretacja::TekstListyProgresji(
        interpretacja::WierszeProgresji(wiersze, w->Dane.PrzesGMT));
    wydruki::TDaneWydrukInterpret d;
    d.Nazwa = interpretacja::TytulProgresji(w->Dane, naDzien, w->Dane.PrzesGMT);
    d.DataCzas = "ur. " + interpretacja::TekstDatyCzasu(w->Dane, natalny->Wykres) +
                 QString::asprintf("; łuk słoneczny %.2f°", luk).replace('.', ',');
    d.Miejsce = interpretacja::TekstMiejsca(w->Dane);
    d.OpisPlanet = tekst.Aspekty;
    d.OpisAspektow = tekst.Ksiezyc;
    return wydruki::DrukujListeProgresji(silnik, d);
  });
  if (!pdf)
    return ZglosBlad(k, pdf.Blad());
  std::string json = "{\"na_dzien\": \"" + w->Opcje.at("--na-dzien") + "\", \"ut_progresji\": \"" +
                     TekstMomentu(progresja, 0, "Z") + "\", \"luk_sloneczny\": ";
  DopiszLiczbeJson(json, luk);
  json += ", \"osie\": \"" + std::string(prognozy::SlowoOsi(*osie)) + "\", \"rok_zycia_dni\": ";
  DopiszLiczbeJson(json, prognozy::RokZwrotnikowy);
  json += ", \"wykres\": ";
  DopiszWykresUrodzJson(json, daneProgresji, wykresProgresji);
  DopiszUstawieniaJson(json, w->Ustawienia, TZestawOrbow::Urodz,
                       {DeltaTSekund(daneProgresji, w->Ustawienia)});
  json += ", \"zdarzenia\": [";
  bool pierwszy = true;
  for (const prognozy::TZdarzenieProgresji& r : wiersze) {
    const auto numer = [](int p) { return p == 15 ? 14 : p; };
    const bool aspekt = r.Zdarzenie.Rodzaj == prognozy::TRodzajZdarzenia::Aspekt;
    static constexpr const char* Rodzaje[] = {"progresja", "dyrekcja", "znak", "dom"};
    json += pierwszy ? "\n  " : ",\n  ";
    pierwszy = false;
    json += std::string("{\"rodzaj\": \"") + Rodzaje[static_cast<int>(r.Rodzaj)] +
            "\", \"planeta\": " + std::to_string(numer(r.Zdarzenie.Planeta)) +
            ", \"punkt\": " + std::to_string(aspekt ? numer(r.Zdarzenie.Punkt) : r.Zdarzenie.Punkt);
    if (aspekt)
      json += ", \"kat\": " + std::to_string(static_cast<int>(r.Zdarzenie.Kat));
    json += ", \"ut\": \"" + TekstMomentu(r.Zdarzenie.Moment, 0, "Z") + "\", \"wiek\": ";
    DopiszLiczbeJson(json, std::round(r.Wiek * 100.0) / 100.0);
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
