/*
 * Reads description texts from the store's tables by integer keys. Each public function passes a
 * fixed SELECT with named parameters to Opis, which prepares, binds and runs it, then returns the
 * first row's Opis column. A failure comes back as the error, and a missing row or a NULL value as
 * an empty optional. OpisCalosci builds its statement from the definitions in TabeleOpisow instead
 * of a fixed one.
 */
#include "opisy.h"

#include "opisy_zrodlo.h"
#include "pomoc_sql.h"

#include <QStringList>

#include <algorithm>

#include <initializer_list>
#include <utility>

namespace kartoteka {

namespace {

// The query runs on mag.Baza(); a failure from pomoc::Wykonaj, given mag.Plik, becomes the
// returned error. Rows after the first are ignored.
TOpis Opis(const TMagazyn& mag, const char* sql,
           std::initializer_list<std::pair<const char*, int>> klucz) {
  QSqlQuery q(mag.Baza());
  q.prepare(sql);
  for (const auto& [nazwa, wartosc] : klucz)
    q.bindValue(nazwa, wartosc);
  if (auto s = pomoc::Wykonaj(q, mag.Plik); !s)
    return s.Blad();
  // A missing row and a NULL text both give an empty optional, so callers cannot tell them apart.
  if (!q.next() || q.value(0).isNull())
    return std::optional<QString>();
  return std::optional(q.value(0).toString());
}

} // namespace

TOpis OpisStopnia(const TMagazyn& mag, int stopien) {
  return Opis(mag, "SELECT Opis FROM Stopnie WHERE Stopien = :a", {{":a", stopien}});
}

TOpis OpisPlanetyWZnaku(const TMagazyn& mag, int idPlanety, int nrZnaku) {
  return Opis(mag, "SELECT Opis FROM pwz WHERE IdPlanety = :a AND NrZnaku = :b",
              {{":a", idPlanety}, {":b", nrZnaku}});
}

TOpis OpisPlanetyWDomu(const TMagazyn& mag, int idPlanety, int nrDomu) {
  return Opis(mag, "SELECT Opis FROM pwd WHERE IdPlanety = :a AND NrDomu = :b",
              {{":a", idPlanety}, {":b", nrDomu}});
}

// The planets match in the given order only: (1, 2) and (2, 1) are different rows.
TOpis OpisAspektu(const TMagazyn& mag, int idPlanety1, int idPlanety2) {
  return Opis(mag, "SELECT Opis FROM Aspekty WHERE IdPlanety1 = :a AND IdPlanety2 = :b",
              {{":a", idPlanety1}, {":b", idPlanety2}});
}

TOpis OpisAspektuPorown(const TMagazyn& mag, int planeta1, int planeta2, int aspekt) {
  return Opis(mag, "SELECT Opis FROM APorown WHERE Planeta1 = :a AND Planeta2 = :b AND Aspekt = :c",
              {{":a", planeta1}, {":b", planeta2}, {":c", aspekt}});
}

TOpis OpisDomuPorown(const TMagazyn& mag, int planeta1, int dom) {
  return Opis(mag, "SELECT Opis FROM DomyPorown WHERE Planeta1 = :a AND Dom = :b",
              {{":a", planeta1}, {":b", dom}});
}

TOpis OpisTranzytu(const TMagazyn& mag, int planeta, int punkt, int aspekt) {
  return Opis(mag, "SELECT Opis FROM Tranzyty WHERE Planeta = :a AND Punkt = :b AND Aspekt = :c",
              {{":a", planeta}, {":b", punkt}, {":c", aspekt}});
}

TOpis OpisTranzytuPrzezDom(const TMagazyn& mag, int planeta, int dom) {
  return Opis(mag, "SELECT Opis FROM TranzytyDomy WHERE Planeta = :a AND Dom = :b",
              {{":a", planeta}, {":b", dom}});
}

TOpis OpisAspektuDrobnego(const TMagazyn& mag, int aspekt) {
  return Opis(mag, "SELECT Opis FROM AspektyDrobne WHERE Aspekt = :a", {{":a", aspekt}});
}

TOpis OpisTranzytuDrobnego(const TMagazyn& mag, int aspekt) {
  return Opis(mag, "SELECT Opis FROM TranzytyDrobne WHERE Aspekt = :a", {{":a", aspekt}});
}

TOpis OpisSolariusza(const TMagazyn& mag, int rodzaj, int numer) {
  return Opis(mag, "SELECT Opis FROM Solariusz WHERE Rodzaj = :a AND Numer = :b",
              {{":a", rodzaj}, {":b", numer}});
}

TOpis OpisProgresji(const TMagazyn& mag, int rodzaj, int numer) {
  return Opis(mag, "SELECT Opis FROM Progresje WHERE Rodzaj = :a AND Numer = :b",
              {{":a", rodzaj}, {":b", numer}});
}

TOpis OpisLunariusza(const TMagazyn& mag, int rodzaj, int numer) {
  return Opis(mag, "SELECT Opis FROM Lunariusz WHERE Rodzaj = :a AND Numer = :b",
              {{":a", rodzaj}, {":b", numer}});
}

TOpis OpisWejsciaWZnak(const TMagazyn& mag, int planeta, int znak) {
  return Opis(mag, "SELECT Opis FROM TranzytyZnaki WHERE Planeta = :a AND Znak = :b",
              {{":a", planeta}, {":b", znak}});
}

TOpis OpisPostoju(const TMagazyn& mag, int planeta, int ruch) {
  return Opis(mag, "SELECT Opis FROM TranzytyPostoje WHERE Planeta = :a AND Ruch = :b",
              {{":a", planeta}, {":b", ruch}});
}

TOpis OpisTranzytuWezla(const TMagazyn& mag, int planeta) {
  return Opis(mag, "SELECT Opis FROM TranzytyWezla WHERE Planeta = :a", {{":a", planeta}});
}

TOpis OpisTranzytuKsiezyca(const TMagazyn& mag, int rodzaj, int numer) {
  return Opis(mag, "SELECT Opis FROM TranzytyKsiezyca WHERE Rodzaj = :a AND Numer = :b",
              {{":a", rodzaj}, {":b", numer}});
}

// The table is found by exact name; an unknown name or a key count other than the definition's
// gives an empty optional, not an error.
TOpis OpisCalosci(const TMagazyn& mag, const char* tabela, const std::vector<int>& klucz) {
  const auto def =
      std::find_if(TabeleOpisow.begin(), TabeleOpisow.end(),
                   [&](const TTabelaOpisowDef& d) { return qstrcmp(d.Nazwa, tabela) == 0; });
  if (def == TabeleOpisow.end() || static_cast<int>(klucz.size()) != def->LiczbaKluczy)
    return std::optional<QString>();
  // Each condition is "column = value", joined with AND: a definition with columns A and B and key
  // {2, 5} gives "SELECT Opis FROM … WHERE A = 2 AND B = 5". Names come only from TabeleOpisow and
  // values are integers.
  QStringList warunki;
  for (int i = 0; i < def->LiczbaKluczy; ++i)
    warunki << QString("%1 = %2").arg(def->Kolumny[static_cast<std::size_t>(i)]).arg(klucz[i]);
  const QByteArray sql =
      QString("SELECT Opis FROM %1 WHERE %2").arg(def->Nazwa, warunki.join(" AND ")).toUtf8();
  // sql lives until Opis returns; nothing is bound, since the values are already in the text.
  return Opis(mag, sql.constData(), {});
}

} // namespace kartoteka
