#pragma once
// What a forecast window shows, from the store in one step: the calculation
// settings read, the chart computed and the texts of its points (and of the
// progressions list) looked up.
#include "magazyn.h"
#include "obliczenie_powrotu.h"
#include "obliczenie_progresji.h"
#include "opisy_powrotow.h"

#include <QString>

#include <vector>

namespace powroty {

struct TPowrotZOpisami {
  TPowrot Powrot;
  TOpisyPunktow Opisy;
};
// `dialogi` settle the offset of the return's place when its rules ask.
kosmotyp::TWynik<TPowrotZOpisami> PowrotZOpisami(const TZadaniePowrotu& z,
                                                 const kartoteka::TMagazyn& mag,
                                                 const strefy::TDialogiStref& dialogi);

struct TProgresjeZOpisami {
  TProgresje Progresje;
  TOpisyPunktow Opisy;
  std::vector<QString> OpisyListy; // OpisyListy[i] belongs to Progresje.Wiersze[i]
};
kosmotyp::TWynik<TProgresjeZOpisami> ProgresjeZOpisami(const TZadanieProgresji& z,
                                                       const kartoteka::TMagazyn& mag);

} // namespace powroty
