#include "model_kalendarza.h"

namespace tranzyty {

TModelKalendarza::TModelKalendarza(QObject* rodzic) : QAbstractTableModel(rodzic) {}

void TModelKalendarza::UstawWiersze(std::vector<TWierszKalendarza> wiersze) {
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

const TWierszKalendarza* TModelKalendarza::Wiersz(int wiersz) const {
  if (wiersz < 0 || wiersz >= static_cast<int>(Widoczne_.size()))
    return nullptr;
  return &Wiersze_[static_cast<std::size_t>(Widoczne_[static_cast<std::size_t>(wiersz)])];
}

int TModelKalendarza::rowCount(const QModelIndex& rodzic) const {
  return rodzic.isValid() ? 0 : static_cast<int>(Widoczne_.size());
}

int TModelKalendarza::columnCount(const QModelIndex& rodzic) const {
  return rodzic.isValid() ? 0 : LiczbaKolumnKalendarza;
}

QVariant TModelKalendarza::data(const QModelIndex& indeks, int rola) const {
  const TWierszKalendarza* w = Wiersz(indeks.row());
  if (!w)
    return {};
  if (rola == Qt::ToolTipRole)
    return PodpowiedzHtml(PodpowiedzZdarzenia(Magazyn_, *w));
  if (rola != Qt::DisplayRole)
    return {};
  switch (indeks.column()) {
  case KolData:
    return w->Data;
  case KolGodzina:
    return w->Godzina;
  case KolPlaneta:
    return w->Planeta;
  case KolCo:
    return w->Co;
  case KolPunkt:
    return w->Punkt;
  case KolPrzejscie:
    return w->Przejscie;
  case KolOrb:
    return w->Orb;
  default:
    return {};
  }
}

QVariant TModelKalendarza::headerData(int sekcja, Qt::Orientation kierunek, int rola) const {
  if (kierunek != Qt::Horizontal || rola != Qt::DisplayRole)
    return {};
  static const char* const naglowki[LiczbaKolumnKalendarza] = {
      "Data", "Godzina", "Planeta", "Zdarzenie", "Punkt", "Przejście", "W orbie"};
  return sekcja >= 0 && sekcja < LiczbaKolumnKalendarza ? QString::fromUtf8(naglowki[sekcja])
                                                        : QVariant();
}

} // namespace tranzyty
