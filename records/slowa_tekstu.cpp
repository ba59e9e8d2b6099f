#include "slowa_tekstu.h"

namespace kartoteka {

QStringList Slowa(const QString& tekst) {
  QStringList slowa;
  QString slowo;
  for (const QChar z : tekst + QLatin1Char(' ')) {
    if (z.isLetterOrNumber()) {
      slowo += z.toLower();
    } else if (!slowo.isEmpty()) {
      slowa << slowo;
      slowo.clear();
    }
  }
  return slowa;
}

} // namespace kartoteka
