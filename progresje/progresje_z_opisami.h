#pragma once
// What the progressions window shows, from the store in one step: the
// calculation settings read, the charts and the list computed, the texts of
// the progressed Moon and of every row of the list looked up.
#include "magazyn.h"
#include "obliczenie_progresji.h"
#include "opisy_prognoz.h"

#include <QString>

#include <vector>

namespace progresje {

struct TProgresjeZOpisami {
  TProgresje Progresje;
  interpretacja::TOpisyPunktow Opisy;
  std::vector<QString> OpisyListy; // OpisyListy[i] belongs to Progresje.Wiersze[i]
};
kosmotyp::TWynik<TProgresjeZOpisami> ProgresjeZOpisami(const TZadanieProgresji& z,
                                                       const kartoteka::TMagazyn& mag);

} // namespace progresje
