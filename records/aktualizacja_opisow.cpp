#include "aktualizacja_opisow.h"

#include "magazyn.h"

#include <QSqlQuery>
#include <QVariant>

namespace kartoteka {

namespace {

QString Wstaw(const TTabelaOpisowDef& def) {
  QStringList kolumny, parametry;
  for (int i = 0; i < def.LiczbaKluczy; ++i) {
    kolumny << def.Kolumny[i];
    parametry << "?";
  }
  // Names come from the fixed table list, never from the texts.
  return QString("INSERT INTO %1 (%2, Opis) VALUES (%3, ?)")
      .arg(def.Nazwa, kolumny.join(", "), parametry.join(", "));
}

TStatus Zastap(QSqlDatabase& db, const TZbiorOpisow& zbior) {
  const QString plik = db.databaseName();
  for (std::size_t t = 0; t < TabeleOpisow.size(); ++t) {
    const TTabelaOpisowDef& def = TabeleOpisow[t];
    QSqlQuery usun(db);
    if (!usun.exec(QString("DELETE FROM %1").arg(def.Nazwa)))
      return BladBazy(usun.lastError(), plik);
    QSqlQuery q(db);
    if (!q.prepare(Wstaw(def)))
      return BladBazy(q.lastError(), plik);
    for (const auto& [klucz, tekst] : WierszeTabeli(zbior.Tabele[t])) {
      for (std::size_t i = 0; i < klucz.size(); ++i)
        q.bindValue(static_cast<int>(i), klucz[i]);
      q.bindValue(static_cast<int>(klucz.size()), tekst);
      if (!q.exec())
        return BladBazy(q.lastError(), plik);
    }
  }
  QSqlQuery w(db);
  if (!w.exec("DELETE FROM WersjaOpisow"))
    return BladBazy(w.lastError(), plik);
  w.prepare("INSERT INTO WersjaOpisow (Skrot) VALUES (?)");
  w.bindValue(0, QString::fromLatin1(zbior.Skrot));
  if (!w.exec())
    return BladBazy(w.lastError(), plik);
  return TStatus();
}

} // namespace

TWynik<QByteArray> WersjaOpisowWBazie(QSqlDatabase& db) {
  QSqlQuery q(db);
  if (!q.exec("SELECT Skrot FROM WersjaOpisow"))
    return BladBazy(q.lastError(), db.databaseName());
  return q.next() ? q.value(0).toString().toLatin1() : QByteArray();
}

TWynik<bool> UzgodnijOpisy(QSqlDatabase& db, const TZbiorOpisow& zbior) {
  if (!zbior.Bledy.isEmpty() || zbior.Tabele.size() != TabeleOpisow.size())
    return BladKartoteki(TRodzajBledu::BledneDane,
                         QString("Opisy dostarczone z programem są uszkodzone (%1).")
                             .arg(zbior.Bledy.value(0, "brak tabel")));
  return UzgodnijPodBlokada(
      db, WersjaOpisowWBazie, [&](const QByteArray& w) { return w == zbior.Skrot; },
      [&](const QByteArray&) { return Zastap(db, zbior); });
}

} // namespace kartoteka
