#include "komunikat_bledu.h"

#include <new>

namespace powloka {

namespace {
const QString Ogolny = QStringLiteral("Wystąpił nieoczekiwany błąd; czynność przerwano.");
}

QString TekstWyjatku(const std::exception& wyjatek) {
  if (dynamic_cast<const std::bad_alloc*>(&wyjatek))
    return QStringLiteral("Zabrakło pamięci; czynność przerwano.");
  const QString tekst = QString::fromUtf8(wyjatek.what()).trimmed();
  if (tekst.isEmpty() || tekst == QLatin1String("std::exception"))
    return Ogolny;
  return tekst;
}

QString TekstNieznanegoWyjatku() {
  return Ogolny;
}

} // namespace powloka
