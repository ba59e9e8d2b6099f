// "--pdf PLIK [--druk kolor|czb]" and "--interpretacja-pdf PLIK [--dane
// KATALOG]" of urodz and porown: the chart report and the interpretation
// report written to PDF through the same report layer and layouts the
// program prints with, without a display.
#include "czcionki.h"
#include "interpretacja_porown.h"
#include "interpretacja_urodz.h"
#include "katalog_danych.h"
#include "listy_z_rysunkow.h"
#include "magazyn.h"
#include "naglowek_wykresu.h"
#include "opcje_wykresu.h"
#include "polecenia.h"
#include "rysunki_druku.h"
#include "wybor_druku.h"
#include "wydruki.h"

#include <QGuiApplication>

namespace wiersz_polecen {

namespace {

// Runs `drukuj` on an engine that keeps the PDF in memory for the file.
template <typename F>
TStatus DoPdf(std::string_view plik, const char* opcja, TPlikiWyjsciowe& pliki, F drukuj) {
  if (plik.empty())
    return BladDanych(std::string("opcja ") + opcja + " wymaga nazwy pliku", opcja);
  // The reports need the GUI application of the program's main() for their fonts.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return kosmotyp::Blad(TRodzajBledu::BladPliku,
                          "wydruki wymagają aplikacji graficznej (QGuiApplication).");
  if (auto czcionki = grafika::ZarejestrujCzcionki(); !czcionki)
    return czcionki;
  wydruki::TSilnikWydrukow silnik;
  silnik.KatalogProjektow = wydruki::KatalogProjektowDomyslny();
  QByteArray pdf;
  silnik.Wyjscie = wydruki::WyjscieDoPamieci(pdf);
  if (auto s = drukuj(silnik); !s)
    return s;
  pliki.push_back({opcja, std::string(plik), std::move(pdf)});
  return {};
}

TStatus PdfUrodz(std::string_view plik, const TOpcje& opcje,
                 const wykres::TDaneKosmotypuUrodz& dane, const wykres::TWykresUrodz& wykres,
                 TPlikiWyjsciowe& pliki) {
  const auto wybor = WyborDruku(opcje);
  if (!wybor)
    return wybor.Blad();
  const int rodzaj = wybor->Druk ? wybor->Rodzaj : wydruki::RodzajDrukuKolorowy;
  return DoPdf(plik, "--pdf", pliki, [&](wydruki::TSilnikWydrukow& silnik) {
    const auto n = interpretacja::NaglowekOsoby(dane, wykres);
    return wydruki::DrukujWykresUrodz(silnik, n.Nazwa, n.Miejsce, n.DataCzas,
                                      wydruki::RysunkiDrukuUrodz(wykres, rodzaj));
  });
}

TStatus PdfPorown(std::string_view plik, const TOpcje& opcje,
                  const wykres::TDaneKosmotypuUrodz& osoba1,
                  const wykres::TDaneKosmotypuUrodz& osoba2, const wykres::TWykresPorown& porown,
                  TPlikiWyjsciowe& pliki) {
  const auto wybor = WyborDruku(opcje);
  if (!wybor)
    return wybor.Blad();
  const int rodzaj = wybor->Druk ? wybor->Rodzaj : wydruki::RodzajDrukuKolorowy;
  return DoPdf(plik, "--pdf", pliki, [&](wydruki::TSilnikWydrukow& silnik) {
    const auto a = interpretacja::NaglowekOsoby(osoba1, porown.Wykres1);
    const auto b = interpretacja::NaglowekOsoby(osoba2, porown.Wykres2);
    return wydruki::DrukujWykresPorown(
        silnik, {a.Nazwa, a.Miejsce, a.DataCzas, b.Nazwa, b.Miejsce, b.DataCzas},
        wydruki::RysunkiDrukuPorown(porown, rodzaj));
  });
}

// The description tables of the data directory ("--dane", else the default).
template <typename F> TStatus ZOpisami(const TOpcje& opcje, F dalej) {
  const auto katalog = KatalogDanych(opcje);
  if (!katalog)
    return katalog.Blad();
  auto magazyn = kartoteka::OtworzMagazyn(*katalog);
  if (!magazyn)
    return magazyn.Blad();
  return dalej(interpretacja::ZrodloZMagazynu(**magazyn));
}

TStatus InterpretacjaPdfUrodz(std::string_view plik, const TOpcje& opcje,
                              const wykres::TDaneKosmotypuUrodz& dane,
                              const wykres::TWykresUrodz& wykres, TPlikiWyjsciowe& pliki) {
  return DoPdf(plik, "--interpretacja-pdf", pliki, [&](wydruki::TSilnikWydrukow& silnik) {
    return ZOpisami(opcje, [&](const interpretacja::TZrodloOpisow& opisy) -> TStatus {
      const interpretacja::TPokazaneAspekty pokazane = interpretacja::PokazaneAspekty(wykres);
      const auto d = interpretacja::ZbudujInterpretacje({wykres, pokazane, opisy},
                                                        interpretacja::NaglowekOsoby(dane, wykres));
      if (!d)
        return d.Blad();
      return wydruki::DrukujInterpretacje(silnik, *d);
    });
  });
}

TStatus InterpretacjaPdfPorown(std::string_view plik, const TOpcje& opcje,
                               const wykres::TDaneKosmotypuUrodz& osoba1,
                               const wykres::TDaneKosmotypuUrodz& osoba2,
                               const wykres::TWykresPorown& porown, TPlikiWyjsciowe& pliki) {
  return DoPdf(plik, "--interpretacja-pdf", pliki, [&](wydruki::TSilnikWydrukow& silnik) {
    return ZOpisami(opcje, [&](const interpretacja::TZrodloOpisow& opisy) -> TStatus {
      const interpretacja::TListaAspektowPorown lista =
          interpretacja::ListaAspektowPorown(porown.AspektyPorown);
      const interpretacja::TListaAspektowUrodz pusta{};
      const auto d = interpretacja::ZbudujInterpretacjePorown(
          {porown.Wykres1, porown.Wykres2, lista, pusta, pusta, opisy},
          interpretacja::NaglowekOsoby(osoba1, porown.Wykres1),
          interpretacja::NaglowekOsoby(osoba2, porown.Wykres2));
      if (!d)
        return d.Blad();
      return wydruki::DrukujInterpretacjePorown(silnik, *d);
    });
  });
}

} // namespace

extern const TOpcjaWykresu OpcjaPdf = {
    {"--pdf", "PLIK"},
    PdfUrodz,
    PdfPorown,
    "zapisuje wydruk wykresu do pliku PDF (układ z „wydruki.rav”; barwy: --druk)",
    true};
extern const TOpcjaWykresu OpcjaInterpretacjaPdf = {
    {"--interpretacja-pdf", "PLIK"},
    InterpretacjaPdfUrodz,
    InterpretacjaPdfPorown,
    "zapisuje wydruk interpretacji do pliku PDF (opisy z katalogu --dane)",
    true};

} // namespace wiersz_polecen
