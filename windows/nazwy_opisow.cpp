#include "nazwy_opisow.h"

#include <array>

namespace interpretacja {

namespace {

template <std::size_t N> QString Z(const std::array<const char*, N>& tabela, int i) {
  if (i < 0 || i >= int(N))
    return {};
  return QString::fromUtf8(tabela[std::size_t(i)]);
}

constexpr std::array<const char*, 15> Punkty{
    "",       "SŁOŃCE",           "KSIĘŻYC",          "MERKURY",   "WENUS",
    "MARS",   "JOWISZ",           "SATURN",           "URAN",      "NEPTUN",
    "PLUTON", "WĘZEŁ KSIĘŻYCOWY", "WĘZEŁ KSIĘŻYCOWY", "ASCENDENT", "MC"};

constexpr std::array<const char*, 15> PunktyPorown{"",
                                                   "SŁOŃCE",
                                                   "KSIĘŻYC",
                                                   "MERKURY",
                                                   "WENUS",
                                                   "MARS",
                                                   "JOWISZ",
                                                   "SATURN",
                                                   "URAN",
                                                   "NEPTUN",
                                                   "PLUTON",
                                                   "ASCENDENT",
                                                   "MC",
                                                   "WĘZEŁ KSIĘŻYCOWY",
                                                   "WĘZEŁ KSIĘŻYCOWY"};

constexpr std::array<const char*, 13> Dopelniacz{
    "",     "BARANA",    "BYKA",     "BLIŹNIĄT",   "RAKA",    "LWA", "PANNY",
    "WAGI", "SKORPIONA", "STRZELCA", "KOZIOROŻCA", "WODNIKA", "RYB"};

constexpr std::array<const char*, 13> Miejscownik{
    "",      "BARANIE",    "BYKU",     "BLIŹNIĘTACH", "RAKU",    "LWIE",  "PANNIE",
    "WADZE", "SKORPIONIE", "STRZELCU", "KOZIOROŻCU",  "WODNIKU", "RYBACH"};

constexpr std::array<const char*, 16> Aspekty{
    "KONIUNKCJA",     "WIGINTYL",  "PÓŁSEKSTYL", "DECYL",      "NONAGON",  "PÓŁKWADRAT",
    "SEPTYL",         "SEKSTYL",   "KWINTYL",    "KWADRATURA", "TRIDECYL", "TRYGON",
    "PÓŁTORAKWADRAT", "BIKWINTYL", "KWINKUNKS",  "OPOZYCJA"};

} // namespace

QString NazwaPunktu(int punkt) {
  return Z(Punkty, punkt);
}
QString NazwaPunktuPorown(int punkt) {
  return Z(PunktyPorown, punkt);
}
QString ZnakWDopelniaczu(int znak) {
  return Z(Dopelniacz, znak);
}
QString ZnakWMiejscowniku(int znak) {
  return Z(Miejscownik, znak);
}
QString NazwaAspektu(int rodzaj) {
  return Z(Aspekty, rodzaj);
}

} // namespace interpretacja
