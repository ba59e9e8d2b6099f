/*
 * Backs the person grids: Zawez reads the ordered identifiers for a filter, and Wczytany reads row
 * texts lazily into a cache keyed by identifier. data, Osoba and match all work through these two,
 * so a row is read only when the grid shows it or asks for it.
 */
#include "model_osob.h"

#include <algorithm>

namespace kartoteka {

namespace {

// Rows read at once around the one the grid asks for: a screenful and more.
constexpr int WierszyNaRaz = 128;
// Rows kept read; more than this and the reading starts afresh.
constexpr int NajwiecejWczytanych = 4096;

} // namespace

TModelOsob::TModelOsob(TMagazyn& magazyn, QObject* rodzic)
    : TModelWierszy(rodzic), Magazyn(magazyn) {}

// The order is read before the reset, so on failure the model keeps its old rows; the cache is
// cleared with it because the rows may have changed.
TStatus TModelOsob::Zawez(const QString& filtr) {
  auto kolejnosc = KolejnoscOsob(Magazyn, filtr);
  if (!kolejnosc)
    return kolejnosc.Blad();
  beginResetModel();
  Identyfikatory = std::move(*kolejnosc);
  Wiersze.clear();
  endResetModel();
  return {};
}

std::int32_t TModelOsob::Id(int wiersz) const {
  return Identyfikatory[static_cast<std::size_t>(wiersz)];
}

// A linear search; -1 when the person is not in the current order.
int TModelOsob::Wiersz(std::int32_t id) const {
  const auto i = std::find(Identyfikatory.begin(), Identyfikatory.end(), id);
  return i == Identyfikatory.end() ? -1 : static_cast<int>(i - Identyfikatory.begin());
}

int TModelOsob::rowCount(const QModelIndex& rodzic) const {
  return rodzic.isValid() ? 0 : static_cast<int>(Identyfikatory.size());
}

int TModelOsob::columnCount(const QModelIndex& rodzic) const {
  return rodzic.isValid() ? 0 : static_cast<int>(Kolumny.size());
}

// On a miss the block read starts a quarter of WierszyNaRaz before the asked row, clipped to the
// row count: row 1000 reads rows 968 to 1095, row 10 reads rows 0 to 127. Only identifiers not yet
// cached are fetched. With more than 4096 rows cached, the whole cache is dropped first, so Osoba
// copies the row at once. A failed read gives null.
const TWierszOsoby* TModelOsob::Wczytany(int wiersz) const {
  if (wiersz < 0 || wiersz >= rowCount())
    return nullptr;
  const std::int32_t id = Id(wiersz);
  if (auto i = Wiersze.constFind(id); i != Wiersze.constEnd())
    return &*i;
  if (Wiersze.size() > NajwiecejWczytanych)
    Wiersze.clear();
  const int od = std::max(0, wiersz - WierszyNaRaz / 4);
  const int doW = std::min(rowCount(), od + WierszyNaRaz);
  std::vector<std::int32_t> brakujace;
  for (int w = od; w < doW; ++w)
    if (!Wiersze.contains(Id(w)))
      brakujace.push_back(Id(w));
  auto wiersze = WierszeOsob(Magazyn, brakujace);
  if (!wiersze)
    return nullptr;
  for (TWierszOsoby& w : *wiersze)
    Wiersze.insert(w.Osoba.IdOsoby, std::move(w));
  auto i = Wiersze.constFind(id);
  return i == Wiersze.constEnd() ? nullptr : &*i;
}

std::optional<TWierszOsoby> TModelOsob::Osoba(int wiersz) const {
  const TWierszOsoby* w = Wczytany(wiersz);
  return w ? std::optional(*w) : std::nullopt;
}

QVariant TModelOsob::data(const QModelIndex& indeks, int rola) const {
  if (!indeks.isValid())
    return {};
  const TKolumna<TWierszOsoby>& k = Kolumny[static_cast<std::size_t>(indeks.column())];
  if (rola == Qt::TextAlignmentRole)
    return Wyrownanie(k.DoPrawej);
  if (rola != Qt::DisplayRole)
    return {};
  const TWierszOsoby* w = Wczytany(indeks.row());
  // Deleted since the order was read: an empty row until the next reading.
  return w ? k.Tekst(*w) : QString();
}

QModelIndexList TModelOsob::match(const QModelIndex& start, int rola, const QVariant& wartosc,
                                  int ile, Qt::MatchFlags flagi) const {
  const Qt::MatchFlags rodzaj = flagi & Qt::MatchTypeMask;
  // Only the display role in column 0, with a case-insensitive starts-with search for one result,
  // takes the database path. The matching identifiers come in one query, and a failure finds
  // nothing.
  if (rola != Qt::DisplayRole || start.column() != 0 || rodzaj != Qt::MatchStartsWith ||
      (flagi & Qt::MatchCaseSensitive) || ile != 1)
    return TModelWierszy::match(start, rola, wartosc, ile, flagi);
  auto pasujace = OsobyOdPoczatku(Magazyn, wartosc.toString());
  if (!pasujace)
    return {};
  const int n = rowCount();
  const int od = std::max(0, start.row());
  // The scan runs from the start row and, with MatchWrap, goes on from row 0: start 8 of 10 tries
  // rows 8, 9, then 0 to 7.
  for (int k = 0; k < n; ++k) {
    const int wiersz = od + k;
    if (wiersz >= n && !(flagi & Qt::MatchWrap))
      break;
    if (pasujace->contains(Id(wiersz % n)))
      return {index(wiersz % n, 0)};
  }
  return {};
}

QVariant TModelOsob::headerData(int sekcja, Qt::Orientation o, int rola) const {
  if (o == Qt::Horizontal && rola == Qt::DisplayRole && sekcja < columnCount())
    return Kolumny[static_cast<std::size_t>(sekcja)].Naglowek;
  return {};
}

} // namespace kartoteka
