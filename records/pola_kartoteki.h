#pragma once
// The fields of the card index as one typed list: the store's checks name the
// field of a failure with it, and the editors put the focus by it. A failure
// still carries the field's name as text (TBlad::Pole, the column's name), so
// the result shape stays the one every library shares.
#include "wynik_kartoteki.h"

#include <QString>

namespace kartoteka {

enum class TPoleKartoteki {
  Brak,
  // A person.
  Nazwisko,
  Imie,
  IdMiejsca,
  Data,
  Czas,
  PrzesGMT,
  // A place or a country.
  Nazwa,
  Dlugosc,
  Szerokosc,
  Rodzaj,
  IdPanstwa,
  Strefa,
  // An offset of a foreign place.
  Przesuniecie,
  // The parts of a coordinate as a place editor takes it.
  DlugStopnie,
  DlugMinuty,
  DlugPolkula,
  SzerStopnie,
  SzerMinuty,
  SzerPolkula,
};

// The name a failure carries ("Nazwisko", "IdMiejsca"; empty for Brak).
const char* NazwaPola(TPoleKartoteki pole);
// The field of a failure; Brak when it names none of the card index.
TPoleKartoteki PoleBledu(const TBlad& blad);

TBlad BladPola(TRodzajBledu rodzaj, const QString& tekst, TPoleKartoteki pole);
// Input outside its form or range (BledneDane) in the field.
TBlad BledneDane(const QString& tekst, TPoleKartoteki pole);

} // namespace kartoteka
