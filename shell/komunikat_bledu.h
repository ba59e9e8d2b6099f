#pragma once
// The text shown in a message box for a failure raised while a user action
// ran: the failure's own Polish text, with a plain sentence when it has none.
#include "wynik.h"

#include <QString>

#include <exception>

namespace powloka {

inline const QString TytulKomunikatow = QStringLiteral("Kosmotyp");

QString TekstBledu(const kosmotyp::TBlad& blad);
// For an exception caught around an event: std::bad_alloc has a sentence of
// its own, other exceptions show their what() text.
QString TekstWyjatku(const std::exception& wyjatek);
QString TekstNieznanegoWyjatku();

} // namespace powloka
