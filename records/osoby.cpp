/*
 * Stores, checks and reads persons in the Osoby table, with each list row joined to its place from
 * Miejsca. Every write goes through ZapiszOsobeWTransakcji, which trims the names, runs the field
 * checks, refuses a duplicate and confirms that the place exists. It then inserts or updates the
 * row together with the sort and search keys derived from the names. ZapiszOsobe wraps that in a
 * transaction and calls mag.Zmiany.Zglos only after the commit succeeds. The reads share the
 * column list KolumnyOsoby and the row decoder Wiersz, so the columns must stay in the order
 * Wiersz reads them.
 */
#include "osoby.h"

#include "klucze_osob.h"
#include "pomoc_sql.h"

#include <QSqlError>

namespace kartoteka {

namespace {

// Names the surname field so the editor can put the focus there; ZapiszRekord also returns this
// failure when the insert or update breaks a constraint.
TBlad IstniejeOsoba() {
  return BladPola(TRodzajBledu::Duplikat, KomunikatDuplikatuOsoby, TPoleKartoteki::Nazwisko);
}
// Returned by ZapiszRekord when an update touches no row, and by WczytajOsobe when the id finds
// nothing.
TBlad NieMaOsoby() {
  return BladKartoteki(TRodzajBledu::NieZnaleziono, "Nie znaleziono osoby w bazie danych.");
}
// Columns 0 to 9 are read by position in Wiersz. The LEFT JOIN keeps a person whose place row is
// missing, with the place columns NULL. The trailing space lets callers append WHERE or ORDER BY
// directly.
const char KolumnyOsoby[] = "SELECT o.IdOsoby, o.Nazwisko, o.Imie, o.Data, o.Czas, o.PrzesGMT, "
                            "o.IdMiejsca, m.Nazwa, m.Szerokosc, m.Dlugosc "
                            "FROM Osoby o LEFT JOIN Miejsca m ON m.IdMiejsca = o.IdMiejsca ";

// The lists' order: the Polish order of the names, then as SortujOsoby breaks
// ties (the names' own text), namesakes by birth date and time. Exactly the
// leading columns of IxKolejnoscOsob, so the rows come in index order without
// a sort (what is left equal the index keeps by IdOsoby).
const char KolejnoscListy[] = "o.KluczSortowania, o.Nazwisko, o.Imie, o.Data, o.Czas";

// A null QString would bind as NULL, which the column refuses and no
// comparison matches; no first name is "".
QString ImieDoBazy(const QString& imie) {
  // When the input is null, the result is swapped for an empty but non-null string below.
  const QString i = imie.trimmed();
  return i.isNull() ? QStringLiteral("") : i;
}

// A date text that does not parse becomes a default date rather than a failure, and a NULL time
// leaves Czas empty. NULL place columns from the LEFT JOIN convert to 0 and an empty name.
TWierszOsoby Wiersz(const QSqlQuery& q) {
  TWierszOsoby w;
  w.Osoba.IdOsoby = q.value(0).toInt();
  w.Osoba.Nazwisko = q.value(1).toString();
  w.Osoba.Imie = q.value(2).toString();
  w.Osoba.Data =
      pomoc::DataZTekstu(q.value(3).toString()).value_or(obliczenia::TDataKalendarzowa{});
  if (!q.value(4).isNull())
    w.Osoba.Czas = pomoc::CzasZTekstu(q.value(4).toString());
  w.Osoba.PrzesGMT = pomoc::Opcjonalna(q.value(5));
  w.Osoba.IdMiejsca = q.value(6).toInt();
  w.Miejsce = q.value(7).toString();
  w.Szer = q.value(8).toInt();
  w.Dlug = q.value(9).toInt();
  return w;
}

} // namespace

// Every check in the list is evaluated before the loop starts, but only the first failure in field
// order is returned, so the message names the earliest bad field; time and offset count only when
// present.
TStatus SprawdzOsobe(const TOsoba& o) {
  for (const TStatus& s :
       {SprawdzNazwisko(o.Nazwisko), SprawdzImie(o.Imie), SprawdzMiejsceUrodzenia(o.IdMiejsca),
        SprawdzDate(o.Data), SprawdzRokUrodzenia(o.Data.Rok),
        o.Czas ? SprawdzGodzine(o.Czas) : TStatus(),
        o.PrzesGMT ? SprawdzPrzesuniecie(*o.PrzesGMT, TPoleKartoteki::PrzesGMT) : TStatus()})
    if (!s)
      return s;
  return {};
}

// If the write or the commit fails, the function returns without calling Zglos, so listeners hear
// only of committed changes.
TWynik<std::int32_t> ZapiszOsobe(TMagazyn& mag, const TOsoba& osoba) {
  TTransakcja t(mag.Baza());
  if (!t.Rozpoczeta())
    return t.Blad();
  const auto id = ZapiszOsobeWTransakcji(mag, osoba);
  if (!id)
    return id;
  if (!t.Zatwierdz())
    return t.Blad();
  mag.Zmiany.Zglos();
  return id;
}

// The checks run on the trimmed copy, so they judge the same text that is stored; for example, "
// Kowalski " is checked and saved as "Kowalski".
TWynik<std::int32_t> ZapiszOsobeWTransakcji(TMagazyn& mag, const TOsoba& osoba) {
  TOsoba o = osoba;
  o.Nazwisko = o.Nazwisko.trimmed();
  o.Imie = o.Imie.trimmed();
  if (auto s = SprawdzOsobe(o); !s)
    return s.Blad();
  if (auto s = SprawdzCzyNieMaTejOsoby(mag, o); !s)
    return s.Blad();
  // The place is checked before the write so that a missing one is reported as
  // BrakMiejscaUrodzenia rather than as a generic database error.
  QSqlQuery miejsce(mag.Baza());
  miejsce.prepare("SELECT 1 FROM Miejsca WHERE IdMiejsca = :IdMiejsca");
  miejsce.bindValue(":IdMiejsca", o.IdMiejsca);
  if (auto s = pomoc::Wykonaj(miejsce, mag.Plik); !s)
    return s.Blad();
  if (!miejsce.next())
    return BrakMiejscaUrodzenia();

  // PrzygotujZapis chooses INSERT for IdOsoby 0 and binds :IdOsoby only for UPDATE, because the
  // INSERT text has no such placeholder.
  QSqlQuery q(mag.Baza());
  pomoc::PrzygotujZapis(
      q, o.IdOsoby,
      "INSERT INTO Osoby (Nazwisko, Imie, Data, Czas, PrzesGMT, IdMiejsca, KluczSortowania, "
      "KluczSzukania) VALUES (:Nazwisko, :Imie, :Data, :Czas, :PrzesGMT, :IdMiejsca, "
      ":KluczSortowania, :KluczSzukania)",
      "UPDATE Osoby SET Nazwisko = :Nazwisko, Imie = :Imie, Data = :Data, Czas = :Czas, "
      "PrzesGMT = :PrzesGMT, IdMiejsca = :IdMiejsca, KluczSortowania = :KluczSortowania, "
      "KluczSzukania = :KluczSzukania WHERE IdOsoby = :IdOsoby",
      ":IdOsoby");
  q.bindValue(":Nazwisko", o.Nazwisko);
  q.bindValue(":Imie", ImieDoBazy(o.Imie));
  q.bindValue(":Data", pomoc::DataNaTekst(o.Data));
  // A missing time binds as a typed null string and is stored as NULL. Wiersz's isNull test reads
  // it back that way, and ifnull(Czas, '') in ZnajdzDuplikatOsoby turns it into ''.
  q.bindValue(":Czas", o.Czas ? QVariant(pomoc::CzasNaTekst(*o.Czas))
                              : QVariant(QMetaType::fromType<QString>()));
  q.bindValue(":PrzesGMT", pomoc::Wartosc(o.PrzesGMT));
  q.bindValue(":IdMiejsca", o.IdMiejsca);
  // Both keys are recomputed on every write so they follow edited names. KluczSortowania drives
  // KolejnoscListy, and KluczSzukania is what KolejnoscOsob and OsobyOdPoczatku match.
  q.bindValue(":KluczSortowania", TKluczePolskie().Klucz(o.Nazwisko, o.Imie));
  q.bindValue(":KluczSzukania", KluczSzukaniaOsoby(o.Nazwisko, o.Imie));
  // Returns the new row id for an insert and IdOsoby for an update.
  return pomoc::ZapiszRekord(q, mag.Plik, o.IdOsoby, IstniejeOsoba(), NieMaOsoby());
}

// An id with no row still succeeds here and still announces a change.
TStatus UsunOsobe(TMagazyn& mag, std::int32_t idOsoby) {
  QSqlQuery q(mag.Baza());
  q.prepare("DELETE FROM Osoby WHERE IdOsoby = :IdOsoby");
  q.bindValue(":IdOsoby", idOsoby);
  if (auto s = pomoc::Wykonaj(q, mag.Plik); !s)
    return s;
  mag.Zmiany.Zglos();
  return {};
}

// A database failure passes through as an error, while a missing person is a successful empty
// optional; WczytajOsobe turns that empty result into NieMaOsoby.
TWynik<std::optional<TOsoba>> ZnajdzOsobe(const TMagazyn& mag, std::int32_t idOsoby) {
  auto w = ZnajdzWierszOsoby(mag, idOsoby);
  if (!w)
    return w.Blad();
  return *w ? std::optional((*w)->Osoba) : std::nullopt;
}

TWynik<TOsoba> WczytajOsobe(const TMagazyn& mag, std::int32_t idOsoby) {
  return Obecny(ZnajdzOsobe(mag, idOsoby), NieMaOsoby());
}

TWynik<std::optional<TWierszOsoby>> ZnajdzWierszOsoby(const TMagazyn& mag, std::int32_t idOsoby) {
  QSqlQuery q(mag.Baza());
  q.prepare(QString(KolumnyOsoby) + "WHERE o.IdOsoby = :IdOsoby");
  q.bindValue(":IdOsoby", idOsoby);
  return pomoc::Pierwszy(q, mag.Plik, Wiersz);
}

// The names are trimmed and the first name goes through ImieDoBazy, exactly as on write, so the
// comparison meets the stored text. Excluding o.IdOsoby keeps an update from finding its own row.
// Two persons without a time compare as '' = '' and so can be duplicates.
TWynik<std::optional<std::int32_t>> ZnajdzDuplikatOsoby(const TMagazyn& mag, const TOsoba& o) {
  QSqlQuery q(mag.Baza());
  q.prepare("SELECT IdOsoby FROM Osoby WHERE Nazwisko = :Nazwisko AND Imie = :Imie "
            "AND Data = :Data AND ifnull(Czas, '') = :Czas AND IdMiejsca = :IdMiejsca "
            "AND IdOsoby <> :IdOsoby");
  q.bindValue(":Nazwisko", o.Nazwisko.trimmed());
  q.bindValue(":Imie", ImieDoBazy(o.Imie));
  q.bindValue(":Data", pomoc::DataNaTekst(o.Data));
  q.bindValue(":Czas", o.Czas ? pomoc::CzasNaTekst(*o.Czas) : QStringLiteral(""));
  q.bindValue(":IdMiejsca", o.IdMiejsca);
  q.bindValue(":IdOsoby", o.IdOsoby);
  return pomoc::Pierwszy(q, mag.Plik,
                         [](const QSqlQuery& w) -> std::int32_t { return w.value(0).toInt(); });
}

// A read failure passes through; any other matching row becomes the Duplikat failure.
TStatus SprawdzCzyNieMaTejOsoby(const TMagazyn& mag, const TOsoba& o) {
  auto inna = ZnajdzDuplikatOsoby(mag, o);
  if (!inna)
    return inna.Blad();
  if (*inna)
    return IstniejeOsoba();
  return {};
}

// Dates are stored zero-padded as yyyy-MM-dd, so ordering by the text orders by date. SQLite sorts
// NULL times first, and IdOsoby breaks the remaining ties.
TWynik<std::vector<TWierszOsoby>> ImiennicyOsoby(const TMagazyn& mag, const TOsoba& o) {
  QSqlQuery q(mag.Baza());
  q.prepare(QString(KolumnyOsoby) +
            "WHERE o.Nazwisko = :Nazwisko AND o.Imie = :Imie AND o.IdOsoby <> :IdOsoby "
            "ORDER BY o.Data, o.Czas, o.IdOsoby");
  q.bindValue(":Nazwisko", o.Nazwisko.trimmed());
  q.bindValue(":Imie", ImieDoBazy(o.Imie));
  q.bindValue(":IdOsoby", o.IdOsoby);
  return pomoc::Wiersze(q, mag.Plik, Wiersz);
}

// An empty search text adds no WHERE clause, so every person is returned; otherwise instr matches
// the text anywhere in KluczSzukania. Rows are read once, so the query is forward-only.
TWynik<std::vector<std::int32_t>> KolejnoscOsob(const TMagazyn& mag, const QString& filtr) {
  const QString szukany = TekstSzukany(filtr);
  QSqlQuery q(mag.Baza());
  q.setForwardOnly(true);
  q.prepare(QString("SELECT o.IdOsoby FROM Osoby o ") +
            (szukany.isEmpty() ? "" : "WHERE instr(o.KluczSzukania, :Szukany) > 0 ") + "ORDER BY " +
            KolejnoscListy);
  if (!szukany.isEmpty())
    q.bindValue(":Szukany", szukany);
  return pomoc::Wiersze(q, mag.Plik,
                        [](const QSqlQuery& w) -> std::int32_t { return w.value(0).toInt(); });
}

// Compares the first :Dlugosc characters of the key with the case-folded text, so "kow" of length
// 3 matches keys that start with "kow". An empty text gives length 0 and '' = '', which matches
// everyone.
TWynik<QSet<std::int32_t>> OsobyOdPoczatku(const TMagazyn& mag, const QString& poczatek) {
  const QString szukany = poczatek.toCaseFolded();
  QSqlQuery q(mag.Baza());
  q.setForwardOnly(true);
  q.prepare("SELECT IdOsoby FROM Osoby WHERE substr(KluczSzukania, 1, :Dlugosc) = :Szukany");
  q.bindValue(":Dlugosc", szukany.size());
  q.bindValue(":Szukany", szukany);
  if (auto s = pomoc::Wykonaj(q, mag.Plik); !s)
    return s.Blad();
  QSet<std::int32_t> wynik;
  while (q.next())
    wynik.insert(q.value(0).toInt());
  return wynik;
}

// An empty list returns before any query. For ids {3, 7} the loop builds "3,7," and chop drops the
// final comma. Ids not found are simply absent, and a repeated id still yields one row.
TWynik<std::vector<TWierszOsoby>> WierszeOsob(const TMagazyn& mag,
                                              const std::vector<std::int32_t>& id) {
  std::vector<TWierszOsoby> wynik;
  if (id.empty())
    return wynik;
  QString lista;
  for (std::int32_t i : id)
    lista += QString::number(i) + ',';
  lista.chop(1);
  QSqlQuery q(mag.Baza());
  q.setForwardOnly(true);
  if (!q.exec(QString(KolumnyOsoby) + "WHERE o.IdOsoby IN (" + lista + ")"))
    return BladBazy(q.lastError(), mag.Plik);
  while (q.next())
    wynik.push_back(Wiersz(q));
  return wynik;
}

// Returns the whole table, read through the same decoder as the single-row lookups.
TWynik<std::vector<TWierszOsoby>> ListaOsob(const TMagazyn& mag) {
  QSqlQuery q(mag.Baza());
  q.prepare(QString(KolumnyOsoby) + "ORDER BY " + KolejnoscListy);
  return pomoc::Wiersze(q, mag.Plik, Wiersz);
}

} // namespace kartoteka
