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

template <typename TWykres>
TStatus ZapiszRysunki(TKontekst&, std::string_view katalog, const TOpcje& opcje, const TWykres& w,
                      TPlikiWyjsciowe&) {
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
  return grafika::ZapiszRysunki(Rysunki(*wybor, w),
                                QString::fromUtf8(katalog.data(), qsizetype(katalog.size())));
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
    "zapisuje rysunki wykresu (PNG i SVG) w katalogu KATALOG"};

} // namespace wiersz_polecen
