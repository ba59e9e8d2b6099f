/*
 * Helpers shared by the record files. They convert dates and times to and from the text stored in
 * columns, and they run queries, turning Qt SQL errors into TBlad with the file's name.
 */
#include "pomoc_sql.h"

#include <QSqlError>
#include <QStringList>

namespace kartoteka::pomoc {

// Zero padding, for example 1970, 5, 1 giving "1970-05-01", makes text order equal date order for
// four-digit years.
QString DataNaTekst(const obliczenia::TDataKalendarzowa& d) {
  return QString("%1-%2-%3")
      .arg(d.Rok, 4, 10, QChar('0'))
      .arg(d.Miesiac, 2, 10, QChar('0'))
      .arg(d.Dzien, 2, 10, QChar('0'));
}

// Anything other than three numeric parts forming a valid date is refused; "-50-01-01" splits into
// four parts and gives nullopt.
std::optional<obliczenia::TDataKalendarzowa> DataZTekstu(const QString& t) {
  const QStringList c = t.split('-');
  if (c.size() != 3)
    return std::nullopt;
  bool a = false, b = false, e = false;
  obliczenia::TDataKalendarzowa d{c[0].toInt(&a), c[1].toInt(&b), c[2].toInt(&e)};
  if (!a || !b || !e || !obliczenia::CzyPoprawnaData(d.Rok, d.Miesiac, d.Dzien))
    return std::nullopt;
  return d;
}

QString CzasNaTekst(const obliczenia::TCzasZegarowy& c) {
  return QString("%1:%2").arg(c.Godzina, 2, 10, QChar('0')).arg(c.Minuta, 2, 10, QChar('0'));
}

std::optional<obliczenia::TCzasZegarowy> CzasZTekstu(const QString& t) {
  const QStringList c = t.split(':');
  if (c.size() != 2)
    return std::nullopt;
  bool a = false, b = false;
  // Only hours and minutes are stored, so the remaining two fields start at 0.
  obliczenia::TCzasZegarowy z{c[0].toInt(&a), c[1].toInt(&b), 0, 0};
  if (!a || !b || !obliczenia::CzyPoprawnyCzas(z.Godzina, z.Minuta))
    return std::nullopt;
  return z;
}

TStatus Wykonaj(QSqlQuery& q, const QString& plik) {
  if (q.exec())
    return {};
  return BladBazy(q.lastError(), plik);
}

void PrzygotujZapis(QSqlQuery& q, std::int32_t id, const char* wstaw, const char* zmien,
                    const char* klucz) {
  q.prepare(id == 0 ? wstaw : zmien);
  if (id != 0)
    q.bindValue(klucz, id);
}

TWynik<std::int32_t> ZapiszRekord(QSqlQuery& q, const QString& plik, std::int32_t id,
                                  const TBlad& duplikat, const TBlad& brak) {
  if (!q.exec())
    return CzyNaruszenieOgraniczenia(q.lastError()) ? duplikat : BladBazy(q.lastError(), plik);
  // A successful update must touch exactly one row; zero rows means the record is gone.
  if (id != 0 && q.numRowsAffected() != 1)
    return brak;
  return id != 0 ? id : q.lastInsertId().toInt();
}

} // namespace kartoteka::pomoc
