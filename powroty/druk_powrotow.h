#pragma once
// The prints of the return and progression windows beyond the chart reports:
// the return's texts and the progressions list, through the report engine.
#include "rekordy_wydruku.h"
#include "silnik_wydrukow.h"
#include "wynik.h"

#include <functional>

class QWidget;

namespace powroty {

struct TDrukPowrotow {
  // Report "Progresje": the list (OpisPlanet) and the Moon's ingresses (OpisAspektow).
  std::function<kosmotyp::TStatus(QWidget* rodzic, const wydruki::TDaneWydrukInterpret&)>
      DrukujListe;
  // Report "Solariusz": the texts of a solar or a lunar return.
  std::function<kosmotyp::TStatus(QWidget* rodzic, const wydruki::TDaneWydrukInterpret&)>
      DrukujOpisy;
};

// Through the engine; its dialogs open over the window that asked.
TDrukPowrotow DrukPowrotowRaportami(wydruki::TSilnikWydrukow& silnik);

} // namespace powroty
