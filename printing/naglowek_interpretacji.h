#pragma once
// The one rule for the headings of an interpretation, bold on paper and on
// screen alike.
#include <QString>

namespace wydruki {

// A heading of the interpretation: a short line that opens with a word in
// capitals ("SŁOŃCE W BYKU", "KSIĘŻYC osoby A W 9. DOMU osoby B").
inline bool NaglowekInterpretacji(const QString& akapit) {
  if (akapit.size() > 120)
    return false;
  const QString slowo = akapit.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
  int litery = 0;
  for (const QChar z : slowo) {
    if (z.isLower())
      return false;
    litery += z.isLetter() ? 1 : 0;
  }
  return litery >= 2;
}

} // namespace wydruki
