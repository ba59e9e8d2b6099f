#include "ustawienia_obliczen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace wykres {
namespace {

struct TSystem {
  char Litera;
  std::string_view Nazwa, Slowo;
};
constexpr TSystem Systemy[] = {
    {'P', "Placidus", "placidus"},
    {'K', "Koch", "koch"},
    {'R', "Regiomontanus", "regiomontanus"},
    {'C', "Campanus", "campanus"},
    {'O', "Porfiriusz", "porfiriusz"},
    {'E', "domy równe", "rowne"},
    {'W', "całe znaki", "znaki"},
};

// Lower-case names of the kinds 0..15, as the settings and the command line write them.
constexpr std::string_view NazwyRodzajow[LiczbaRodzajowKatowych] = {
    "koniunkcja",     "wigintyl",  "półsekstyl", "decyl",      "nonagon",  "półkwadrat",
    "septyl",         "sekstyl",   "kwintyl",    "kwadratura", "tridecyl", "trygon",
    "półtorakwadrat", "bikwintyl", "kwinkunks",  "opozycja",
};

bool WZakresie(double orb) {
  return orb >= 0.0 && orb <= NajwiekszyOrb && std::isfinite(orb);
}

std::string Stopnie(double x) {
  char t[32];
  std::snprintf(t, sizeof t, "%.1f°", x);
  return t;
}

} // namespace

TUstawieniaObliczen UstawieniaDomyslne() {
  TUstawieniaObliczen u;
  const TStanOrbow standard = OrbyDomyslne();
  u.OrbyUrodz = standard.TablicaOrbow;
  for (int k = 0; k < LiczbaRodzajowKatowych; ++k) {
    // Cross aspects have always been kept within 4° of exact.
    u.OrbyPorown[k] = std::min(u.OrbyUrodz[k], 4.0);
    u.OrbyTranzytow[k] = 1.0;
  }
  for (int k : {0, 9, 11, 15})
    u.OrbyTranzytow[k] = 2.0;
  u.OrbyTranzytow[7] = 1.5;
  return u;
}

kosmotyp::TStatus SprawdzUstawienia(const TUstawieniaObliczen& u) {
  auto blad = [](std::string tekst, std::string pole) {
    return kosmotyp::Blad(kosmotyp::TRodzajBledu::BledneDane, std::move(tekst), std::move(pole));
  };
  if (NazwaSystemuDomow(u.SystemDomow).empty())
    return blad(std::string("Nieznany system domów: „") + u.SystemDomow + "”.", "SystemDomow");
  struct TZestaw {
    const double* Orby;
    int Liczba;
    const char* Nazwa;
  };
  const TZestaw zestawy[] = {
      {u.OrbyUrodz.data(), LiczbaRodzajowKatowych + 1, "wykresu urodzeniowego"},
      {u.OrbyPorown.data(), LiczbaRodzajowKatowych, "porównania"},
      {u.OrbyTranzytow.data(), LiczbaRodzajowKatowych, "tranzytów"}};
  for (const TZestaw& z : zestawy)
    for (int k = 0; k < z.Liczba; ++k)
      if (!WZakresie(z.Orby[k]))
        return blad("Orb " +
                        std::string(k < LiczbaRodzajowKatowych ? NazwyRodzajow[k] : "paraleli") +
                        " " + z.Nazwa + " (" + Stopnie(z.Orby[k]) + ") leży poza zakresem 0–15°.",
                    "Orby");
  for (int p = 1; p <= 16; ++p)
    if (!WZakresie(u.DodatekPunktu[p]))
      return blad("Orb dodany punktowi " + std::to_string(p) + " (" + Stopnie(u.DodatekPunktu[p]) +
                      ") leży poza zakresem 0–15°.",
                  "DodatekPunktu");
  return {};
}

TStanOrbow OrbyUrodzZUstawien(const TUstawieniaObliczen& u) {
  TStanOrbow o;
  o.TablicaOrbow = u.OrbyUrodz;
  o.DodatekPunktu = u.DodatekPunktu;
  o.Wlaczony = u.Wlaczony;
  return o;
}

std::string_view NazwaSystemuDomow(char system) {
  for (const TSystem& s : Systemy)
    if (s.Litera == system)
      return s.Nazwa;
  return {};
}

std::optional<char> SystemDomowZeSlowa(std::string_view slowo) {
  for (const TSystem& s : Systemy)
    if (s.Slowo == slowo)
      return s.Litera;
  return std::nullopt;
}

std::string_view NazwaRodzajuAspektu(int rodzaj) {
  return rodzaj >= 0 && rodzaj < LiczbaRodzajowKatowych ? NazwyRodzajow[rodzaj]
                                                        : std::string_view();
}

std::optional<int> RodzajAspektuZNazwy(std::string_view nazwa) {
  for (int k = 0; k < LiczbaRodzajowKatowych; ++k)
    if (NazwyRodzajow[k] == nazwa)
      return k;
  return std::nullopt;
}

} // namespace wykres
