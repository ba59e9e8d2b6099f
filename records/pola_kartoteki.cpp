/*
 * Maps each TPoleKartoteki value to the text a TBlad carries and back, through one table whose
 * positions equal the enum values. The compile-time check holds that layout so NazwaPola can index
 * the table directly.
 */
#include "pola_kartoteki.h"

#include <array>
#include <utility>

namespace kartoteka {

namespace {

using enum TPoleKartoteki;

// In the order of the enum.
constexpr std::array<std::pair<TPoleKartoteki, const char*>, 20> Nazwy{{
    {Brak, ""},
    {Nazwisko, "Nazwisko"},
    {Imie, "Imie"},
    {IdMiejsca, "IdMiejsca"},
    {Data, "Data"},
    {Czas, "Czas"},
    {PrzesGMT, "PrzesGMT"},
    {Nazwa, "Nazwa"},
    {Dlugosc, "Dlugosc"},
    {Szerokosc, "Szerokosc"},
    {Rodzaj, "Rodzaj"},
    {IdPanstwa, "IdPanstwa"},
    {Strefa, "Strefa"},
    {Przesuniecie, "Przesuniecie"},
    {DlugStopnie, "DlugStopnie"},
    {DlugMinuty, "DlugMinuty"},
    {DlugPolkula, "DlugPolkula"},
    {SzerStopnie, "SzerStopnie"},
    {SzerMinuty, "SzerMinuty"},
    {SzerPolkula, "SzerPolkula"},
}};

// Finds any entry whose enum value differs from its index, so a reordered or inserted field fails
// the static_assert below.
constexpr bool WKolejnosci() {
  for (std::size_t i = 0; i < Nazwy.size(); ++i)
    if (static_cast<std::size_t>(Nazwy[i].first) != i)
      return false;
  return true;
}
static_assert(WKolejnosci(), "the names follow the enum");

} // namespace

const char* NazwaPola(TPoleKartoteki pole) {
  return Nazwy[static_cast<std::size_t>(pole)].second;
}

// Text comparison over the whole table: an unknown name gives Brak, and an empty field text
// matches Brak's "" entry.
TPoleKartoteki PoleBledu(const TBlad& blad) {
  for (const auto& [pole, nazwa] : Nazwy)
    if (blad.Pole == nazwa)
      return pole;
  return Brak;
}

TBlad BladPola(TRodzajBledu rodzaj, const QString& tekst, TPoleKartoteki pole) {
  return BladKartoteki(rodzaj, tekst, NazwaPola(pole));
}

TBlad BledneDane(const QString& tekst, TPoleKartoteki pole) {
  return BladPola(TRodzajBledu::BledneDane, tekst, pole);
}

} // namespace kartoteka
