#pragma once
// The store's results in the program's one result shape, with its Qt side:
// a failure from a QString (a window turns it into text with TekstBleduOkna).
#include "wynik.h"

#include <QString>

#include <optional>
#include <string>
#include <utility>

namespace kartoteka {

using kosmotyp::TBlad;
using kosmotyp::TRodzajBledu;
using kosmotyp::TStatus;
using kosmotyp::TWynik;

inline TBlad BladKartoteki(TRodzajBledu rodzaj, const QString& tekst, std::string pole = {}) {
  return kosmotyp::Blad(rodzaj, tekst.toStdString(), std::move(pole));
}

// A row that must be there: its absence is the failure brak.
template <class T> TWynik<T> Obecny(TWynik<std::optional<T>> w, const TBlad& brak) {
  if (!w)
    return w.Blad();
  if (!*w)
    return brak;
  return std::move(**w);
}

} // namespace kartoteka
