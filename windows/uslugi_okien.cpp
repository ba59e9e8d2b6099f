#include "uslugi_okien.h"

namespace okna {

QString NazwaPlikuZ(const QString& nazwa) {
  QString wynik = nazwa;
  for (QChar& z : wynik)
    if (z.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(z))
      z = QLatin1Char(' ');
  wynik = wynik.simplified();
  // A leading dot would hide the file.
  while (wynik.startsWith(QLatin1Char('.')))
    wynik.remove(0, 1);
  wynik = wynik.trimmed();
  return wynik.isEmpty() ? QStringLiteral("kosmotyp") : wynik;
}

} // namespace okna
