// "--interpretacja PLIK [--dane KATALOG]" of urodz and porown: the
// interpretation text file exactly as the chart window saves it, from the
// description tables of the data directory.
#include "interpretacja_porown.h"
#include "interpretacja_urodz.h"
#include "katalog_danych.h"
#include "listy_z_rysunkow.h"
#include "magazyn.h"
#include "naglowek_wykresu.h"
#include "opcje_wykresu.h"
#include "plik_interpretacji.h"
#include "polecenia.h"
#include "wybor_druku.h"

#include <QCoreApplication>

#include <memory>

namespace wiersz_polecen {

std::optional<QString>& KatalogDanych() {
  static std::optional<QString> katalog;
  return katalog;
}

namespace {

QString ZUtf8(std::string_view s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

TStatus UstawKatalog(std::string_view katalog) {
  if (katalog.empty())
    return BladDanych("opcja --dane wymaga nazwy katalogu", "--dane");
  KatalogDanych() = ZUtf8(katalog);
  return {};
}

TStatus DaneUrodz(std::string_view w, const wykres::TDaneKosmotypuUrodz&,
                  const wykres::TWykresUrodz&) {
  return UstawKatalog(w);
}
TStatus DanePorown(std::string_view w, const wykres::TDaneKosmotypuUrodz&,
                   const wykres::TDaneKosmotypuUrodz&, const wykres::TWykresPorown&) {
  return UstawKatalog(w);
}

// Opens the store (the SQL driver is a plugin: it loads only under an
// application object), builds the record and writes the file.
template <typename F> TStatus Zapisz(std::string_view plik, F zapisz) {
  if (plik.empty())
    return BladDanych("opcja --interpretacja wymaga nazwy pliku", "--interpretacja");
  std::unique_ptr<QCoreApplication> aplikacja;
  static int argc = 1;
  static char nazwa[] = "kosmotyp-oblicz";
  static char* argv[] = {nazwa, nullptr};
  if (!QCoreApplication::instance())
    aplikacja = std::make_unique<QCoreApplication>(argc, argv);
  const QString katalog = kartoteka::UstalKatalogDanych(KatalogDanych());
  auto magazyn = kartoteka::OtworzMagazyn(katalog);
  if (!magazyn)
    return magazyn.Blad();
  const interpretacja::TZrodloOpisow opisy = interpretacja::ZrodloZMagazynu(**magazyn);
  return zapisz(opisy, ZUtf8(plik));
}

TStatus InterpretacjaUrodz(std::string_view plik, const wykres::TDaneKosmotypuUrodz& dane,
                           const wykres::TWykresUrodz& wykres) {
  return Zapisz(
      plik,
      [&](const interpretacja::TZrodloOpisow& opisy, const QString& sciezka) -> kosmotyp::TStatus {
        const interpretacja::TPokazaneAspekty pokazane = interpretacja::PokazaneAspekty(wykres);
        const auto d = interpretacja::ZbudujInterpretacje(
            {wykres, pokazane, opisy}, interpretacja::NaglowekOsoby(dane, wykres));
        if (!d)
          return d.Blad();
        return interpretacja::ZapiszInterpretacje(sciezka, *d);
      });
}

TStatus InterpretacjaPorown(std::string_view plik, const wykres::TDaneKosmotypuUrodz& osoba1,
                            const wykres::TDaneKosmotypuUrodz& osoba2,
                            const wykres::TWykresPorown& porown) {
  return Zapisz(
      plik,
      [&](const interpretacja::TZrodloOpisow& opisy, const QString& sciezka) -> kosmotyp::TStatus {
        const interpretacja::TListaAspektowPorown lista =
            interpretacja::ListaAspektowPorown(porown.AspektyPorown);
        const interpretacja::TListaAspektowUrodz pusta{};
        const auto d = interpretacja::ZbudujInterpretacjePorown(
            {porown.Wykres1, porown.Wykres2, lista, pusta, pusta, opisy},
            interpretacja::NaglowekOsoby(osoba1, porown.Wykres1),
            interpretacja::NaglowekOsoby(osoba2, porown.Wykres2));
        if (!d)
          return d.Blad();
        return interpretacja::ZapiszInterpretacjePorown(sciezka, *d);
      });
}

} // namespace

extern const TOpcjaWykresu OpcjaDaneInterpretacji = {
    {"--dane", "KATALOG"},
    DaneUrodz,
    DanePorown,
    "katalog danych z opisami dla --interpretacja i --interpretacja-pdf (domyślnie "
    "$KOSMOTYP_DANE albo „dane”)",
    [] { KatalogDanych().reset(); }};
extern const TOpcjaWykresu OpcjaInterpretacja = {
    {"--interpretacja", "PLIK"},
    InterpretacjaUrodz,
    InterpretacjaPorown,
    "zapisuje interpretację do pliku PLIK tak jak okno wykresu (strona kodowa 1250, CR LF)"};

} // namespace wiersz_polecen
