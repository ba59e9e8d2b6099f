// "--rysunki KATALOG [--druk kolor|czb]" of urodz and porown: every drawing of
// the chart as PNG (on-screen pixel size) and SVG, without a display. The
// program's main() provides the QGuiApplication the fonts need.
#include "czcionki.h"
#include "eksport.h"
#include "opcje_wykresu.h"
#include "polecenia.h"
#include "wybor_druku.h"

#include <QGuiApplication>

namespace wiersz_polecen {

TWynik<TWyborDruku> WyborDruku(const TOpcje& opcje) {
  const auto it = opcje.find("--druk");
  if (it == opcje.end())
    return TWyborDruku{};
  if (it->second == "kolor")
    return TWyborDruku{true, grafika::DrukKolorowy};
  if (it->second == "czb")
    return TWyborDruku{true, grafika::DrukCzarnoBialy};
  return BladDanych("opcja --druk przyjmuje „kolor” albo „czb”, nie „" +
                        TekstDoKomunikatu(it->second) + "”.",
                    "--druk");
}

namespace {

template <typename F> TStatus Eksportuj(std::string_view katalog, const TOpcje& opcje, F rysunki) {
  if (katalog.empty())
    return BladDanych("opcja --rysunki wymaga nazwy katalogu.", "--rysunki");
  const auto wybor = WyborDruku(opcje);
  if (!wybor)
    return wybor.Blad();
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return kosmotyp::Blad(TRodzajBledu::BladPliku,
                          "rysunki wymagają aplikacji graficznej (QGuiApplication).");
  if (auto czcionki = grafika::ZarejestrujCzcionki(); !czcionki)
    return czcionki;
  return grafika::ZapiszRysunki(rysunki(*wybor),
                                QString::fromUtf8(katalog.data(), qsizetype(katalog.size())));
}

TStatus DrukUrodz(std::string_view, const TOpcje& opcje, const wykres::TDaneKosmotypuUrodz&,
                  const wykres::TWykresUrodz&, TPlikiWyjsciowe&) {
  const auto wybor = WyborDruku(opcje);
  return wybor ? TStatus{} : TStatus{wybor.Blad()};
}
TStatus DrukPorown(std::string_view, const TOpcje& opcje, const wykres::TDaneKosmotypuUrodz&,
                   const wykres::TDaneKosmotypuUrodz&, const wykres::TWykresPorown&,
                   TPlikiWyjsciowe&) {
  const auto wybor = WyborDruku(opcje);
  return wybor ? TStatus{} : TStatus{wybor.Blad()};
}

TStatus RysunkiUrodz(std::string_view katalog, const TOpcje& opcje,
                     const wykres::TDaneKosmotypuUrodz&, const wykres::TWykresUrodz& wykres,
                     TPlikiWyjsciowe&) {
  return Eksportuj(katalog, opcje, [&](const TWyborDruku& wybor) {
    grafika::TStanGrafiki stan;
    grafika::UstawPalete(stan.Paleta, wybor.Druk, wybor.Rodzaj);
    return grafika::RysunkiUrodz(stan, wykres);
  });
}

TStatus RysunkiPorown(std::string_view katalog, const TOpcje& opcje,
                      const wykres::TDaneKosmotypuUrodz&, const wykres::TDaneKosmotypuUrodz&,
                      const wykres::TWykresPorown& porown, TPlikiWyjsciowe&) {
  return Eksportuj(katalog, opcje, [&](const TWyborDruku& wybor) {
    grafika::TStanGrafikiPorown stan;
    grafika::UstawPalete(stan.Paleta, wybor.Druk, wybor.Rodzaj);
    return grafika::RysunkiPorown(stan, porown.Wykres1, porown.Wykres2, porown.AspektyPorown);
  });
}

} // namespace

extern const TOpcjaWykresu OpcjaDruk = {
    {"--druk", "kolor|czb"},
    DrukUrodz,
    DrukPorown,
    "rysunki z --rysunki i --pdf w barwach wydruku: kolorowego albo czarno-białego"};
extern const TOpcjaWykresu OpcjaRysunki = {
    {"--rysunki", "KATALOG"},
    RysunkiUrodz,
    RysunkiPorown,
    "zapisuje rysunki wykresu (PNG i SVG) w katalogu KATALOG"};

} // namespace wiersz_polecen
