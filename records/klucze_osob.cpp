#include "klucze_osob.h"

#include <unicode/ucol.h>
#include <unicode/uversion.h>

namespace kartoteka {

// The attributes QCollator gives a Polish, case-insensitive, numeric collator
// (see CollatorPolski): the stored order is the order the lists sorted by.
TKluczePolskie::TKluczePolskie() {
  UErrorCode status = U_ZERO_ERROR;
  Collator = ucol_open("pl_PL", &status);
  if (U_FAILURE(status)) {
    Collator = nullptr;
    return;
  }
  ucol_setAttribute(Collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
  ucol_setAttribute(Collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
  ucol_setAttribute(Collator, UCOL_NUMERIC_COLLATION, UCOL_ON, &status);
}

TKluczePolskie::~TKluczePolskie() {
  if (Collator)
    ucol_close(Collator);
}

void TKluczePolskie::Dopisz(QByteArray& klucz, const QString& tekst) const {
  const auto* znaki = reinterpret_cast<const UChar*>(tekst.utf16());
  const auto dlugosc = static_cast<int32_t>(tekst.size());
  const qsizetype poczatek = klucz.size();
  klucz.resize(poczatek + 64 + 4 * dlugosc);
  int32_t n =
      ucol_getSortKey(Collator, znaki, dlugosc, reinterpret_cast<uint8_t*>(klucz.data() + poczatek),
                      static_cast<int32_t>(klucz.size() - poczatek));
  if (n > klucz.size() - poczatek) {
    klucz.resize(poczatek + n);
    n = ucol_getSortKey(Collator, znaki, dlugosc,
                        reinterpret_cast<uint8_t*>(klucz.data() + poczatek), n);
  }
  klucz.resize(poczatek + n); // n counts the closing zero byte
}

QByteArray TKluczePolskie::Klucz(const QString& nazwisko, const QString& imie) const {
  QByteArray klucz;
  if (!Collator) // no collation data: plain text order, still one key per name pair
    return (nazwisko.toCaseFolded() + QChar(0) + imie.toCaseFolded()).toUtf8();
  Dopisz(klucz, nazwisko);
  Dopisz(klucz, imie);
  return klucz;
}

QString TKluczePolskie::Wersja() const {
  if (!Collator)
    return QStringLiteral("bez ICU");
  UVersionInfo wersja;
  ucol_getVersion(Collator, wersja);
  char tekst[U_MAX_VERSION_STRING_LENGTH];
  u_versionToString(wersja, tekst);
  return QStringLiteral("pl_PL drugorzędna liczbowa ") + QString::fromLatin1(tekst);
}

QString KluczSzukaniaOsoby(const QString& nazwisko, const QString& imie) {
  return (nazwisko + " " + imie).toCaseFolded();
}

QString TekstSzukany(const QString& wpisany) {
  return wpisany.trimmed().toCaseFolded();
}

} // namespace kartoteka
