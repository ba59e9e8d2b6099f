#pragma once
// A failure of the report layer: the kind and the Polish text as Qt builds it.
#include "wynik.h"

#include <QString>

namespace wydruki {

inline kosmotyp::TBlad BladWydruku(kosmotyp::TRodzajBledu rodzaj, const QString& tekst) {
  return kosmotyp::Blad(rodzaj, tekst.toStdString());
}

} // namespace wydruki
