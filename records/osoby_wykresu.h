#pragma once
// The persons of the card index an open chart shows, read again after the
// card index changed: has one of them been edited or deleted meanwhile?
#include "magazyn.h"
#include "rekordy_wykresu.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kartoteka {

// A person as the chart drew her: her row's id and the data taken from it.
struct TOsobaWykresu {
  std::int32_t Id = 0;
  wykres::TDaneKosmotypuUrodz Dane;
};

enum class TStanOsobWykresu {
  BezZmian,  // every person as drawn
  Zmienione, // someone's data edited: Nowe holds everyone's data now
  Usuniete,  // someone is no longer in the card index
  Blad,      // the store could not be read: nothing known
};

struct TOsobyPoZmianie {
  TStanOsobWykresu Stan = TStanOsobWykresu::BezZmian;
  std::vector<wykres::TDaneKosmotypuUrodz> Nowe; // Zmienione: in the order given
  QString Opis; // what the window says of it (empty when unchanged)
};

// Each person read again from the store; a deleted one outweighs an edited
// one. Persons without an id (0: not from the card index) are skipped.
TOsobyPoZmianie OsobyPoZmianie(const TMagazyn& mag, const std::vector<TOsobaWykresu>& osoby);

} // namespace kartoteka
