/*
 * Checks month ranges and does the month arithmetic behind the ephemeris. Months compare year
 * first and then month, through the defaulted <=> operator.
 */
#include "miesiace.h"

#include "czas.h"

#include <array>

namespace efemeryda {

kosmotyp::TStatus SprawdzLata(const TOkresMiesiecy& okres) {
  using kosmotyp::TRodzajBledu;
  // Both ends are checked in turn, and the first fault reports the end it belongs to as the field.
  for (const auto& [m, pole] : {std::pair{okres.Od, "Od"}, std::pair{okres.Do, "Do"}}) {
    if (m.Miesiac < 1 || m.Miesiac > 12)
      return kosmotyp::Blad(TRodzajBledu::BledneDane, "Miesiąc musi leżeć w zakresie 1..12.", pole);
    if (m.Rok < PierwszyRokEfemerydy || m.Rok > OstatniRokEfemerydy)
      return kosmotyp::Blad(TRodzajBledu::BledneDane,
                            "Efemerydę liczy się dla lat " + std::to_string(PierwszyRokEfemerydy) +
                                ".." + std::to_string(OstatniRokEfemerydy) + ".",
                            pole);
  }
  // Only checked after both ends are valid.
  if (okres.Do < okres.Od)
    return kosmotyp::Blad(TRodzajBledu::BledneDane,
                          "Koniec okresu jest wcześniejszy niż jego początek.", "Do");
  return {};
}

kosmotyp::TStatus SprawdzOkres(const TOkresMiesiecy& okres) {
  if (auto s = SprawdzLata(okres); !s)
    return s;
  // This is the month difference, one less than the months included. 2000-01..2099-12 gives 1199
  // and passes, while one more month reaches 1200 and fails. The 1900..2050 year limits alone
  // would allow longer ranges.
  if ((okres.Do.Rok - okres.Od.Rok) * 12 + okres.Do.Miesiac - okres.Od.Miesiac >=
      NajwiecejLatEfemerydy * 12)
    return kosmotyp::Blad(kosmotyp::TRodzajBledu::BledneDane,
                          "Okres jest dłuższy niż 100 lat: podaj krótszy.", "Do");
  return {};
}

double MjdPoczatkuMiesiaca(TMiesiac m) {
  return obliczenia::ObliczMJD(1, m.Miesiac, m.Rok, 0.0);
}

TMiesiac NastepnyMiesiac(TMiesiac m) {
  // December rolls over to January of the next year.
  return m.Miesiac == 12 ? TMiesiac{m.Rok + 1, 1} : TMiesiac{m.Rok, m.Miesiac + 1};
}

double MjdOd(const TOkresMiesiecy& okres) {
  return MjdPoczatkuMiesiaca(okres.Od);
}

double MjdDo(const TOkresMiesiecy& okres) {
  return MjdPoczatkuMiesiaca(NastepnyMiesiac(okres.Do));
}

std::string NazwaMiesiaca(TMiesiac m) {
  static constexpr std::array<const char*, 12> nazwy = {
      "styczeń", "luty",     "marzec",   "kwiecień",    "maj",      "czerwiec",
      "lipiec",  "sierpień", "wrzesień", "październik", "listopad", "grudzień"};
  // Expects Miesiac in 1..12, as the checks above ensure.
  return std::string(nazwy[static_cast<std::size_t>(m.Miesiac - 1)]) + ' ' + std::to_string(m.Rok);
}

} // namespace efemeryda
