#include "zakres_dokladnosci.h"

#include "czas.h"

namespace obliczenia {

bool WZakresieDokladnosci(const TMomentUrodz& moment) {
  const int rok = RozbijDate(moment).Rok;
  return rok >= RokDokladnosciOd && rok <= RokDokladnosciDo;
}

} // namespace obliczenia
