// The calculation settings of a call that names a data folder: its store's,
// then changed by the call's options.
#include "magazyn_danych.h"
#include "opcje_ustawien.h"
#include "polecenia.h"
#include "ustawienia.h"

#include <ostream>

namespace wiersz_polecen {
namespace {

using wykres::TUstawieniaObliczen;

TWynik<TUstawieniaObliczen> UstawieniaKatalogu(TKontekst& k, const TOpcje& opcje,
                                               std::vector<std::string>& ostrzezenia) {
  if (!opcje.contains("--dane"))
    return wykres::UstawieniaDomyslne();
  const auto& dane = MagazynDanych(k, opcje);
  if (!dane)
    return dane.Blad();
  auto odczyt = kartoteka::CzytajUstawienia(*dane->Magazyn);
  if (!odczyt)
    return odczyt.Blad();
  for (const QString& o : odczyt->Ostrzezenia)
    ostrzezenia.push_back(o.toStdString());
  return odczyt->Ustawienia;
}

} // namespace

TWynik<TUstawieniaObliczen> UstawieniaZOpcji(TKontekst& k, const TOpcje& opcje, TZestawOrbow zestaw,
                                             std::vector<std::string>& ostrzezenia) {
  // The options judged before the data folder is opened: a wrong one must
  // not leave a new folder behind.
  if (auto s = ZmienUstawieniaOpcjami(wykres::UstawieniaDomyslne(), opcje, zestaw); !s)
    return s;
  auto u = UstawieniaKatalogu(k, opcje, ostrzezenia);
  if (!u)
    return u;
  return ZmienUstawieniaOpcjami(*u, opcje, zestaw);
}

TWynik<TUstawieniaObliczen> UstawieniaDlaPolecenia(TKontekst& k, const TOpcje& opcje,
                                                   TZestawOrbow zestaw) {
  std::vector<std::string> ostrzezenia;
  auto u = UstawieniaZOpcji(k, opcje, zestaw, ostrzezenia);
  for (const std::string& o : ostrzezenia)
    k.Bledy << NazwaProgramu << ": " << o << '\n';
  return u;
}

} // namespace wiersz_polecen
