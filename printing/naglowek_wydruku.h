#pragma once
// The header captions of the reports (name, place, date) are cut to 100
// characters: the one cut the windows, printing and the command line use.
// Qt Core only.
#include <QString>

namespace wydruki {

inline constexpr int DlugoscNaglowka = 100;

// At most DlugoscNaglowka UTF-16 units, never half of a surrogate pair.
inline QString ObetnijNaglowek(const QString& tekst) {
  if (tekst.size() <= DlugoscNaglowka)
    return tekst;
  const int n =
      tekst[DlugoscNaglowka - 1].isHighSurrogate() ? DlugoscNaglowka - 1 : DlugoscNaglowka;
  return tekst.left(n);
}

} // namespace wydruki
