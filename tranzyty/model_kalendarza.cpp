/*
 * Table model of the transit calendar on top of the shared list model. It holds all rows of the
 * last search and the indexes of those that pass the current filter. Row numbers seen by the view
 * are positions in that index list. Setting the rows or the filter recomputes the index list
 * inside a model reset.
 */
#include "model_kalendarza.h"

#include <iterator>

namespace tranzyty {

namespace {

// Captions and member pointers run in TKolumnaKalendarza order. The static_assert keeps both
// counts equal to LiczbaKolumnKalendarza.
constexpr const char* Naglowki[] = {"Data",  "Godzina",   "Planeta", "Zdarzenie",
                                    "Punkt", "Przejście", "W orbie"};
// The fields the columns show, in column order.
constexpr QString TWierszKalendarza::*Pola[] = {
    &TWierszKalendarza::Data, &TWierszKalendarza::Godzina, &TWierszKalendarza::Planeta,
    &TWierszKalendarza::Co,   &TWierszKalendarza::Punkt,   &TWierszKalendarza::Przejscie,
    &TWierszKalendarza::Orb};
static_assert(std::size(Naglowki) == LiczbaKolumnKalendarza &&
              std::size(Pola) == LiczbaKolumnKalendarza);

} // namespace

TModelKalendarza::TModelKalendarza(QObject* rodzic) : TModelListy(Naglowki, rodzic) {}

void TModelKalendarza::UstawWiersze(std::vector<TWierszKalendarza> wiersze) {
  // The reset brackets the change so that views drop old indexes; the filtering must run between
  // begin and end.
  beginResetModel();
  Wiersze_ = std::move(wiersze);
  Przefiltruj();
  endResetModel();
}

void TModelKalendarza::UstawFiltr(const TFiltrKalendarza& filtr) {
  beginResetModel();
  Filtr_ = filtr;
  Przefiltruj();
  endResetModel();
}

// Stores indexes into Wiersze_. They stay valid only until the next UstawWiersze.
void TModelKalendarza::Przefiltruj() {
  Widoczne_.clear();
  for (std::size_t i = 0; i < Wiersze_.size(); ++i)
    if (Pasuje(Wiersze_[i], Filtr_))
      Widoczne_.push_back(static_cast<int>(i));
}

std::vector<const TWierszKalendarza*> TModelKalendarza::Widoczne() const {
  std::vector<const TWierszKalendarza*> w;
  w.reserve(Widoczne_.size());
  for (int i : Widoczne_)
    w.push_back(&Wiersze_[static_cast<std::size_t>(i)]);
  return w;
}

// Maps a visible row number to its row. An out-of-range number gives nullptr.
const TWierszKalendarza* TModelKalendarza::Wiersz(int wiersz) const {
  if (wiersz < 0 || wiersz >= static_cast<int>(Widoczne_.size()))
    return nullptr;
  return &Wiersze_[static_cast<std::size_t>(Widoczne_[static_cast<std::size_t>(wiersz)])];
}

int TModelKalendarza::LiczbaWierszy() const {
  return static_cast<int>(Widoczne_.size());
}

QVariant TModelKalendarza::Tekst(int wiersz, int kolumna) const {
  if (kolumna < 0 || kolumna >= LiczbaKolumnKalendarza)
    return {};
  // The column number picks the member pointer of the field to read.
  return Wiersz(wiersz)->*Pola[kolumna];
}

QString TModelKalendarza::Podpowiedz(int wiersz) const {
  // The store may be null; PodpowiedzZdarzenia then gets null as it is.
  return PodpowiedzZdarzenia(Magazyn_, *Wiersz(wiersz));
}

} // namespace tranzyty
