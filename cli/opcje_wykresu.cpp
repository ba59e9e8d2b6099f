/*
 * Runs the chart options listed in lista_opcji_wykresu.h once urodz or porown has computed a
 * chart, then prints the chart's JSON. The list is expanded twice into a table of option pointers,
 * and OpcjeWykresu hands that table out without its closing nullptr. WykonajOpcje calls each given
 * option's action for the chart kind through a member pointer and collects the files the options
 * make, writing them together only after all have succeeded. SprawdzWyjscia checks the same
 * options' target paths before anything is computed.
 */
#include "opcje_wykresu.h"

#include "json_wykresu.h"
#include "json_wykresu_calosci.h"
#include "magazyn_danych.h"
#include "opcje_ustawien.h"
#include "polecenia.h"

#include <ostream>

namespace wiersz_polecen {

using wykres::TUstawieniaObliczen;

// Each OPCJA_WYKRESU line of the list becomes an extern declaration of an option defined in a
// source file of its own, so the table below can take its address.
#define OPCJA_WYKRESU(nazwa) extern const TOpcjaWykresu nazwa;
#include "lista_opcji_wykresu.h"
#undef OPCJA_WYKRESU

namespace {
// The same list expanded again, now into the options' addresses; list order is the order they run
// in and the order of the help lines.
#define OPCJA_WYKRESU(nazwa) &nazwa,
const TOpcjaWykresu* const TablicaOpcji[] = {
#include "lista_opcji_wykresu.h"
    nullptr, // keeps the array non-empty while the list is
};
#undef OPCJA_WYKRESU

// `dzialanie` is &TOpcjaWykresu::PoUrodz or &TOpcjaWykresu::PoPorown. Options run in table order,
// not in the order they were given, and the first failure returns before any collected file is
// written.
template <typename TWykres>
int WykonajOpcje(TKontekst& k, const TOpcje& opcje,
                 TDzialanieOpcji<TWykres> TOpcjaWykresu::*dzialanie, const TWykres& wykres) {
  TPlikiWyjsciowe pliki;
  for (const TOpcjaWykresu* o : OpcjeWykresu()) {
    // A null action for this chart kind counts as absent, so the option is skipped even when given
    // and the call below never goes through nullptr.
    const auto it = o->*dzialanie ? opcje.find(o->Opcja.Nazwa) : opcje.end();
    if (it == opcje.end())
      continue;
    if (const auto s = (o->*dzialanie)(k, it->second, opcje, wykres, pliki); !s)
      return ZglosBlad(k, s.Blad().Komunikat, KodWyjsciaWykresu(s.Blad()));
  }
  if (const auto s = ZapiszPlikiWyjsciowe(pliki); !s)
    return ZglosBlad(k, s.Blad());
  return KodSukces;
}

// The options, then the JSON `dopiszJson` writes, on one line.
template <typename TWykres, typename F>
int Wypisz(TKontekst& k, const TOpcje& opcje, TDzialanieOpcji<TWykres> TOpcjaWykresu::*dzialanie,
           const TWykres& wykres, F dopiszJson) {
  // The JSON is built only after the options and their file writes have succeeded, so a failure
  // leaves the standard output empty.
  if (const int kod = WykonajOpcje(k, opcje, dzialanie, wykres); kod != KodSukces)
    return kod;
  std::string json;
  dopiszJson(json);
  // The whole line is built first and then goes to the stream in one insertion.
  json += '\n';
  k.Wy << json;
  return KodSukces;
}
} // namespace

int WypiszWykres(TKontekst& k, const TOpcje& opcje, const TWykresUrodzPolecenia& wykres,
                 const TUstawieniaObliczen& ustawienia) {
  return Wypisz(k, opcje, &TOpcjaWykresu::PoUrodz, wykres, [&](std::string& json) {
    DopiszWykresUrodzJson(json, wykres.Dane, wykres.Wykres);
    DopiszCaloscJson(json, wykres::CaloscWykresu(wykres.Wykres, ustawienia));
    // The accuracy note covers the single set of birth data here and both persons in porown.
    DopiszUwageDokladnosciJson(json, UwagaDokladnosciDanych({&wykres.Dane}));
    // One delta T for each person, in order: one entry here, two in porown.
    DopiszUstawieniaJson(json, ustawienia, TZestawOrbow::Urodz,
                         {DeltaTSekund(wykres.Dane, ustawienia)});
  });
}

int WypiszWykres(TKontekst& k, const TOpcje& opcje, const TWykresPorownPolecenia& wykres,
                 const TUstawieniaObliczen& ustawienia) {
  return Wypisz(k, opcje, &TOpcjaWykresu::PoPorown, wykres, [&](std::string& json) {
    DopiszWykresPorownZCaloscJson(json, wykres.Osoba1, wykres.Osoba2, wykres.Porown,
                                  CaloscPorown(wykres.Porown, ustawienia));
    DopiszUwageDokladnosciJson(json, UwagaDokladnosciDanych({&wykres.Osoba1, &wykres.Osoba2}));
    DopiszUstawieniaJson(
        json, ustawienia, TZestawOrbow::Porown,
        {DeltaTSekund(wykres.Osoba1, ustawienia), DeltaTSekund(wykres.Osoba2, ustawienia)});
  });
}

std::span<const TOpcjaWykresu* const> OpcjeWykresu() {
  // Minus one leaves out the closing nullptr; with an empty list the array holds only nullptr, so
  // the span is empty.
  return {TablicaOpcji, std::size(TablicaOpcji) - 1};
}

// Each applicable option gives two lines. For example {"--xyz", "KATALOG"} with Opis "x" yields "
// --xyz KATALOG\n      x\n".
std::string PomocOpcjiWykresu(bool urodz) {
  std::string pomoc;
  for (const TOpcjaWykresu* o : OpcjeWykresu())
    if (urodz ? o->PoUrodz != nullptr : o->PoPorown != nullptr)
      pomoc += "  " + std::string(o->Opcja.Nazwa) + " " + std::string(o->Opcja.Argument) +
               "\n      " + std::string(o->Opis) + "\n";
  return pomoc;
}

// Unlike WykonajOpcje, this ignores whether the option has an action for this chart kind; only
// ZapisujePlik decides. Without Pliki the value itself is the path, and an empty value is refused
// by SprawdzPlikiWyjsciowe. With Pliki the value is a folder name that must not be empty, and each
// file it expands to is checked.
TStatus SprawdzWyjscia(const TOpcje& opcje, bool urodz) {
  TPlikiWyjsciowe pliki;
  for (const TOpcjaWykresu* o : OpcjeWykresu()) {
    const auto it = opcje.find(o->Opcja.Nazwa);
    if (!o->ZapisujePlik || it == opcje.end())
      continue;
    if (!o->Pliki) {
      pliki.push_back({it->first, it->second, {}});
      continue;
    }
    if (it->second.empty())
      return BladDanych("opcja " + it->first + " wymaga nazwy katalogu.", it->first);
    for (std::string& plik : o->Pliki(it->second, urodz))
      pliki.push_back({it->first, std::move(plik), {}});
  }
  return SprawdzPlikiWyjsciowe(pliki);
}

std::string PomocKodowWykresu(std::string_view bladObliczen) {
  return "Kody wyjścia: 0 — wykonano; 1 — " + std::string(bladObliczen) +
         ";\n2 — błędne opcje, także plik wyjściowy, który jest plikiem bazy danych albo tym\n"
         "samym plikiem co inny wynik; 6 — nie udało się zapisać pliku wyjściowego albo\n"
         "standardowego wyjścia (żaden istniejący plik nie zostaje wtedy zastąpiony);\n"
         "7 — nie udało się odczytać bazy danych z opisami.\n";
}

} // namespace wiersz_polecen
