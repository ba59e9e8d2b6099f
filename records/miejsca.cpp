/*
 * Keeps the gazetteer's places in the SQLite store: checks, saves, deletes, looks up and lists
 * them. Each save runs SprawdzMiejsce and SprawdzCzyNazwaWolna on the trimmed name before one
 * INSERT or UPDATE. ZapiszMiejsce, ZapiszMiejsceZPrzesunieciami and UsunMiejsce work inside a
 * TTransakcja and call mag.Zmiany.Zglos() only after a successful commit. Any earlier return
 * leaves the transaction uncommitted, so its destructor rolls it back. Reads share one column
 * list, KolumnyMiejsca, and one row mapper, Miejsce.
 */
#include "miejsca.h"

#include "pomoc_sql.h"
#include "zapytania.h"

#include <QSqlError>

#include <cstdlib>

namespace kartoteka {

namespace {

TBlad IstniejeMiejscowosc() {
  return BladPola(TRodzajBledu::Duplikat, "Istnieje już miejsowość z podaną nazwą.",
                  TPoleKartoteki::Nazwa);
}
TBlad NieMaMiejsca() {
  return BladKartoteki(TRodzajBledu::NieZnaleziono, "Nie znaleziono miejscowości w bazie danych.");
}
// Ends with a space so that a WHERE clause can be appended directly.
const char KolumnyMiejsca[] = "SELECT IdMiejsca, Nazwa, Dlugosc, Szerokosc, Rodzaj, IdPanstwa, "
                              "Strefa FROM Miejsca ";

// The column indexes follow the order of KolumnyMiejsca; a change to one needs the same change to
// the other.
TMiejsce Miejsce(const QSqlQuery& q) {
  return {q.value(0).toInt(),   q.value(1).toString(), q.value(2).toInt(),
          q.value(3).toInt(),   q.value(4).toInt(),    pomoc::Opcjonalna(q.value(5)),
          q.value(6).toString()};
}

} // namespace

// Opens, commits and announces nothing: the caller holds the transaction and calls Zglos. Trimming
// comes first, so the checks and the stored row see the same name: " Kraków " is checked and saved
// as "Kraków".
TWynik<std::int32_t> ZapiszMiejsceWTransakcji(TMagazyn& mag, TMiejsce m) {
  m.Nazwa = m.Nazwa.trimmed();
  if (auto s = SprawdzMiejsce(m); !s)
    return s.Blad();
  if (auto s = SprawdzCzyNazwaWolna(mag, m); !s)
    return s.Blad();

  QSqlQuery q(mag.Baza());
  pomoc::PrzygotujZapis(
      q, m.IdMiejsca,
      "INSERT INTO Miejsca (Nazwa, Dlugosc, Szerokosc, Rodzaj, IdPanstwa, Strefa) "
      "VALUES (:Nazwa, :Dlugosc, :Szerokosc, :Rodzaj, :IdPanstwa, :Strefa)",
      "UPDATE Miejsca SET Nazwa = :Nazwa, Dlugosc = :Dlugosc, Szerokosc = :Szerokosc, "
      "Rodzaj = :Rodzaj, IdPanstwa = :IdPanstwa, Strefa = :Strefa WHERE IdMiejsca = :IdMiejsca",
      ":IdMiejsca");
  q.bindValue(":Nazwa", m.Nazwa);
  q.bindValue(":Dlugosc", m.Dlugosc);
  q.bindValue(":Szerokosc", m.Szerokosc);
  q.bindValue(":Rodzaj", m.Rodzaj);
  q.bindValue(":IdPanstwa", pomoc::Wartosc(m.IdPanstwa));
  // An empty zone is bound as a typed null QString, so the column holds NULL rather than an empty
  // text.
  q.bindValue(":Strefa",
              m.Strefa.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(m.Strefa));
  return pomoc::ZapiszRekord(q, mag.Plik, m.IdMiejsca, IstniejeMiejscowosc(), NieMaMiejsca());
}

// Checks run in a fixed order and only the first failure is returned. Coordinates are compared by
// absolute value, so south and west (negative) are held to the same bounds as north and east. A
// Polish place may have neither a country nor a zone; the zone length limit holds for both kinds.
TStatus SprawdzMiejsce(const TMiejsce& m) {
  if (auto s = SprawdzNazweMiejsca(m.Nazwa); !s)
    return s;
  if (std::abs(m.Dlugosc) > NajwiekszaDlugosc)
    return BledneDane("Długość geograficzna musi być z zakresu 0°..180° E lub W.",
                      TPoleKartoteki::Dlugosc);
  if (std::abs(m.Szerokosc) > NajwiekszaSzerokosc)
    return BledneDane("Szerokość geograficzna musi być z zakresu 0°..90° N lub S.",
                      TPoleKartoteki::Szerokosc);
  if (m.Rodzaj != RodzajPolski && m.Rodzaj != RodzajZagraniczny)
    return BledneDane("Nieznany rodzaj miejscowości.", TPoleKartoteki::Rodzaj);
  if (m.Rodzaj == RodzajPolski && m.IdPanstwa)
    return BledneDane("Miejscowość polska nie należy do żadnego państwa z listy.",
                      TPoleKartoteki::IdPanstwa);
  if (m.Rodzaj == RodzajPolski && !m.Strefa.isEmpty())
    return BledneDane("Strefa czasowa miejscowości polskiej wynika z polskich przepisów o czasie.",
                      TPoleKartoteki::Strefa);
  if (m.Strefa.size() > DlugoscStrefy)
    return BledneDane(
        QString("Nazwa strefy czasowej może mieć najwyżej %1 znaków.").arg(DlugoscStrefy),
        TPoleKartoteki::Strefa);
  return {};
}

// Trims again because the editors call this directly. A foreign place with no country is not
// looked up and passes. A match is a duplicate only when it is another row: saving place 7 under
// its own name finds place 7 and passes.
TStatus SprawdzCzyNazwaWolna(const TMagazyn& mag, const TMiejsce& m) {
  const QString nazwa = m.Nazwa.trimmed();
  auto inny = m.Rodzaj == RodzajPolski
                  ? ZnajdzMiejscePolskie(mag, nazwa)
                  : (m.IdPanstwa ? ZnajdzMiejsceZagraniczne(mag, *m.IdPanstwa, nazwa)
                                 : TWynik<std::optional<TMiejsce>>(std::nullopt));
  if (!inny)
    return inny.Blad();
  if (*inny && (*inny)->IdMiejsca != m.IdMiejsca)
    return IstniejeMiejscowosc();
  return {};
}

// When the save fails the commit is skipped and the transaction's destructor rolls back.
TWynik<std::int32_t> ZapiszMiejsce(TMagazyn& mag, const TMiejsce& m) {
  TTransakcja t(mag.Baza());
  if (!t.Rozpoczeta())
    return t.Blad();
  auto w = ZapiszMiejsceWTransakcji(mag, m);
  if (w && !t.Zatwierdz())
    return t.Blad();
  if (w)
    mag.Zmiany.Zglos();
  return w;
}

TWynik<std::int32_t> ZapiszMiejsceZPrzesunieciami(TMagazyn& mag, const TMiejsce& m,
                                                  const TEdycjaPrzesuniec& przesuniecia) {
  // The offsets get the identifier the save returned, so a new place's offsets attach to the id
  // just assigned; any failure returns before the commit and rolls back the place as well.
  TTransakcja t(mag.Baza());
  if (!t.Rozpoczeta())
    return t.Blad();
  auto w = ZapiszMiejsceWTransakcji(mag, m);
  if (!w)
    return w;
  if (auto s = ZapiszPrzesunieciaWTransakcji(mag, przesuniecia, *w); !s)
    return s.Blad();
  if (!t.Zatwierdz())
    return t.Blad();
  mag.Zmiany.Zglos();
  return w;
}

TStatus UsunMiejsce(TMagazyn& mag, std::int32_t idMiejsca) {
  TTransakcja t(mag.Baza());
  if (!t.Rozpoczeta())
    return t.Blad();
  // The count runs inside the transaction, before the delete, so the check and the delete see the
  // same persons.
  QSqlQuery ile(mag.Baza());
  ile.prepare("SELECT count(*) FROM Osoby WHERE IdMiejsca = :IdMiejsca");
  ile.bindValue(":IdMiejsca", idMiejsca);
  if (auto s = pomoc::Wykonaj(ile, mag.Plik); !s)
    return s;
  // count(*) always yields one row; none means the query failed.
  if (!ile.next())
    return BladBazy(ile.lastError(), mag.Plik);
  if (const int n = ile.value(0).toInt(); n > 0)
    return BladKartoteki(
        TRodzajBledu::WUzyciu,
        QString("Nie można usunąć miejscowości: jest miejscem urodzenia %1 %2.")
            .arg(n)
            .arg(n == 1 ? "osoby" : "osób")); // the genitive: 1 osoby, 2 osób, 5 osób
  QSqlQuery usun(mag.Baza());
  usun.prepare("DELETE FROM Miejsca WHERE IdMiejsca = :IdMiejsca");
  usun.bindValue(":IdMiejsca", idMiejsca);
  QSqlQuery przes(mag.Baza());
  przes.prepare(zapytania::UsunPrzesunieciaMiejsca);
  przes.bindValue(":IdMiejsca", idMiejsca);
  // The offsets are deleted first, then the place; both are in the one transaction, so a failure
  // of either keeps both.
  if (auto s = pomoc::Wykonaj(przes, mag.Plik); !s)
    return s;
  if (auto s = pomoc::Wykonaj(usun, mag.Plik); !s)
    return s;
  if (!t.Zatwierdz())
    return t.Blad();
  mag.Zmiany.Zglos();
  return {};
}

TWynik<std::optional<TMiejsce>> ZnajdzMiejsce(const TMagazyn& mag, std::int32_t idMiejsca) {
  QSqlQuery q(mag.Baza());
  q.prepare(QString(KolumnyMiejsca) + "WHERE IdMiejsca = :IdMiejsca");
  q.bindValue(":IdMiejsca", idMiejsca);
  return pomoc::Pierwszy(q, mag.Plik, Miejsce);
}

TWynik<TMiejsce> WczytajMiejsce(const TMagazyn& mag, std::int32_t idMiejsca) {
  // Obecny is given NieMaMiejsca for the case where no row was found.
  return Obecny(ZnajdzMiejsce(mag, idMiejsca), NieMaMiejsca());
}

TWynik<std::optional<TMiejsce>> ZnajdzMiejscePolskie(const TMagazyn& mag, const QString& nazwa) {
  QSqlQuery q(mag.Baza());
  q.prepare(QString(KolumnyMiejsca) + "WHERE Rodzaj = :Rodzaj AND Nazwa = :Nazwa");
  q.bindValue(":Rodzaj", RodzajPolski);
  q.bindValue(":Nazwa", nazwa);
  return pomoc::Pierwszy(q, mag.Plik, Miejsce);
}

TWynik<std::optional<TMiejsce>>
ZnajdzMiejsceZagraniczne(const TMagazyn& mag, std::int32_t idPanstwa, const QString& nazwa) {
  QSqlQuery q(mag.Baza());
  q.prepare(QString(KolumnyMiejsca) +
            "WHERE Rodzaj = :Rodzaj AND IdPanstwa = :IdPanstwa AND Nazwa = :Nazwa");
  q.bindValue(":Rodzaj", RodzajZagraniczny);
  q.bindValue(":IdPanstwa", idPanstwa);
  q.bindValue(":Nazwa", nazwa);
  return pomoc::Pierwszy(q, mag.Plik, Miejsce);
}

TWynik<std::vector<TMiejsce>> ListaMiejsc(const TMagazyn& mag, int rodzaj) {
  QSqlQuery q(mag.Baza());
  q.prepare(QString(KolumnyMiejsca) + "WHERE Rodzaj = :Rodzaj ORDER BY Rodzaj, Nazwa");
  q.bindValue(":Rodzaj", rodzaj);
  return pomoc::Wiersze(q, mag.Plik, Miejsce);
}

TWynik<std::vector<TWierszMiejscaZagr>> ListaMiejscZagranicznych(const TMagazyn& mag,
                                                                 bool wgPanstw) {
  QSqlQuery q(mag.Baza());
  q.prepare(QString(zapytania::MiejscaZagraniczne) +
            (wgPanstw ? zapytania::PorzadekWgPanstw : zapytania::PorzadekWgNazw));
  q.bindValue(":Rodzaj", RodzajZagraniczny);
  // These columns are identifier, name, latitude, longitude and country name: latitude before
  // longitude, unlike KolumnyMiejsca.
  return pomoc::Wiersze(q, mag.Plik, [](const QSqlQuery& w) {
    return TWierszMiejscaZagr{w.value(0).toInt(), w.value(1).toString(), w.value(2).toInt(),
                              w.value(3).toInt(), w.value(4).toString()};
  });
}

} // namespace kartoteka
