// "--interpretacja PLIK [--dane KATALOG]" of urodz and porown: the
// interpretation text file exactly as the chart window saves it, from the
// description tables of the data directory. The program's main() provides
// the application object the SQL driver plugin needs.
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

namespace wiersz_polecen {

namespace {

QString ZUtf8(std::string_view s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

TWynik<QString> KatalogDanych(const TOpcje& opcje) {
  const auto it = opcje.find("--dane");
  if (it == opcje.end())
    return kartoteka::UstalKatalogDanych(std::nullopt);
  if (it->second.empty())
    return BladDanych("opcja --dane wymaga nazwy katalogu", "--dane");
  return kartoteka::UstalKatalogDanych(ZUtf8(it->second));
}

namespace {

TStatus DaneUrodz(std::string_view, const TOpcje& opcje, const wykres::TDaneKosmotypuUrodz&,
                  const wykres::TWykresUrodz&, TPlikiWyjsciowe&) {
  const auto katalog = KatalogDanych(opcje);
  return katalog ? TStatus{} : TStatus{katalog.Blad()};
}
TStatus DanePorown(std::string_view, const TOpcje& opcje, const wykres::TDaneKosmotypuUrodz&,
                   const wykres::TDaneKosmotypuUrodz&, const wykres::TWykresPorown&,
                   TPlikiWyjsciowe&) {
  const auto katalog = KatalogDanych(opcje);
  return katalog ? TStatus{} : TStatus{katalog.Blad()};
}

// Opens the store and builds the file's bytes; the command writes them.
template <typename F>
TStatus Zapisz(std::string_view plik, const TOpcje& opcje, TPlikiWyjsciowe& pliki, F tekst) {
  if (plik.empty())
    return BladDanych("opcja --interpretacja wymaga nazwy pliku", "--interpretacja");
  const auto katalog = KatalogDanych(opcje);
  if (!katalog)
    return katalog.Blad();
  if (!QCoreApplication::instance())
    return kosmotyp::Blad(TRodzajBledu::BladBazy,
                          "baza danych wymaga obiektu aplikacji (QCoreApplication).");
  auto magazyn = kartoteka::OtworzMagazyn(*katalog);
  if (!magazyn)
    return magazyn.Blad();
  const interpretacja::TZrodloOpisow opisy = interpretacja::ZrodloZMagazynu(**magazyn);
  kosmotyp::TWynik<QByteArray> bajty = tekst(opisy);
  if (!bajty)
    return bajty.Blad();
  pliki.push_back({"--interpretacja", std::string(plik), std::move(*bajty)});
  return {};
}

TStatus InterpretacjaUrodz(std::string_view plik, const TOpcje& opcje,
                           const wykres::TDaneKosmotypuUrodz& dane,
                           const wykres::TWykresUrodz& wykres, TPlikiWyjsciowe& pliki) {
  return Zapisz(plik, opcje, pliki,
                [&](const interpretacja::TZrodloOpisow& opisy) -> kosmotyp::TWynik<QByteArray> {
                  const interpretacja::TPokazaneAspekty pokazane =
                      interpretacja::PokazaneAspekty(wykres);
                  const auto d = interpretacja::ZbudujInterpretacje(
                      {wykres, pokazane, opisy}, interpretacja::NaglowekOsoby(dane, wykres));
                  if (!d)
                    return d.Blad();
                  return interpretacja::TekstPlikuInterpretacji(*d);
                });
}

TStatus InterpretacjaPorown(std::string_view plik, const TOpcje& opcje,
                            const wykres::TDaneKosmotypuUrodz& osoba1,
                            const wykres::TDaneKosmotypuUrodz& osoba2,
                            const wykres::TWykresPorown& porown, TPlikiWyjsciowe& pliki) {
  return Zapisz(plik, opcje, pliki,
                [&](const interpretacja::TZrodloOpisow& opisy) -> kosmotyp::TWynik<QByteArray> {
                  const interpretacja::TListaAspektowPorown lista =
                      interpretacja::ListaAspektowPorown(porown.AspektyPorown);
                  const interpretacja::TListaAspektowUrodz pusta{};
                  const auto d = interpretacja::ZbudujInterpretacjePorown(
                      {porown.Wykres1, porown.Wykres2, lista, pusta, pusta, opisy},
                      interpretacja::NaglowekOsoby(osoba1, porown.Wykres1),
                      interpretacja::NaglowekOsoby(osoba2, porown.Wykres2));
                  if (!d)
                    return d.Blad();
                  return interpretacja::TekstPlikuInterpretacjiPorown(*d);
                });
}

} // namespace

extern const TOpcjaWykresu OpcjaDaneInterpretacji = {
    {"--dane", "KATALOG"},
    DaneUrodz,
    DanePorown,
    "katalog danych: jego ustawienia obliczeń, miejscowości dla --miejscowosc i opisy "
    "dla --interpretacja i --interpretacja-pdf (domyślnie $KOSMOTYP_DANE albo „dane”; "
    "bez tej opcji ustawienia obliczeń są domyślne)"};
extern const TOpcjaWykresu OpcjaInterpretacja = {
    {"--interpretacja", "PLIK"},
    InterpretacjaUrodz,
    InterpretacjaPorown,
    "zapisuje interpretację do pliku PLIK tak jak okno wykresu (strona kodowa 1250, CR LF)",
    true};

} // namespace wiersz_polecen
