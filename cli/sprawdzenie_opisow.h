#pragma once
// What the maintenance check says about one description table: the keys the
// program can ask for that have no text, texts repeated under several keys,
// and the range of text lengths.
#include "opisy_zrodlo.h"

#include <QString>

#include <map>
#include <vector>

namespace wiersz_polecen {

struct TSprawdzenieTabeli {
  QString Nazwa;
  int Wierszy = 0;
  int Kluczy = 0; // keys the program can ask for
  std::vector<kartoteka::TKluczOpisu> Brakujace;
  // Groups of keys whose texts are identical (a mirrored cross aspect and the
  // degree 360 repeat their twins by design and are not counted).
  std::vector<std::vector<kartoteka::TKluczOpisu>> Powtorzone;
  bool WPrzygotowaniu = false; // missing keys do not fail the check yet
  int MinZnakow = 0;
  int MaxZnakow = 0;
};

TSprawdzenieTabeli SprawdzTabele(const QString& nazwa,
                                 const std::map<kartoteka::TKluczOpisu, QString>& wiersze);

// The report lines of one table (Polish, for the terminal).
QString TekstSprawdzenia(const TSprawdzenieTabeli& s);

} // namespace wiersz_polecen
