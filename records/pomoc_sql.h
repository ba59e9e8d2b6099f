#pragma once
// Conversions between the records and SQLite values, shared by the store's units.
#include "data_czas.h"
#include "magazyn.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

namespace kartoteka::pomoc {

inline QVariant Wartosc(const std::optional<std::int32_t>& v) {
  return v ? QVariant(*v) : QVariant(QMetaType::fromType<int>());
}

inline std::optional<std::int32_t> Opcjonalna(const QVariant& v) {
  if (v.isNull())
    return std::nullopt;
  return v.toInt();
}

// Dates are stored as "yyyy-mm-dd", times as "hh:mm".
QString DataNaTekst(const obliczenia::TDataKalendarzowa& d);
std::optional<obliczenia::TDataKalendarzowa> DataZTekstu(const QString& t);
QString CzasNaTekst(const obliczenia::TCzasZegarowy& c);
std::optional<obliczenia::TCzasZegarowy> CzasZTekstu(const QString& t);

// Runs a prepared query; plik names the database in the failure's text.
TStatus Wykonaj(QSqlQuery& q, const QString& plik);

// Runs a prepared query: every row it returns, each made by `wiersz`.
template <class F>
TWynik<std::vector<std::invoke_result_t<F&, const QSqlQuery&>>>
Wiersze(QSqlQuery& q, const QString& plik, F wiersz) {
  if (auto s = Wykonaj(q, plik); !s)
    return s.Blad();
  std::vector<std::invoke_result_t<F&, const QSqlQuery&>> wynik;
  while (q.next())
    wynik.push_back(wiersz(q));
  return wynik;
}

// Runs a prepared query: its first row made by `wiersz`, none when it returns no row.
template <class F>
TWynik<std::optional<std::invoke_result_t<F&, const QSqlQuery&>>>
Pierwszy(QSqlQuery& q, const QString& plik, F wiersz) {
  using TWiersz = std::invoke_result_t<F&, const QSqlQuery&>;
  if (auto s = Wykonaj(q, plik); !s)
    return s.Blad();
  return q.next() ? std::optional<TWiersz>(wiersz(q)) : std::nullopt;
}

// Prepares the write of record `id`: `wstaw` (an INSERT) for id 0, else
// `zmien` (an UPDATE) with the id bound to its `klucz`.
void PrzygotujZapis(QSqlQuery& q, std::int32_t id, const char* wstaw, const char* zmien,
                    const char* klucz);
// Runs a prepared INSERT (id 0) or UPDATE of record `id`: the record's id.
// A broken uniqueness is `duplikat`, an UPDATE that found no row `brak`.
TWynik<std::int32_t> ZapiszRekord(QSqlQuery& q, const QString& plik, std::int32_t id,
                                  const TBlad& duplikat, const TBlad& brak);

} // namespace kartoteka::pomoc
