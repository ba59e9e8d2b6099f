#include "przeglad_danych.h"

#include "magazyn.h"
#include "schemat.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace kartoteka {

TWynik<TPrzegladDanych> PrzejrzyjDane(const QString& katalog) {
  // The full integrity check runs as the store opens, before any write.
  auto otwarcie = OtworzMagazyn(katalog, {.PelneSprawdzenie = true});
  if (!otwarcie)
    return otwarcie.Blad();
  const TMagazyn& mag = **otwarcie;
  TPrzegladDanych p;
  p.Katalog = mag.Katalog;
  p.Utworzony = mag.Utworzony;
  {
    QSqlQuery fk(mag.Baza());
    if (!fk.exec("PRAGMA foreign_key_check"))
      return BladBazy(fk.lastError(), mag.Plik);
    if (fk.next())
      return BladKartoteki(TRodzajBledu::BladBazy,
                           QString("Baza danych „%1” zawiera odwołania do nieistniejących "
                                   "wierszy (tabela %2).")
                               .arg(mag.Plik, fk.value(0).toString()));
  }
  for (const QString& tabela : NazwyTabel()) {
    QSqlQuery q(mag.Baza());
    // Table names come from the fixed list, never from the user.
    if (!q.exec("SELECT count(*) FROM " + tabela) || !q.next())
      return BladBazy(q.lastError(), mag.Plik);
    p.LiczbyWierszy.emplace_back(tabela, q.value(0).toLongLong());
  }
  return p;
}

QString TekstPrzegladu(const TPrzegladDanych& p) {
  QString t = QString("Katalog danych: %1\n").arg(p.Katalog);
  if (p.Utworzony)
    t += "Utworzono nową bazę danych z dostarczonymi miejscowościami.\n";
  t += "Sprawdzenie spójności: ok\n";
  for (const auto& [tabela, liczba] : p.LiczbyWierszy)
    t += QString("%1\t%2\n").arg(tabela).arg(liczba);
  return t;
}

} // namespace kartoteka
