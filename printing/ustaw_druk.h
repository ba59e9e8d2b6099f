#pragma once
// The print kind, "RodzajDruk": 1 colour print, 2 black-and-white print. Kept
// for the run and in the ini file (section "UstawDruk"), which lies in the
// user's configuration folder for an installed program and beside the program
// only for a copy run from a folder of the user's own.
#include "wynik.h"

#include <QString>

namespace wydruki {

inline constexpr int RodzajDrukuKolorowy = 1;
inline constexpr int RodzajDrukuCzarnoBialy = 2;

struct TUstawieniaDruku {
  int RodzajDruk = RodzajDrukuKolorowy; // as read: a hand-edited file may hold anything
  QString PlikIni;
};

// What decides where the ini file lies: the program's folder as the system
// sees it (symbolic links resolved).
struct TFolderProgramu {
  QString Sciezka;
  bool Zapisywalny = false;
  bool NalezyDoUzytkownika = false; // owned by the user the program runs as
};

// True for a portable copy: a writable folder of the user's own outside the
// system's program folders (/usr, /usr/local, /opt, /bin, ...). An installed
// program, even one run by root from /usr/bin, keeps its ini file in the
// user's configuration folder.
bool IniObokProgramu(const TFolderProgramu& folder);

// "<program name>.ini" beside a portable copy, else in the user's
// configuration folder.
QString PlikIniDruku();

// The desktop program's ini file as kosmotyp-oblicz finds it (to carry it in
// a backup): beside the program "kosmotyp" lying in this program's own folder
// when that is a portable copy's folder, else "kosmotyp.ini" in the user's
// configuration folder (where an installed program keeps it).
QString PlikIniProgramuGlownego();

// A missing file or key gives 1.
TUstawieniaDruku WczytajUstawieniaDruku(const QString& plikIni);
// Writes "RodzajDruk" to section "UstawDruk"; BladPliku when the file cannot be written.
kosmotyp::TStatus ZapiszUstawieniaDruku(const TUstawieniaDruku& ustawienia);

// The palette a print uses: black-and-white only for 2; colour for 1 and for
// any other value, so a stray value never leaves the screen palette on paper.
int RodzajDrukuPalety(int rodzajDruk);

} // namespace wydruki
