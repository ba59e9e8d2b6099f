/*
 * Adds countries and looks them up by id or by name. The NazwaKlucz column holds KluczNazwyPanstwa
 * of the trimmed name, and both insertion and lookup by name use that key, so spellings that
 * differ only in case meet. A constraint violation on insert is reported as an existing name.
 */
#include "panstwa.h"

#include "pomoc_sql.h"
#include "sprawdzenia_pol.h"

#include <QSqlError>

namespace kartoteka {

namespace {
TBlad IstniejePanstwo() {
  return BladPola(TRodzajBledu::Duplikat, "Istnieje już państwo z podaną nazwą.",
                  TPoleKartoteki::Nazwa);
}

TPanstwo Panstwo(const QSqlQuery& q) {
  return {q.value(0).toInt(), q.value(1).toString()};
}
} // namespace

QString KluczNazwyPanstwa(const QString& nazwa) {
  // NFC comes first so that a precomposed "ó" and "o" plus a combining accent give the same key
  // before case folding.
  return nazwa.normalized(QString::NormalizationForm_C).toCaseFolded();
}

TWynik<std::int32_t> DodajPanstwo(TMagazyn& mag, const QString& nazwa) {
  auto id = DodajPanstwoBezZgloszenia(mag, nazwa);
  if (id)
    mag.Zmiany.Zglos();
  return id;
}

TWynik<std::int32_t> DodajPanstwoBezZgloszenia(TMagazyn& mag, const QString& nazwa) {
  const QString n = nazwa.trimmed();
  if (auto s = SprawdzNazwePanstwa(n); !s)
    return s.Blad();
  QSqlQuery q(mag.Baza());
  q.prepare("INSERT INTO Panstwa (Nazwa, NazwaKlucz) VALUES (:Nazwa, :Klucz)");
  q.bindValue(":Nazwa", n);
  q.bindValue(":Klucz", KluczNazwyPanstwa(n));
  // Any constraint violation is taken as the name already existing; every other error goes out as
  // a database failure naming the file.
  if (!q.exec())
    return CzyNaruszenieOgraniczenia(q.lastError()) ? IstniejePanstwo()
                                                    : BladBazy(q.lastError(), mag.Plik);
  return q.lastInsertId().toInt();
}

TWynik<std::optional<TPanstwo>> ZnajdzPanstwo(const TMagazyn& mag, std::int32_t idPanstwa) {
  QSqlQuery q(mag.Baza());
  q.prepare("SELECT IdPanstwa, Nazwa FROM Panstwa WHERE IdPanstwa = :Id");
  q.bindValue(":Id", idPanstwa);
  return pomoc::Pierwszy(q, mag.Plik, Panstwo);
}

TWynik<std::optional<TPanstwo>> ZnajdzPanstwoWgNazwy(const TMagazyn& mag, const QString& nazwa) {
  QSqlQuery q(mag.Baza());
  q.prepare("SELECT IdPanstwa, Nazwa FROM Panstwa WHERE NazwaKlucz = :Klucz");
  // Trimmed as on insert, so surrounding blanks do not prevent a match.
  q.bindValue(":Klucz", KluczNazwyPanstwa(nazwa.trimmed()));
  return pomoc::Pierwszy(q, mag.Plik, Panstwo);
}

TWynik<std::vector<TPanstwo>> ListaPanstw(const TMagazyn& mag) {
  QSqlQuery q(mag.Baza());
  q.prepare("SELECT IdPanstwa, Nazwa FROM Panstwa ORDER BY Nazwa");
  return pomoc::Wiersze(q, mag.Plik, Panstwo);
}

} // namespace kartoteka
