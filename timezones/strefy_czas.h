#pragma once
// Historical GMT offsets on Polish territory, settled from the local civil
// date and time of a birth. Offsets are whole minutes east of GMT.
//
// The rules know nothing of windows: whenever they need the user (which area,
// what offset) they ask through TDialogiStref, so the same rules run under the
// real dialogs, a script in the tests or the command line. Failures come back
// as values; the caller shows their text.
#include "data_czas.h"
#include "wynik.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace strefy {

using obliczenia::TDataCzas;

// One entry of the area list handed to the zone choice dialog.
struct TOpisStrefy {
  std::string Nazwa;
  std::int32_t Strefa = 0; // 1 … LiczbaStref
  friend bool operator==(const TOpisStrefy&, const TOpisStrefy&) = default;
};

// A bound of a period: the moment Rok-Miesiac-Dzien at Minuta div 60 : Minuta mod 60.
struct TGranicaOkresu {
  std::int32_t Rok = 0;
  std::int32_t Miesiac = 0;
  std::int32_t Dzien = 0;
  std::int32_t Minuta = 0;
  bool Otwarta = false; // no bound on this side
};

// A summer-time transition.
struct TZmianaCzasu {
  std::int32_t Miesiac = 0;
  // 0: on day Dzien; > 0: on the Tydzien-th Sunday; < 0: on the last Sunday of the month.
  std::int32_t Tydzien = 0;
  std::int32_t Dzien = 0;
  // Minutes after 00:00 of that day; 1440 and more fall on later days.
  std::int32_t Minuta = 0;
};

// Kinds of a period rule; any value other than these two counts as undetermined.
inline constexpr std::uint8_t RodzajStaly = 0;
inline constexpr std::uint8_t RodzajZCzasemLetnim = 1;
inline constexpr std::uint8_t RodzajNieustalony = 3;

struct TOkresStrefy {
  std::uint8_t Rodzaj = RodzajNieustalony;
  std::int32_t Standard = 0; // minutes
  TGranicaOkresu Od;         // inclusive
  TGranicaOkresu Do;         // exclusive
  TZmianaCzasu PoczatekLata;
  TZmianaCzasu KoniecLata;
  std::int32_t Przesuniecie = 0; // minutes added during summer time
};

struct TStrefaCzasowa {
  std::int32_t Numer = 0; // equal to its index in Strefy()
  std::string_view Nazwa;
  TOkresStrefy Domyslny;                // used when no period matches
  std::span<const TOkresStrefy> Okresy; // in search order
};

inline constexpr int LiczbaStref = 11;

// The areas, indexed 1 … 11 (Strefy(1) is "Polska"; 9 and 10 the Soviet
// occupation at +2:00 and at Moscow time, 11 Wilno under Lithuania).
const TStrefaCzasowa& Strefy(int numer);

// The user's side of the determination. Every callable must be set.
struct TPodanePrzesuniecie {
  std::int32_t Minuty = 0; // 0 when cancelled
  bool Anulowane = false;
};
// A local time that happened twice because the clocks went back: the offset
// before the change, the one after it, and which of them to preselect.
struct TPodwojnaGodzina {
  std::int32_t Letnie = 0; // minutes, the first occurrence
  std::int32_t Zimowe = 0; // minutes, the second occurrence
  std::int32_t Proponowane = 0;
  // False when the clocks went back for another reason than the end of summer
  // time (a zone of another country changed its standard time).
  bool KoniecLata = true;
  friend bool operator==(const TPodwojnaGodzina&, const TPodwojnaGodzina&) = default;
};
struct TDialogiStref {
  // The chosen entry's area number, or -1 when the dialog was not confirmed.
  std::function<std::int32_t(const std::vector<TOpisStrefy>&)> WybierzObszar;
  std::function<TPodanePrzesuniecie()> PodajPrzesuniecie;
  // Letnie or Zimowe of the question; anything else counts as cancelled.
  std::function<TPodanePrzesuniecie(const TPodwojnaGodzina&)> WybierzPrzesuniecieGodziny;
};

// "Ta godzina wystąpiła dwa razy: czas letni (+2:00) czy zimowy (+1:00)?"
std::string PytanieOPodwojnaGodzine(const TPodwojnaGodzina& godzina);
// "czas letni (+2:00)" / "czas zimowy (+1:00)", or before/after the change.
std::string NazwaPrzesunieciaGodziny(const TPodwojnaGodzina& godzina, bool pierwsze);
// "+2:00", "-3:30", "+1:24".
std::string TekstPrzesuniecia(std::int32_t minuty);

inline constexpr std::string_view KomunikatPominietaGodzina =
    "Podana godzina nie istnieje ze względu na przesunięcie czasu do przodu.";

// The local time does not exist (clocks went forward over it): kind
// BledneDane, field "Czas", the text above. It ends the whole determination:
// the caller must store no offset.
kosmotyp::TBlad BladPominietejGodziny();

struct TPrzesuniecieReguly {
  std::int32_t Minuty = 0;
  bool Nieustalone = false;
  // Set when the local time happened twice (clocks went back): the offset of
  // its second occurrence. Minuty is then that of the first (summer time).
  std::optional<std::int32_t> Drugie;
};

// The only entry point for the rest of the program: the offset in minutes.
// A local time that happened twice is asked through WybierzPrzesuniecieGodziny.
// Fails with Anulowano when the user cancelled a dialog, and with
// BladPominietejGodziny() for a skipped local time.
kosmotyp::TWynik<std::int32_t> UstalPrzesuniecieGMT(TDataCzas moment, const TDialogiStref& dialogi);

// The areas the user must choose among at this local moment, in the order
// they are offered; empty when the rules settle it alone (see StrefaBezWyboru).
std::vector<TOpisStrefy> StrefyDoWyboru(TDataCzas moment);
// The area that applies without a choice: 1 … 11, or 0 when none applies;
// meaningful only when StrefyDoWyboru is empty.
std::int32_t StrefaBezWyboru(TDataCzas moment);

// 1 … 11, 0 when no area applies, -1 when the user cancelled the choice.
std::int32_t WybierzStrefe(TDataCzas moment, const TDialogiStref& dialogi);

// These fail with BladPominietejGodziny() for a skipped local time. Within an
// area a summer-time start that only confirms the offset already in force
// skips nothing (1 January 1922 and 1942); a rule on its own cannot know that.
kosmotyp::TWynik<TPrzesuniecieReguly> PrzesuniecieWStrefie(std::int32_t strefa, TDataCzas moment);
kosmotyp::TWynik<TPrzesuniecieReguly> PrzesuniecieOkresu(const TOkresStrefy& okres,
                                                         TDataCzas moment);

TDataCzas MomentZmiany(std::int32_t rok, const TZmianaCzasu& zmiana);
TDataCzas MomentGranicy(const TGranicaOkresu& granica);

// Moments closer than one millisecond are equal. Result < 0, 0 or > 0.
int PorownajMomenty(TDataCzas a, TDataCzas b);

} // namespace strefy
