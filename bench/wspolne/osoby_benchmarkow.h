#pragma once
// A large card index for the list benchmarks: persons born in one place,
// their names, dates and times varied, written straight into the table.
#include "klucze_osob.h"
#include "magazyn.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <cstdint>

namespace bench {

// `liczba` persons born at the place `idMiejsca`, in one transaction, with the
// sort and search keys the store writes; the error text, empty when written.
inline QString WpiszOsoby(kartoteka::TMagazyn& mag, std::int32_t idMiejsca, int liczba) {
  QSqlDatabase db = mag.Baza();
  db.transaction();
  QSqlQuery q(db);
  q.prepare("INSERT INTO Osoby (Nazwisko, Imie, Data, Czas, PrzesGMT, IdMiejsca, "
            "KluczSortowania, KluczSzukania) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
  const kartoteka::TKluczePolskie klucze;
  const QStringList nazwiska = {"Łukasz", "Śliwa", "Kowalski", "Nowak", "Żak", "Zieliński"};
  for (int i = 0; i < liczba; ++i) {
    const QString nazwisko = nazwiska[i % nazwiska.size()] + QString::number(i);
    const QString imie = QString("Imię%1").arg(i % 97);
    q.addBindValue(nazwisko);
    q.addBindValue(imie);
    q.addBindValue(QString("%1-%2-%3")
                       .arg(1900 + i % 150)
                       .arg(1 + i % 12, 2, 10, QChar('0'))
                       .arg(1 + i % 28, 2, 10, QChar('0')));
    q.addBindValue(QString("%1:%2").arg(i % 24, 2, 10, QChar('0')).arg(i % 60, 2, 10, QChar('0')));
    q.addBindValue(60);
    q.addBindValue(idMiejsca);
    q.addBindValue(klucze.Klucz(nazwisko, imie));
    q.addBindValue(kartoteka::KluczSzukaniaOsoby(nazwisko, imie));
    if (!q.exec())
      return q.lastError().text();
  }
  db.commit();
  return {};
}

} // namespace bench
