#pragma once
// The checks of single fields of the card index, each with its one message:
// the store runs them before it writes, the editors run them in the order the
// user meets the fields, between their own questions about what was typed.
#include "data_czas.h"
#include "pola_kartoteki.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace kartoteka {

constexpr int NajmniejszyRokUrodzenia = 1900;
constexpr int NajwiekszyRokUrodzenia = 2050;

// Names are checked trimmed: not empty, not longer than the field.
TStatus SprawdzNazwisko(const QString& nazwisko);
TStatus SprawdzImie(const QString& imie);
TStatus SprawdzNazweMiejsca(const QString& nazwa);
TStatus SprawdzNazwePanstwa(const QString& nazwa);

// 0: no place chosen.
TStatus SprawdzMiejsceUrodzenia(std::int32_t idMiejsca);
// A birth place the store does not hold.
TBlad BrakMiejscaUrodzenia();

// Nothing: what was typed is no date (no time of whole minutes).
TStatus SprawdzDate(const std::optional<obliczenia::TDataKalendarzowa>& data);
TStatus SprawdzRokUrodzenia(int rok);
TStatus SprawdzGodzine(const std::optional<obliczenia::TCzasZegarowy>& czas);

// A GMT offset in minutes, east positive: -12..13 hours.
TStatus SprawdzPrzesuniecie(double minuty, TPoleKartoteki pole);

} // namespace kartoteka
