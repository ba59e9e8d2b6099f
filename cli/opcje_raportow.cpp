// The interpretation and the reports of urodz and porown, one path for the
// three options: "--interpretacja PLIK [--kodowanie utf8|cp1250]" the text
// file exactly as the chart window saves it, "--pdf PLIK [--druk kolor|czb]"
// the chart report and "--interpretacja-pdf PLIK" the interpretation report,
// through the same report layer and layouts the program prints with, without
// a display. The description texts come from the data folder ("--dane").
#include "interpretacja_porown.h"
#include "interpretacja_urodz.h"
#include "kodowanie_pliku.h"
#include "listy_z_rysunkow.h"
#include "magazyn_danych.h"
#include "naglowek_wykresu.h"
#include "opcje_wykresu.h"
#include "plik_interpretacji.h"
#include "polecenia.h"
#include "rysunki_druku.h"
#include "wydruk_pdf.h"
#include "wydruki.h"

namespace wiersz_polecen {

namespace {

using interpretacja::TZrodloOpisow;

// One builder per chart kind: the interpretation and the chart report.

kosmotyp::TWynik<wydruki::TDaneWydrukInterpret> Interpretacja(const TZrodloOpisow& opisy,
                                                              const TWykresUrodzPolecenia& w) {
  // The shown aspects and the whole chart are computed from the command's chart and settings.
  // calosc is passed by address, and as a local it lives through the ZbudujInterpretacje call.
  const interpretacja::TPokazaneAspekty pokazane = interpretacja::PokazaneAspekty(w.Wykres);
  const wykres::TCaloscWykresu calosc = wykres::CaloscWykresu(w.Wykres, w.Ustawienia);
  return interpretacja::ZbudujInterpretacje({w.Wykres, pokazane, opisy, &calosc},
                                            interpretacja::NaglowekOsoby(w.Dane, w.Wykres));
}

// For a comparison, the aspects come from AspektyPorown between the two charts. The same empty
// natal list fills both natal slots, so only cross-chart aspects are given.
kosmotyp::TWynik<wydruki::TDaneWydrukPorownInterpret>
Interpretacja(const TZrodloOpisow& opisy, const TWykresPorownPolecenia& w) {
  const interpretacja::TListaAspektowPorown lista =
      interpretacja::ListaAspektowPorown(w.Porown.AspektyPorown);
  const interpretacja::TListaAspektowUrodz pusta{};
  // The layouts of both charts are built with an empty last argument and passed by address, like
  // calosc above.
  const std::vector<wykres::TUklad> uklady =
      wykres::UkladyPorown(w.Porown.Wykres1, w.Porown.Wykres2, w.Ustawienia, {});
  return interpretacja::ZbudujInterpretacjePorown(
      {w.Porown.Wykres1, w.Porown.Wykres2, lista, pusta, pusta, opisy, &uklady},
      interpretacja::NaglowekOsoby(w.Osoba1, w.Porown.Wykres1),
      interpretacja::NaglowekOsoby(w.Osoba2, w.Porown.Wykres2));
}

TStatus DrukujWykres(wydruki::TSilnikWydrukow& silnik, const TWykresUrodzPolecenia& w, int rodzaj) {
  // The header text printed on the chart report comes from the person's data and the chart.
  const auto n = interpretacja::NaglowekOsoby(w.Dane, w.Wykres);
  return wydruki::DrukujWykresUrodz(silnik, n.Nazwa, n.Miejsce, n.DataCzas,
                                    wydruki::RysunkiDrukuUrodz(w.Wykres, rodzaj));
}

TStatus DrukujWykres(wydruki::TSilnikWydrukow& silnik, const TWykresPorownPolecenia& w,
                     int rodzaj) {
  // The headers are built in order: person 1, then person 2.
  const auto a = interpretacja::NaglowekOsoby(w.Osoba1, w.Porown.Wykres1);
  const auto b = interpretacja::NaglowekOsoby(w.Osoba2, w.Porown.Wykres2);
  return wydruki::DrukujWykresPorown(
      silnik, {a.Nazwa, a.Miejsce, a.DataCzas, b.Nazwa, b.Miejsce, b.DataCzas},
      wydruki::RysunkiDrukuPorown(w.Porown, rodzaj));
}

// The interpretation as a file or a report, whichever its kind.

kosmotyp::TWynik<QByteArray> TekstPliku(const wydruki::TDaneWydrukInterpret& d,
                                        interpretacja::TKodowaniePliku kodowanie) {
  // These overload pairs let the generic lambdas below choose the natal or comparison routine from
  // the type of the interpretation data.
  return interpretacja::TekstPlikuInterpretacji(d, kodowanie);
}
kosmotyp::TWynik<QByteArray> TekstPliku(const wydruki::TDaneWydrukPorownInterpret& d,
                                        interpretacja::TKodowaniePliku kodowanie) {
  return interpretacja::TekstPlikuInterpretacjiPorown(d, kodowanie);
}
TStatus Drukuj(wydruki::TSilnikWydrukow& silnik, const wydruki::TDaneWydrukInterpret& d) {
  return wydruki::DrukujInterpretacje(silnik, d);
}
TStatus Drukuj(wydruki::TSilnikWydrukow& silnik, const wydruki::TDaneWydrukPorownInterpret& d) {
  return wydruki::DrukujInterpretacjePorown(silnik, d);
}

// The interpretation of the chart from the data folder's description tables,
// handed to `dalej`.
template <typename TWykres, typename F>
TStatus ZInterpretacja(TKontekst& k, const TOpcje& opcje, const TWykres& w, F dalej) {
  // The data folder is opened first; if it fails, its error is returned before any interpretation
  // is built.
  const auto& dane = MagazynDanych(k, opcje);
  if (!dane)
    return dane.Blad();
  // Each call builds the interpretation again, so --interpretacja and --interpretacja-pdf in one
  // call each build their own.
  const auto d = Interpretacja(interpretacja::ZrodloZMagazynu(*dane->Magazyn), w);
  if (!d)
    return d.Blad();
  return dalej(*d);
}

// The report `drukuj` writes, as PDF for the file.
template <typename F>
TStatus DoPdf(std::string_view plik, const char* opcja, TPlikiWyjsciowe& pliki, F drukuj) {
  // An empty file name is refused before any printing work is done.
  if (plik.empty())
    return BladDanych(std::string("opcja ") + opcja + " wymaga nazwy pliku", opcja);
  // DrukujDoPdf runs drukuj with an engine and yields the PDF bytes; an error from drukuj comes
  // back as pdf's error.
  auto pdf = DrukujDoPdf(drukuj);
  if (!pdf)
    return pdf.Blad();
  // The output is only queued here, tagged with the option name; writing the file is up to whoever
  // holds pliki.
  pliki.push_back({opcja, std::string(plik), std::move(*pdf)});
  return {};
}

// The three options, for either chart kind.

template <typename TWykres>
TStatus ZapiszInterpretacje(TKontekst& k, std::string_view plik, const TOpcje& opcje,
                            const TWykres& w, TPlikiWyjsciowe& pliki) {
  // The encoding is checked before the data folder is opened, so a bad --kodowanie is reported
  // even when the folder would also fail.
  if (plik.empty())
    return BladDanych("opcja --interpretacja wymaga nazwy pliku", "--interpretacja");
  const auto kodowanie = Kodowanie(opcje);
  if (!kodowanie)
    return kodowanie.Blad();
  // The lambda captures plik, pliki and kodowanie by reference and runs before this function
  // returns.
  return ZInterpretacja(k, opcje, w, [&](const auto& d) -> TStatus {
    kosmotyp::TWynik<QByteArray> bajty = TekstPliku(d, *kodowanie);
    if (!bajty)
      return bajty.Blad();
    pliki.push_back({"--interpretacja", std::string(plik), std::move(*bajty)});
    return {};
  });
}

// The context parameter is unused; the signature matches the other handlers placed in
// TOpcjaWykresu.
template <typename TWykres>
TStatus Pdf(TKontekst&, std::string_view plik, const TOpcje& opcje, const TWykres& w,
            TPlikiWyjsciowe& pliki) {
  // The print kind from --druk is checked before the file name, so a bad --druk is reported first.
  const auto rodzaj = RodzajDrukuPdf(opcje);
  if (!rodzaj)
    return rodzaj.Blad();
  return DoPdf(plik, "--pdf", pliki,
               [&](wydruki::TSilnikWydrukow& silnik) { return DrukujWykres(silnik, w, *rodzaj); });
}

template <typename TWykres>
TStatus InterpretacjaPdf(TKontekst& k, std::string_view plik, const TOpcje& opcje, const TWykres& w,
                         TPlikiWyjsciowe& pliki) {
  return DoPdf(plik, "--interpretacja-pdf", pliki, [&](wydruki::TSilnikWydrukow& silnik) {
    // The interpretation is built inside the print callback, so data-folder and interpretation
    // errors come back through DrukujDoPdf.
    return ZInterpretacja(k, opcje, w, [&](const auto& d) { return Drukuj(silnik, d); });
  });
}

} // namespace

TWynik<interpretacja::TKodowaniePliku> Kodowanie(const TOpcje& opcje) {
  const auto it = opcje.find("--kodowanie");
  // A missing --kodowanie means UTF-8. Only the exact words are accepted, with no trimming, so "
  // utf8" is refused.
  if (it == opcje.end() || it->second == "utf8")
    return interpretacja::TKodowaniePliku::Utf8;
  if (it->second == "cp1250")
    return interpretacja::TKodowaniePliku::Cp1250;
  return BladDanych("opcja --kodowanie przyjmuje „utf8” albo „cp1250”, nie „" +
                        TekstDoKomunikatu(it->second) + "”.",
                    "--kodowanie");
}

// Each entry holds the option specification, the natal handler, the comparison handler and the
// help text. --dane and --kodowanie use TylkoSprawdz with their reader functions, while the three
// file options have their own handlers and a trailing true.
extern const TOpcjaWykresu OpcjaDaneInterpretacji = {
    {"--dane", "KATALOG"},
    TylkoSprawdz<KatalogDanych, TWykresUrodzPolecenia>,
    TylkoSprawdz<KatalogDanych, TWykresPorownPolecenia>,
    "katalog danych: jego ustawienia obliczeń, miejscowości dla --miejscowosc i opisy "
    "dla --interpretacja i --interpretacja-pdf (domyślnie $KOSMOTYP_DANE albo „dane”; "
    "bez tej opcji ustawienia obliczeń są domyślne)"};
extern const TOpcjaWykresu OpcjaInterpretacja = {
    {"--interpretacja", "PLIK"},
    ZapiszInterpretacje<TWykresUrodzPolecenia>,
    ZapiszInterpretacje<TWykresPorownPolecenia>,
    "zapisuje interpretację do pliku PLIK tak jak okno wykresu (kodowanie: --kodowanie)",
    true};
extern const TOpcjaWykresu OpcjaKodowanie = {
    {"--kodowanie", "utf8|cp1250"},
    TylkoSprawdz<Kodowanie, TWykresUrodzPolecenia>,
    TylkoSprawdz<Kodowanie, TWykresPorownPolecenia>,
    "kodowanie pliku z --interpretacja: UTF-8 z końcami wierszy LF (domyślnie) albo strona "
    "kodowa 1250 z CR LF, jak w Windows"};
extern const TOpcjaWykresu OpcjaPdf = {
    {"--pdf", "PLIK"},
    Pdf<TWykresUrodzPolecenia>,
    Pdf<TWykresPorownPolecenia>,
    "zapisuje wydruk wykresu do pliku PDF (układ z „wydruki.rav”; barwy: --druk)",
    true};
extern const TOpcjaWykresu OpcjaInterpretacjaPdf = {
    {"--interpretacja-pdf", "PLIK"},
    InterpretacjaPdf<TWykresUrodzPolecenia>,
    InterpretacjaPdf<TWykresPorownPolecenia>,
    "zapisuje wydruk interpretacji do pliku PDF (opisy z katalogu --dane)",
    true};

} // namespace wiersz_polecen
