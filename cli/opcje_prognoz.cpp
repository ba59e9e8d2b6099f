/*
 * Formats moments and time-zone suffixes for forecast output, and turns comma-separated lists of
 * aspect names into aspect entries. Each entry carries the kind's angle from TablicaKatow and an
 * orb supplied by the caller's function.
 */
#include "opcje_prognoz.h"

#include "aspekty.h"
#include "czas.h"
#include "opcje_ustawien.h"
#include "pola_urodz.h"

#include <cmath>
#include <cstdio>

namespace wiersz_polecen {

std::string TekstMomentu(double mjd, int przesMinuty, std::string_view przyrostek) {
  // Applies the offset and rounds the whole moment to seconds before splitting it. A time like
  // 23:59:59.6 therefore carries into the next day instead of printing second 60. An offset of 120
  // adds 120/1440 ≈ 0.0833 day.
  const double sekundy = std::round((mjd + przesMinuty / 1440.0) * 86400.0);
  const double doba = std::floor(sekundy / 86400.0);
  const long wDobie = static_cast<long>(sekundy - doba * 86400.0);
  // Passes midday of the day number to DataZMJD; only the year, month and day are used from the
  // result.
  const obliczenia::TDataUT d = obliczenia::DataZMJD(doba + 0.5);
  char tekst[40];
  std::snprintf(tekst, sizeof tekst, "%04d-%02d-%02dT%02ld:%02ld:%02ld", d.Rok, d.Miesiac, d.Dzien,
                wDobie / 3600, wDobie / 60 % 60, wDobie % 60);
  return std::string(tekst) + std::string(przyrostek);
}

std::string PrzyrostekStrefy(int przesMinuty) {
  char tekst[24];
  // The sign is written separately from the magnitude: -330 gives a = 330, 330/60 = 5 and 330%60 =
  // 30, so the result is "-05:30".
  const int a = std::abs(przesMinuty);
  std::snprintf(tekst, sizeof tekst, "%c%02d:%02d", przesMinuty < 0 ? '-' : '+', a / 60, a % 60);
  return tekst;
}

// Pieces are trimmed views into the caller's text, so that text must outlive them. "a, ,b" gives
// "a", "" and "b"; "a," gives only "a"; an empty list gives nothing.
std::vector<std::string_view> RozdzielListe(std::string_view lista) {
  std::vector<std::string_view> czesci;
  while (!lista.empty()) {
    const auto przecinek = lista.find(',');
    czesci.push_back(Przytnij(lista.substr(0, przecinek)));
    if (przecinek == std::string_view::npos)
      break;
    lista.remove_prefix(przecinek + 1);
  }
  return czesci;
}

TWynik<std::vector<prognozy::TAspektTranzytu>>
ParsujAspekty(std::string_view lista, std::string_view opcja, double (*orb)(int rodzaj)) {
  std::vector<prognozy::TAspektTranzytu> aspekty;
  for (std::string_view s : RozdzielListe(lista)) {
    const auto rodzaj = wykres::RodzajAspektuZNazwy(s);
    if (!rodzaj)
      return BladDanych("Nieznany rodzaj aspektu w " + std::string(opcja) + ": „" +
                            TekstDoKomunikatu(s) + "”. Dozwolone: " + NazwyRodzajowAspektu() + ".",
                        std::string(opcja));
    // Each entry takes its angle from TablicaKatow and its orb from the orb function called with
    // that kind.
    aspekty.push_back({*rodzaj, wykres::TablicaKatow[*rodzaj].Kat, orb(*rodzaj)});
  }
  // Reached only when no piece came back, that is when the list is empty.
  if (aspekty.empty())
    return BladDanych("Podaj w " + std::string(opcja) + " przynajmniej jeden rodzaj aspektu.",
                      std::string(opcja));
  return aspekty;
}

} // namespace wiersz_polecen
