/*
 * Maps point numbers 1..16 to their Polish display names through one fixed table indexed from
 * zero; any other number gets an empty view.
 */
#include "nazwy_punktow.h"

namespace wykres {
namespace {

constexpr std::string_view NazwyPunktow[16] = {
    "Słońce",    "Księżyc",    "Merkury", "Wenus",  "Mars",           "Jowisz",
    "Saturn",    "Uran",       "Neptun",  "Pluton", "Węzeł północny", "Węzeł południowy",
    "Ascendent", "Descendent", "MC",      "IC"};

} // namespace

std::string_view NazwaPunktu(int punkt) {
  return punkt >= 1 && punkt <= 16 ? NazwyPunktow[punkt - 1] : std::string_view();
}

} // namespace wykres
