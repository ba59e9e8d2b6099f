// "--rysunki KATALOG [--druk kolor|czb]" of urodz and porown: every drawing of
// the chart as PNG (on-screen pixel size) and SVG, without a display, written
// with the call's other output files, all or none. The program's main()
// provides the QGuiApplication the fonts need.
#include "bajty_rysunku.h"
#include "czcionki.h"
#include "eksport.h"
#include "opcje_wykresu.h"
#include "polecenia.h"
#include "rysunki_wykresu.h"
#include "wybor_druku.h"

#include <filesystem>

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

// The drawings of either chart kind in the palette chosen.
std::vector<grafika::TRysunek> Rysunki(const TWyborDruku& wybor, const TWykresUrodzPolecenia& w) {
  grafika::TStanGrafiki stan;
  grafika::UstawPalete(stan.Paleta, wybor.Druk, wybor.Rodzaj);
  return grafika::RysunkiUrodz(stan, w.Wykres);
}
std::vector<grafika::TRysunek> Rysunki(const TWyborDruku& wybor, const TWykresPorownPolecenia& w) {
  grafika::TStanGrafikiPorown stan;
  grafika::UstawPalete(stan.Paleta, wybor.Druk, wybor.Rodzaj);
  return grafika::RysunkiPorown(stan, w.Porown.Wykres1, w.Porown.Wykres2, w.Porown.AspektyPorown);
}

// KATALOG/NAME.png and KATALOG/NAME.svg of a drawing.
std::string PlikRysunku(std::string_view katalog, std::string_view nazwa,
                        const char* rozszerzenie) {
  return (std::filesystem::path(katalog) / (std::string(nazwa) + rozszerzenie)).string();
}

std::vector<std::string> PlikiRysunkow(std::string_view katalog, bool urodz) {
  std::vector<std::string> pliki;
  for (const grafika::TOpisRysunku& r :
       urodz ? grafika::TablicaRysunkowUrodz() : grafika::TablicaRysunkowPorown())
    for (const char* rozszerzenie : {".png", ".svg"})
      pliki.push_back(PlikRysunku(katalog, r.Nazwa, rozszerzenie));
  return pliki;
}

template <typename TWykres>
TStatus ZapiszRysunki(TKontekst&, std::string_view katalog, const TOpcje& opcje, const TWykres& w,
                      TPlikiWyjsciowe& pliki) {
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
  for (const grafika::TRysunek& r : Rysunki(*wybor, w)) {
    const std::string nazwa = r.Nazwa.toStdString();
    pliki.push_back({"--rysunki", PlikRysunku(katalog, nazwa, ".png"), grafika::Png(r), true});
    pliki.push_back({"--rysunki", PlikRysunku(katalog, nazwa, ".svg"), grafika::Svg(r), true});
  }
  return {};
}

} // namespace

extern const TOpcjaWykresu OpcjaDruk = {
    {"--druk", "kolor|czb"},
    TylkoSprawdz<WyborDruku, TWykresUrodzPolecenia>,
    TylkoSprawdz<WyborDruku, TWykresPorownPolecenia>,
    "rysunki z --rysunki i --pdf w barwach wydruku: kolorowego albo czarno-białego"};
extern const TOpcjaWykresu OpcjaRysunki = {
    {"--rysunki", "KATALOG"},
    ZapiszRysunki<TWykresUrodzPolecenia>,
    ZapiszRysunki<TWykresPorownPolecenia>,
    "zapisuje rysunki wykresu (PNG i SVG) w katalogu KATALOG",
    true,
    PlikiRysunkow};

} // namespace wiersz_polecen
