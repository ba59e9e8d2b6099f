#include "magazyn_danych.h"

#include "katalog_danych.h"
#include "opcje_ustawien.h"

#include <QCoreApplication>

namespace wiersz_polecen {

TWynik<QString> KatalogDanych(const TOpcje& opcje) {
  const auto it = opcje.find("--dane");
  if (it == opcje.end())
    return kartoteka::UstalKatalogDanych(std::nullopt);
  if (it->second.empty())
    return BladDanych("opcja --dane wymaga nazwy katalogu", "--dane");
  return kartoteka::UstalKatalogDanych(
      QString::fromUtf8(it->second.data(), qsizetype(it->second.size())));
}

TWynik<TMagazynDanych> OtworzMagazynDanych(const TOpcje& opcje) {
  auto katalog = KatalogDanych(opcje);
  if (!katalog)
    return katalog.Blad();
  // Whatever part of the call opens the store first, the settings options
  // are judged before a new folder is made for it (the chart's set of orbs
  // is the widest).
  if (auto s = ZmienUstawieniaOpcjami(wykres::UstawieniaDomyslne(), opcje, TZestawOrbow::Urodz); !s)
    return s.Blad();
  if (!QCoreApplication::instance())
    return kosmotyp::Blad(TRodzajBledu::BladBazy,
                          "baza danych wymaga obiektu aplikacji (QCoreApplication).");
  auto magazyn = kartoteka::OtworzMagazyn(*katalog);
  if (!magazyn)
    return magazyn.Blad();
  return TMagazynDanych{std::move(*katalog), std::move(*magazyn)};
}

const TWynik<TMagazynDanych>& MagazynDanych(TKontekst& k, const TOpcje& opcje) {
  if (!k.Magazyn)
    k.Magazyn = std::make_shared<TMagazynWywolania>(TMagazynWywolania{OtworzMagazynDanych(opcje)});
  return k.Magazyn->Wynik;
}

} // namespace wiersz_polecen
