// kosmotyp-oblicz strefa: the GMT offset of a birth on Polish territory by the
// historical time-zone rules, with the area given as an option where the user
// of the program would be asked.
#include "pola_urodz.h"
#include "polecenia.h"
#include "strefy_czas.h"

#include <algorithm>
#include <ostream>

namespace wiersz_polecen {

namespace {

// Beyond the common statuses: a choice of area is needed, no rule settles it.
constexpr int KodPotrzebnyObszar = 3;
// Status 4 is returned when no rule fixes the offset and the user must supply it. Status 5 is
// returned when the local hour occurred twice and --czas-letni was not given. Both values match
// the exit codes listed in the help text.
constexpr int KodNieustalone = 4;
constexpr int KodPodwojnaGodzina = 5;

// The third field marks an option as required: --data and --czas must be given, while --obszar and
// --czas-letni may be left out.
constexpr TSpecyfikacjaOpcji OpcjeStrefy[] = {
    {"--data", "RRRR-MM-DD", true},
    {"--czas", "GG:MM", true},
    {"--obszar", "N", false},
    {"--czas-letni", "tak|nie", false},
};

std::string PomocStrefa() {
  return "Użycie: kosmotyp-oblicz strefa --data RRRR-MM-DD --czas GG:MM [--obszar N]\n"
         "                               [--czas-letni tak|nie]\n\n"
         "Ustala przesunięcie względem GMT (w minutach, na wschód dodatnie) dla urodzenia\n"
         "na ziemiach polskich według historycznych stref czasu i wypisuje je.\n\n"
         "  --data RRRR-MM-DD  data urodzenia (czas lokalny)\n"
         "  --czas GG:MM       godzina urodzenia (czas lokalny)\n"
         "  --obszar N         obszar, gdy w tym dniu istniało ich kilka (zabory do 1918,\n"
         "                     okupacja 1939-1945); bez tej opcji polecenie wypisuje\n"
         "                     obszary do wyboru (numer i nazwa)\n"
         "  --czas-letni tak|nie  dla godziny, która wystąpiła dwa razy (cofnięcie\n"
         "                     zegarów): tak — czas letni (pierwsze wystąpienie), nie —\n"
         "                     zimowy (drugie); bez tej opcji polecenie wypisuje oba\n"
         "                     przesunięcia; poza taką godziną opcja nic nie zmienia\n\n"
         "Przykłady:\n"
         "  kosmotyp-oblicz strefa --data 2004-10-31 --czas 03:30\n"
         "  kosmotyp-oblicz strefa --data 1983-09-25 --czas 01:30 --czas-letni nie\n"
         "  kosmotyp-oblicz strefa --data 1939-09-15 --czas 12:00 --obszar 9\n\n"
         "Kody wyjścia: 0 — wypisano przesunięcie; 2 — błędne opcje albo godzina, która\n"
         "nie istniała (przesunięcie czasu do przodu); 3 — trzeba wybrać obszar (lista\n"
         "na wyjściu); 4 — żadna reguła nie ustala przesunięcia (trzeba je podać samemu);\n"
         "5 — godzina wystąpiła dwa razy, trzeba wybrać --czas-letni tak albo nie (oba\n"
         "przesunięcia na wyjściu).\n";
}

// Prints each offered area as its number, a space and its name on one line, so a script can read
// the number to pass back as --obszar N.
void PiszObszary(std::ostream& wy, const std::vector<strefy::TOpisStrefy>& lista) {
  for (const strefy::TOpisStrefy& opis : lista)
    wy << opis.Strefa << ' ' << opis.Nazwa << '\n';
}

int WykonajStrefa(TKontekst& k) {
  const auto opcje = ParsujOpcje(k.Argumenty, OpcjeStrefy);
  if (!opcje)
    return ZglosBlad(k, opcje.Blad());
  const auto data = ParsujDate(opcje->at("--data"), "--data");
  if (!data)
    return ZglosBlad(k, data.Blad());
  const auto czas = ParsujCzas(opcje->at("--czas"), "--czas");
  if (!czas)
    return ZglosBlad(k, czas.Blad());
  // The result holds an optional value: an empty one when --obszar is absent, otherwise a number
  // checked to lie in 1..strefy::LiczbaStref.
  const auto wybrany = LiczbaOpcji(*opcje, "--obszar", 1, strefy::LiczbaStref, "numer obszaru");
  if (!wybrany)
    return ZglosBlad(k, wybrany.Blad());
  const std::optional<std::int32_t> obszar = *wybrany;
  std::optional<bool> czasLetni;
  // The value is trimmed before comparing, so " tak " counts as "tak". Any other word is rejected
  // with the data-error status.
  if (const auto it = opcje->find("--czas-letni"); it != opcje->end()) {
    const std::string_view t = Przytnij(it->second);
    if (t != "tak" && t != "nie")
      return ZglosBlad(k, "--czas-letni: oczekiwano „tak” albo „nie”.", KodBladDanych);
    czasLetni = t == "tak";
  }
  const obliczenia::TDataCzas moment = obliczenia::ZakodujDateCzas(*data, *czas);

  std::int32_t strefa = 0;
  // A non-empty list means several areas existed on that day, so the area cannot be settled
  // without the user.
  const std::vector<strefy::TOpisStrefy> lista = strefy::StrefyDoWyboru(moment);
  if (!lista.empty()) {
    // The area is accepted only when --obszar was given and matches one of the offered numbers. A
    // number valid elsewhere in the range but absent from this day's list is rejected.
    const bool oferowany =
        obszar && std::any_of(lista.begin(), lista.end(),
                              [&](const strefy::TOpisStrefy& o) { return o.Strefa == *obszar; });
    if (!oferowany) {
      // The message is reported without using its return value. The status is chosen below: a
      // wrong number gives KodBladDanych, and a missing one gives KodPotrzebnyObszar.
      ZglosBlad(k,
                obszar ? "obszar " + std::to_string(*obszar) +
                             " nie istniał w tym dniu; wybierz jeden z wypisanych (--obszar N)."
                       : "w tym dniu istniało kilka obszarów; wybierz jeden z wypisanych "
                         "(--obszar N).",
                0);
      PiszObszary(k.Wy, lista);
      return obszar ? KodBladDanych : KodPotrzebnyObszar;
    }
    strefa = *obszar;
  } else {
    // With a single area, zone 0 means no area applies. A given --obszar is then not checked and
    // is ignored, and the before-1880 message below follows.
    strefa = strefy::StrefaBezWyboru(moment);
    if (obszar && *obszar != strefa && strefa != 0)
      return ZglosBlad(k,
                       "w tym dniu obowiązywał tylko obszar " + std::to_string(strefa) + " (" +
                           std::string(strefy::Strefy(strefa).Nazwa) + ").",
                       KodBladDanych);
  }

  // Zone 0 skips the rule lookup, so this initial value is what reaches the check below.
  strefy::TPrzesuniecieReguly wynik{0, true, std::nullopt};
  if (strefa != 0) {
    auto w = strefy::PrzesuniecieWStrefie(strefa, moment);
    if (!w)
      return ZglosBlad(k, w.Blad());
    wynik = *w;
  }
  if (wynik.Nieustalone)
    return ZglosBlad(k,
                     strefa == 0 ? "przed 1880 rokiem żadna reguła nie ustala przesunięcia GMT; "
                                   "trzeba je podać samemu."
                                 : "dla obszaru „" + std::string(strefy::Strefy(strefa).Nazwa) +
                                       "” w tym dniu żadna reguła nie ustala przesunięcia GMT; "
                                       "trzeba je podać samemu.",
                     KodNieustalone);
  // Drugie is set only for an hour that occurred twice. Without --czas-letni both offsets are
  // printed, the summer one (Minuty) first, and status 5 is returned.
  if (wynik.Drugie && !czasLetni) {
    const strefy::TPodwojnaGodzina godzina{wynik.Minuty, *wynik.Drugie, wynik.Minuty, true};
    ZglosBlad(k,
              strefy::PytanieOPodwojnaGodzine(godzina) + " Wybierz --czas-letni tak (" +
                  std::to_string(godzina.Letnie) + " min) albo --czas-letni nie (" +
                  std::to_string(godzina.Zimowe) + " min).",
              0);
    k.Wy << godzina.Letnie << " czas letni\n" << godzina.Zimowe << " czas zimowy\n";
    return KodPodwojnaGodzina;
  }
  // When Drugie is set, czasLetni was given, or the block above would have returned, so
  // dereferencing it is valid. When Drugie is empty, the && stops before touching czasLetni.
  // Example: Minuty 120, Drugie 60, --czas-letni nie prints 60.
  k.Wy << (wynik.Drugie && !*czasLetni ? *wynik.Drugie : wynik.Minuty) << '\n';
  return KodSukces;
}

} // namespace

// External linkage lets the command table refer to this record of name, summary, help and run
// function.
extern const TPolecenie PolecenieStrefa = {
    "strefa", "przesunięcie GMT z historycznych stref czasu na ziemiach polskich", PomocStrefa,
    WykonajStrefa};

} // namespace wiersz_polecen
