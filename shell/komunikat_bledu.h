#pragma once
// The text shown in a message box for an exception raised while a user
// action ran: its own Polish text, with a plain sentence when it has none.
// (A failure of the result shape: podstawa::TekstBleduOkna.)

#include <QString>

#include <exception>

namespace powloka {

inline const QString TytulKomunikatow = QStringLiteral("Kosmotyp");

// For an exception caught around an event: std::bad_alloc has a sentence of
// its own, other exceptions show their what() text.
QString TekstWyjatku(const std::exception& wyjatek);
QString TekstNieznanegoWyjatku();

} // namespace powloka
