#pragma once
// Keys stored beside each person so that the lists come from the database
// already in order and narrowed, without reading every person first.
#include <QByteArray>
#include <QString>

struct UCollator;

namespace kartoteka {

// The sort key of (surname, first name): bytes whose plain order (SQLite's
// BLOB order) is the Polish order every list shows, the collator's own (Ł after
// L, Ś after S, letter case aside, numbers by value). The two names' keys each
// end in a zero byte, so a surname that is the start of another sorts first.
// The keys are ICU's for the version the program runs with: Wersja() names it,
// and the store writes every key again when it changes (UzgodnijKluczeOsob).
class TKluczePolskie {
public:
  TKluczePolskie();
  ~TKluczePolskie();
  TKluczePolskie(const TKluczePolskie&) = delete;
  TKluczePolskie& operator=(const TKluczePolskie&) = delete;
  QByteArray Klucz(const QString& nazwisko, const QString& imie) const;
  // The collation the keys follow: rules, attributes and ICU's version of them.
  QString Wersja() const;

private:
  void Dopisz(QByteArray& klucz, const QString& tekst) const;
  UCollator* Collator = nullptr;
};

// The search key: what the list's first column shows ("Kowalski Jan"), case
// folded; the filter box looks for its folded text inside it.
QString KluczSzukaniaOsoby(const QString& nazwisko, const QString& imie);
QString TekstSzukany(const QString& wpisany);

} // namespace kartoteka
