#pragma once
// The print kind, "RodzajDruk": 1 colour print, 2 black-and-white print. Kept
// for the run and in the ini file (section "UstawDruk"), which lies beside the
// program when that folder is writable and in the user's configuration folder
// otherwise.
#include "wynik.h"

#include <QString>

namespace wydruki {

inline constexpr int RodzajDrukuKolorowy = 1;
inline constexpr int RodzajDrukuCzarnoBialy = 2;

struct TUstawieniaDruku {
  int RodzajDruk = RodzajDrukuKolorowy; // as read: a hand-edited file may hold anything
  QString PlikIni;
};

// "<program name>.ini" beside the program, or in the configuration folder
// when the program's folder cannot be written.
QString PlikIniDruku();

// A missing file or key gives 1.
TUstawieniaDruku WczytajUstawieniaDruku(const QString& plikIni);
// Writes "RodzajDruk" to section "UstawDruk"; BladPliku when the file cannot be written.
kosmotyp::TStatus ZapiszUstawieniaDruku(const TUstawieniaDruku& ustawienia);

// The palette a print uses: black-and-white only for 2; colour for 1 and for
// any other value, so a stray value never leaves the screen palette on paper.
int RodzajDrukuPalety(int rodzajDruk);

} // namespace wydruki
