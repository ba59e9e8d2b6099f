/*
 * Small text helpers around the LF CR separator: trimming stored descriptions, converting
 * separators for files and the screen, and collapsing repeated separators. Each scans the string
 * by UTF-16 code unit.
 */
#include "teksty_opisow.h"

namespace interpretacja {

namespace {

// Replaces every pair (a, b) met scanning left to right by `zamiana`.
QString ZamienPary(const QString& tekst, QChar a, QChar b, const QString& zamiana) {
  QString wynik;
  wynik.reserve(tekst.size() + tekst.size() / 8);
  for (qsizetype i = 0; i < tekst.size(); ++i) {
    // The matched pair's second character is consumed, so PodwojCRLF turns "a\r\nb" into
    // "a\r\n\r\nb".
    if (tekst[i] == a && i + 1 < tekst.size() && tekst[i + 1] == b) {
      wynik += zamiana;
      ++i;
    } else {
      wynik += tekst[i];
    }
  }
  return wynik;
}

bool Bialy(QChar c) {
  // Everything up to U+0020 counts, so tabs, CR, LF and NUL are trimmed, but wider Unicode spaces
  // are not.
  return c.unicode() <= 0x20;
}

bool LFCRPrzy(const QString& t, qsizetype i) {
  return i + 1 < t.size() && t[i] == QChar('\n') && t[i + 1] == QChar('\r');
}

} // namespace

QString ObetnijOpis(const QString& opis) {
  qsizetype poczatek = 0;
  qsizetype koniec = opis.size();
  while (poczatek < koniec && Bialy(opis[poczatek]))
    ++poczatek;
  while (koniec > poczatek && Bialy(opis[koniec - 1]))
    --koniec;
  return opis.mid(poczatek, koniec - poczatek);
}

QString LFCRnaCRLF(const QString& tekst) {
  return ZamienPary(tekst, QChar('\n'), QChar('\r'), QStringLiteral("\r\n"));
}

QString PodwojCRLF(const QString& tekst) {
  return ZamienPary(tekst, QChar('\r'), QChar('\n'), QStringLiteral("\r\n\r\n"));
}

QString ScalLFCR(const QString& tekst) {
  QString wynik;
  wynik.reserve(tekst.size());
  for (qsizetype i = 0; i < tekst.size();) {
    if (LFCRPrzy(tekst, i)) {
      wynik += LFCR;
      // The whole run is skipped: "a\n\r\n\r\n\rb" gives "a\n\rb".
      while (LFCRPrzy(tekst, i))
        i += 2;
    } else {
      wynik += tekst[i++];
    }
  }
  return wynik;
}

QString DoWyswietlenia(const QString& tekst) {
  QString wynik = tekst;
  // Order matters: replacing lone CR first would turn each LF CR into two line breaks.
  wynik.replace(LFCR, QStringLiteral("\n"));
  wynik.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  wynik.replace(QChar('\r'), QChar('\n'));
  return wynik;
}

} // namespace interpretacja
