#pragma once
// The calculation settings as the settings window shows them: the house
// system as a list position, every orb as the text of its field ("8,0"), the
// kinds shown and ΔT as ticks. The window only moves these to and from its
// controls; turning the texts back into settings, with a Polish message naming
// the first field that is wrong, happens here.
#include "ustawienia_obliczen.h"
#include "zestawy_orbow.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kartoteka {

inline constexpr int WierszParaleli = wykres::LiczbaRodzajowKatowych; // row 16 of the orbs
inline constexpr int LiczbaWierszyOrbow = wykres::LiczbaRodzajowKatowych + 1;
inline constexpr int LiczbaPunktowDodatku = 16;

// The three orb columns: natal charts, comparisons, transits.
using wykres::TZestawOrbow;

struct TFormularzUstawien {
  int SystemDomow = 0; // position in SystemyDomowFormularza()
  // [zestaw][row]: rows 0..15 the aspect kinds, 16 the parallels (natal only:
  // the other two columns leave it empty).
  std::array<std::array<QString, LiczbaWierszyOrbow>, wykres::LiczbaZestawowOrbow> Orby;
  std::array<QString, LiczbaPunktowDodatku> Dodatki; // points 1..16 at 0..15
  std::array<bool, wykres::LiczbaRodzajowKatowych> Pokazany{};
  bool CzasDynamiczny = true;
  int Wezel = 0; // 0 the mean node, 1 the true one (the list of the window)
  friend bool operator==(const TFormularzUstawien&, const TFormularzUstawien&) = default;
};

// The list of house systems in the order the window shows them, with their letters.
QStringList SystemyDomowFormularza();
char LiteraSystemuFormularza(int pozycja); // 0 for a position out of the list
// The row captions: "Koniunkcja (0°)" … "Opozycja (180°)", "Paralela"; the points "Słońce" … "IC".
QString NazwaWierszaOrbow(int wiersz);
QString NazwaPunktuDodatku(int punkt); // 1..16

TFormularzUstawien FormularzZUstawien(const wykres::TUstawieniaObliczen& u);

// The field a message is about: an orb (zestaw, row 0..16) or a point's addition (row =
// point 1..16).
struct TPoleFormularza {
  bool Dodatek = false;
  TZestawOrbow Zestaw = TZestawOrbow::Urodz;
  int Wiersz = 0;
  friend bool operator==(const TPoleFormularza&, const TPoleFormularza&) = default;
};
struct TBladFormularza {
  QString Komunikat;
  TPoleFormularza Pole;
};
struct TOdczytFormularza {
  std::optional<wykres::TUstawieniaObliczen> Ustawienia; // empty: Blad says why
  TBladFormularza Blad;
};

// Orbs are 0 to 15 degrees with at most one decimal, comma or point; blanks around are ignored.
TOdczytFormularza UstawieniaZFormularza(const TFormularzUstawien& f);

// One decimal, with the Polish comma.
QString TekstOrbuFormularza(double stopnie);

} // namespace kartoteka
