#pragma once
// The person lists' model: the order and the filter come from the database as
// identifiers only; a row's texts are read when the grid first shows it, a
// block of rows at a time. A list of 100 000 persons opens and narrows without
// reading every person.
#include "kolumny_list.h"
#include "magazyn.h"
#include "okna_kartoteki.h"
#include "osoby.h"

#include <QHash>

#include <cstdint>
#include <optional>
#include <vector>

namespace kartoteka {

class TModelOsob : public TModelWierszy {
public:
  explicit TModelOsob(TMagazyn& magazyn, QObject* rodzic = nullptr);

  // Reads the order again, narrowed by the filter box's text.
  bool ZawezaSam() const override { return true; }
  TStatus Zawez(const QString& filtr) override;
  // The row as read for the grid (nothing when it cannot be read).
  std::optional<TWierszOsoby> Osoba(int wiersz) const;

  std::int32_t Id(int wiersz) const override;
  int Wiersz(std::int32_t id) const override;
  int rowCount(const QModelIndex& rodzic = {}) const override;
  int columnCount(const QModelIndex& rodzic = {}) const override;
  QVariant data(const QModelIndex& indeks, int rola) const override;
  QVariant headerData(int sekcja, Qt::Orientation o, int rola) const override;
  // The grid's type-ahead (names starting with the letters typed) asks the
  // database instead of reading row after row.
  QModelIndexList match(const QModelIndex& start, int rola, const QVariant& wartosc, int ile = 1,
                        Qt::MatchFlags flagi = Qt::MatchFlags(Qt::MatchStartsWith |
                                                              Qt::MatchWrap)) const override;

private:
  const TWierszOsoby* Wczytany(int wiersz) const;

  TMagazyn& Magazyn;
  const TKolumny<TWierszOsoby>& Kolumny = KolumnyOsob();
  std::vector<std::int32_t> Identyfikatory;
  // Rows read so far, by identifier; dropped when the order is read again.
  mutable QHash<std::int32_t, TWierszOsoby> Wiersze;
};

} // namespace kartoteka
