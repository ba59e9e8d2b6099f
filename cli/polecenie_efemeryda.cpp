// kosmotyp-oblicz efemeryda: the sky calendar of a range of months (the
// daily positions and the month's events) or the eclipses of a range of
// years, one JSON object per line, by time.
#include "druk_efemerydy.h"
#include "efemeryda_miesiecy.h"
#include "liczby_json.h"
#include "opcje_prognoz.h"
#include "opcje_ustawien.h"
#include "pliki_wyjsciowe.h"
#include "pola_urodz.h"
#include "polecenia.h"
#include "wydruk_pdf.h"
#include "zacmienia.h"

#include <cmath>
#include <ostream>
#include <string_view>

namespace wiersz_polecen {

namespace {

// --od and --do are required, and their expected shape (RRRR-MM or RRRR) depends on whether
// --zacmienia is present.
constexpr TSpecyfikacjaOpcji OpcjeEfemerydy[] = {
    {"--od", "RRRR-MM", true},
    {"--do", "RRRR-MM", true},
    {"--zacmienia", "", false, false, true},
    {"--pdf", "PLIK"},
    {"--delta-t", "tak|nie"},
    {"--wezel", "sredni|prawdziwy"},
    OpcjaDane,
};

std::string PomocEfemerydy() {
  return "Użycie: kosmotyp-oblicz efemeryda --od RRRR-MM --do RRRR-MM [--pdf PLIK]\n"
         "                                  [--delta-t tak|nie] [--wezel sredni|prawdziwy]\n"
         "                                  [--dane KATALOG]\n"
         "       kosmotyp-oblicz efemeryda --zacmienia --od RRRR --do RRRR [--delta-t tak|nie]\n"
         "                                  [--dane KATALOG]\n\n"
         "Efemeryda miesięcy od --od do --do (oba włącznie, lata 1900..2050, najwyżej 100 lat):\n"
         "dla każdego dnia położenia o 0h UT, a między nimi zdarzenia miesiąca, jeden obiekt\n"
         "JSON w wierszu, według czasu:\n"
         "  {\"rodzaj\": \"dzien\", \"data\": \"RRRR-MM-DD\", \"DlugEkl\": [STOPNIE…],\n"
         "   \"Retro\": [true|false…]}\n"
         "     długości ekliptyczne (pozorne, geocentryczne, na równonoc daty) Słońca,\n"
         "     Księżyca, Merkurego … Plutona i średniego węzła księżycowego, a przy ustawieniu\n"
         "     węzła prawdziwego także jego; \"Retro\": ciało w ruchu wstecznym\n"
         "  {\"rodzaj\": \"znak\", \"planeta\": N, \"punkt\": ZNAK, \"ut\": \"…Z\", \"wsteczny\": "
         "true|false}\n"
         "     wejście planety (1 Słońce, 2 Księżyc, 3 Merkury … 10 Pluton) w znak (1 Baran …\n"
         "     12 Ryby)\n"
         "  {\"rodzaj\": \"postoj\", \"planeta\": N, \"ut\": \"…Z\", \"wsteczny\": true|false}\n"
         "     postój planety; \"wsteczny\": true, gdy zaczyna ruch wsteczny\n"
         "  {\"rodzaj\": \"faza\", \"planeta\": 2, \"kat\": 0|90|180|270, \"ut\": \"…Z\", "
         "\"dlug\": STOPNIE}\n"
         "     nów, pierwsza kwadra, pełnia, ostatnia kwadra: Księżyc 0°, 90°, 180°, 270° od\n"
         "     Słońca; przy nowiu lub pełni, które są zaćmieniem, także \"zacmienie\": TYP\n"
         "Chwile w UT, dokładne do sekundy.\n\n"
         "Z --zacmienia: zaćmienia Słońca i Księżyca lat --od..--do (RRRR, 1900..2050):\n"
         "  {\"rodzaj\": \"zacmienie\", \"cialo\": \"slonce\"|\"ksiezyc\", \"typ\": TYP,\n"
         "   \"ut\": \"…Z\", \"dlugosc\": STOPNIE, \"wielkosc\": LICZBA|null}\n"
         "TYP: \"calkowite\", \"obraczkowe\", \"hybrydowe\", \"czesciowe\" (Słońce),\n"
         "\"calkowite\", \"czesciowe\", \"polcieniowe\" (Księżyc). \"ut\" to chwila największej\n"
         "fazy, \"dlugosc\" długość ekliptyczna Słońca (zaćmienie Słońca) lub Księżyca\n"
         "(zaćmienie Księżyca) w tej chwili, \"wielkosc\" przy zaćmieniu Księżyca część jego\n"
         "średnicy w cieniu (przy półcieniowym: w półcieniu), przy zaćmieniu Słońca null.\n\n"
         "  --pdf PLIK        zapisuje efemerydę do druku: strona A4 (poziomo) na miesiąc,\n"
         "                    tabela dni i zdarzenia miesiąca\n"
         "  --delta-t tak|nie czas dynamiczny (domyślnie tak: szeregi w czasie ziemskim,\n"
         "                    chwile wypisywane w UT)\n"
         "  --wezel sredni|prawdziwy  z wartością prawdziwy dochodzi kolumna węzła prawdziwego\n"
         "  --dane KATALOG    ustawienia obliczeń z katalogu danych\n\n"
         "Przykłady:\n"
         "  kosmotyp-oblicz efemeryda --od 2027-01 --do 2027-12 --pdf efemeryda-2027.pdf\n"
         "  kosmotyp-oblicz efemeryda --zacmienia --od 2026 --do 2030\n\n"
         "Kody wyjścia: 0 gotowe, 2 błędne dane, 6 nie udało się zapisać pliku --pdf (żaden\n"
         "istniejący plik nie zostaje wtedy zastąpiony), 7 nie udało się odczytać bazy danych\n"
         "katalogu --dane.\n";
}

// "RRRR-MM" (bez --zacmienia) or "RRRR".
TWynik<efemeryda::TMiesiac> ParsujMiesiac(std::string_view tekst, const std::string& opcja,
                                          bool samRok) {
  // Only the shape and the month are checked here; no year range is checked. In year mode "2026"
  // becomes January 2026.
  tekst = Przytnij(tekst);
  const auto blad = [&] {
    return BladDanych("opcja " + opcja + " wymaga " +
                          (samRok ? "roku RRRR" : "miesiąca w postaci RRRR-MM") + ", podano „" +
                          TekstDoKomunikatu(tekst) + "”.",
                      opcja);
  };
  const auto cyfry = [](std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
  };
  // || binds tighter than ?:, so in month mode the test is size != 7 || tekst[4] != '-'. tekst[4]
  // is read only when there are seven characters, and "2027-1" fails on the length.
  if (samRok ? tekst.size() != 4 : tekst.size() != 7 || tekst[4] != '-')
    return blad();
  const std::string_view rok = tekst.substr(0, 4);
  const std::string_view miesiac = samRok ? std::string_view("01") : tekst.substr(5, 2);
  if (!cyfry(rok) || !cyfry(miesiac))
    return blad();
  // stoi cannot fail here, because both parts are non-empty runs of at most four digits.
  efemeryda::TMiesiac m{std::stoi(std::string(rok)), std::stoi(std::string(miesiac))};
  if (m.Miesiac < 1 || m.Miesiac > 12)
    return BladDanych("opcja " + opcja + ": miesiąc musi leżeć w zakresie 01..12.", opcja);
  return m;
}

// The range's message names the option at fault.
TBlad BladOkresu(const TBlad& b) {
  // Errors from the period checks carry the field "Od" or "Do". "Od" maps to --od and any other
  // field to --do.
  const std::string opcja = b.Pole == "Od" ? "--od" : "--do";
  return BladDanych(opcja + ": " + b.Komunikat, opcja);
}

// Rounds x to steps of 1/skala before formatting. For example, Stopnie(123.4567894) computes
// round(123456789.4)/1e6 = 123.456789. The length returned by PiszLiczbeJson sets the string's
// size.
std::string Liczba(double x, double skala) {
  char bufor[MaksLiczbyJson + ZapasLiczbyJson];
  return std::string(bufor, PiszLiczbeJson(bufor, std::round(x * skala) / skala));
}

// Longitudes to a millionth of a degree (under 0.004″), magnitudes to four places.
std::string Stopnie(double x) {
  return Liczba(x, 1e6);
}

std::string Moment(double mjd) {
  return TekstMomentu(mjd, 0, "Z");
}

// Both arrays are built in one pass over Pozycje, so DlugEkl and Retro have equal length and the
// same body order. A comma precedes every element but the first.
std::string WierszDnia(const efemeryda::TDzienEfemerydy& d) {
  char data[16];
  std::snprintf(data, sizeof data, "%04d-%02d-%02d", d.Data.Rok, d.Data.Miesiac, d.Data.Dzien);
  std::string w = "{\"rodzaj\": \"dzien\", \"data\": \"" + std::string(data) + "\", \"DlugEkl\": [";
  std::string retro;
  for (std::size_t i = 0; i < d.Pozycje.size(); ++i) {
    const std::string_view przecinek = i ? ", " : "";
    w += przecinek;
    w += Stopnie(d.Pozycje[i].Dlug);
    retro += przecinek;
    retro += d.Pozycje[i].Retro ? "true" : "false";
  }
  return w + "], \"Retro\": [" + retro + "]}\n";
}

std::string WierszZdarzenia(const efemeryda::TZdarzenieNieba& z) {
  using efemeryda::TRodzajZdarzeniaNieba;
  const std::string planeta = std::to_string(z.Planeta);
  const std::string wsteczny = z.Wsteczny ? "true" : "false";
  // Znak and Postoj return from their own cases. Faza breaks out to the shared code below, which
  // writes the phase line.
  switch (z.Rodzaj) {
  case TRodzajZdarzeniaNieba::Znak:
    return "{\"rodzaj\": \"znak\", \"planeta\": " + planeta +
           ", \"punkt\": " + std::to_string(z.Znak) + ", \"ut\": \"" + Moment(z.Moment) +
           "\", \"wsteczny\": " + wsteczny + "}\n";
  case TRodzajZdarzeniaNieba::Postoj:
    return "{\"rodzaj\": \"postoj\", \"planeta\": " + planeta + ", \"ut\": \"" + Moment(z.Moment) +
           "\", \"wsteczny\": " + wsteczny + "}\n";
  case TRodzajZdarzeniaNieba::Faza:
    break;
  }
  std::string w = "{\"rodzaj\": \"faza\", \"planeta\": " + planeta +
                  ", \"kat\": " + std::to_string(z.Kat) + ", \"ut\": \"" + Moment(z.Moment) +
                  "\", \"dlug\": " + Stopnie(z.Dlug);
  // The "zacmienie" key appears only on a phase that carries an eclipse.
  if (z.Zacmienie)
    w += ", \"zacmienie\": \"" + std::string(efemeryda::SlowoTypu(z.Zacmienie->Typ)) + "\"";
  return w + "}\n";
}

std::string WierszZacmienia(const efemeryda::TZacmienie& z) {
  // Solar eclipses write null for the magnitude. Lunar ones round it to four decimal places
  // through Liczba with 1e4.
  return std::string("{\"rodzaj\": \"zacmienie\", \"cialo\": \"") +
         (z.Slonca ? "slonce" : "ksiezyc") + "\", \"typ\": \"" + efemeryda::SlowoTypu(z.Typ) +
         "\", \"ut\": \"" + Moment(z.Moment) + "\", \"dlugosc\": " + Stopnie(z.Dlug) +
         ", \"wielkosc\": " + (z.Slonca ? std::string("null") : Liczba(z.Wielkosc, 1e4)) + "}\n";
}

// The days and the events of each month merged by moment: a day's line (its
// positions at 0h UT) comes before the events of that day.
void PiszMiesiace(std::ostream& wy, const efemeryda::TEfemerydaMiesiecy& e) {
  // Relies on the days and the events each being in time order. Events strictly earlier than a
  // day's moment go before its line, so an event exactly at that moment follows it, and events
  // after the last day close the month. Each month is built in blok and written in one piece. Once
  // a write leaves the stream failed, no later month is written.
  std::string blok;
  for (const auto& m : e.Miesiace) {
    auto z = m.Zdarzenia.begin();
    for (const auto& d : m.Dni) {
      for (; z != m.Zdarzenia.end() && z->Moment < d.Moment; ++z)
        blok += WierszZdarzenia(*z);
      blok += WierszDnia(d);
    }
    for (; z != m.Zdarzenia.end(); ++z)
      blok += WierszZdarzenia(*z);
    wy << blok;
    blok.clear();
    if (!wy)
      return;
  }
}

// Option conflicts and the --pdf target are checked before the range is parsed and before any
// calculation. The settings, possibly read from the data folder, are loaded only once the range
// parses. Settings failures take their status from KodWyjsciaWykresu, for example 7 when the
// database could not be read.
int WykonajEfemeryde(TKontekst& k) {
  const auto opcje = ParsujOpcje(k.Argumenty, OpcjeEfemerydy);
  if (!opcje)
    return ZglosBlad(k, opcje.Blad());
  const bool zacmienia = opcje->contains("--zacmienia");
  if (zacmienia && opcje->contains("--pdf"))
    return ZglosBlad(k, BladDanych("opcja --pdf działa tylko bez --zacmienia.", "--pdf"));
  if (zacmienia && opcje->contains("--wezel"))
    return ZglosBlad(k, BladDanych("opcja --wezel działa tylko bez --zacmienia.", "--wezel"));
  if (const auto s = SprawdzPlikOpcji(*opcje, "--pdf"); !s)
    return ZglosBlad(k, s.Blad());
  const auto od = ParsujMiesiac(opcje->at("--od"), "--od", zacmienia);
  if (!od)
    return ZglosBlad(k, od.Blad());
  auto doMiesiaca = ParsujMiesiac(opcje->at("--do"), "--do", zacmienia);
  if (!doMiesiaca)
    return ZglosBlad(k, doMiesiaca.Blad());
  // In eclipse mode both ends were read as January. Moving the end to December makes the range
  // whole years: --od 2026 --do 2030 covers 2026-01 through 2030-12.
  if (zacmienia)
    doMiesiaca->Miesiac = 12;
  const efemeryda::TOkresMiesiecy okres{*od, *doMiesiaca};
  const auto ustawienia = UstawieniaDlaPolecenia(k, *opcje, TZestawOrbow::Tranzyty);
  if (!ustawienia)
    return ZglosBlad(k, ustawienia.Blad().Komunikat, KodWyjsciaWykresu(ustawienia.Blad()));
  // Only the dynamic-time and true-node choices from the settings reach the ephemeris.
  efemeryda::TUstawieniaEfemerydy u;
  u.CzasDynamiczny = ustawienia->CzasDynamiczny;
  u.WezelPrawdziwy = ustawienia->WezelPrawdziwy;

  if (zacmienia) {
    // The whole of the ephemeris' years at once: a century and a half of
    // eclipses takes a fraction of a second.
    if (const auto s = efemeryda::SprawdzLata(okres); !s)
      return ZglosBlad(k, BladOkresu(s.Blad()));
    // All eclipse lines are built first and written in one piece, after SprawdzLata has accepted
    // the years.
    std::string wynik;
    for (const auto& z :
         efemeryda::Zacmienia(efemeryda::MjdOd(okres), efemeryda::MjdDo(okres), u.CzasDynamiczny))
      wynik += WierszZacmienia(z);
    k.Wy << wynik;
    return KodSukces;
  }
  // The calculation can reject the period, and BladOkresu retags its message with --od or --do.
  const auto efemeryda = efemeryda::EfemerydaMiesiecy(okres, u);
  if (!efemeryda)
    return ZglosBlad(k, BladOkresu(efemeryda.Blad()));
  // The PDF is drawn from the same computed ephemeris as the JSON lines.
  if (const auto plik = opcje->find("--pdf"); plik != opcje->end()) {
    // The file first: when it cannot be written, nothing goes to the output.
    auto pdf = DrukujDoPdf([&](wydruki::TSilnikWydrukow& silnik) {
      return efemeryda::DrukujEfemeryde(silnik, *efemeryda);
    });
    if (!pdf)
      return ZglosBlad(k, pdf.Blad());
    if (const auto s = ZapiszPlikiWyjsciowe({{"--pdf", plik->second, std::move(*pdf)}}); !s)
      return ZglosBlad(k, s.Blad());
  }
  PiszMiesiace(k.Wy, *efemeryda);
  return KodSukces;
}

} // namespace

// The name "efemeryda" is matched against the first argument. The description is the command's
// line in the general help.
extern const TPolecenie PolecenieEfemeryda = {
    "efemeryda", "efemeryda miesięcy i zaćmienia (JSON, wiersz na dzień lub zdarzenie)",
    PomocEfemerydy, WykonajEfemeryde};

} // namespace wiersz_polecen
