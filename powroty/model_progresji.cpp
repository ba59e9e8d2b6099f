/*
 * Serves progression rows to a Qt table. Ustaw swaps the rows and their texts under a model reset,
 * and data returns each column's field. The tooltip wraps Podpowiedz as escaped HTML. Texts are
 * matched to rows by index, so a shorter or empty text list leaves the remaining rows without
 * text.
 */
#include "model_progresji.h"

namespace powroty {

void TModelProgresji::Ustaw(std::vector<interpretacja::TWierszProgresji> wiersze,
                            std::vector<QString> opisy) {
  // The reset brackets both moves, so views never see rows and texts out of step.
  beginResetModel();
  Wiersze_ = std::move(wiersze);
  Opisy_ = std::move(opisy);
  endResetModel();
}

QString TModelProgresji::Podpowiedz(int wiersz) const {
  if (wiersz < 0 || wiersz >= rowCount())
    return {};
  const auto i = static_cast<std::size_t>(wiersz);
  const interpretacja::TWierszProgresji& w = Wiersze_[i];
  QString tekst = w.Data + QStringLiteral(", wiek ") + w.Wiek + QStringLiteral(" (") + w.Rodzaj +
                  QStringLiteral("): ") + w.Punkt + ' ' + w.Aspekt + ' ' + w.Cel;
  if (i < Opisy_.size() && !Opisy_[i].isEmpty())
    tekst += QStringLiteral("\n\n") + QString(Opisy_[i]).remove('\r');
  return tekst;
}

// Linear scan that relies on rows ordered by age: ages 30.2 and 31.5 with wiek 31 give row 1. An
// age past the last row gives the last row, and no rows gives -1.
int TModelProgresji::WierszWieku(double wiek) const {
  for (std::size_t i = 0; i < Wiersze_.size(); ++i)
    if (Wiersze_[i].WiekLat >= wiek)
      return static_cast<int>(i);
  return static_cast<int>(Wiersze_.size()) - 1;
}

int TModelProgresji::rowCount(const QModelIndex& rodzic) const {
  return rodzic.isValid() ? 0 : static_cast<int>(Wiersze_.size());
}

int TModelProgresji::columnCount(const QModelIndex& rodzic) const {
  return rodzic.isValid() ? 0 : LiczbaKolumn;
}

QVariant TModelProgresji::data(const QModelIndex& indeks, int rola) const {
  if (!indeks.isValid() || indeks.row() >= rowCount())
    return {};
  if (rola == Qt::TextAlignmentRole && indeks.column() == Wiek)
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  if (rola == Qt::ToolTipRole) {
    // Rich text, so that a long description wraps.
    return QStringLiteral("<p>") +
           Podpowiedz(indeks.row()).toHtmlEscaped().replace('\n', QStringLiteral("<br>")) +
           QStringLiteral("</p>");
  }
  if (rola != Qt::DisplayRole)
    return {};
  const interpretacja::TWierszProgresji& w = Wiersze_[static_cast<std::size_t>(indeks.row())];
  switch (indeks.column()) {
  case Data:
    return w.Data;
  case Wiek:
    return w.Wiek;
  case Rodzaj:
    return w.Rodzaj;
  case Punkt:
    return w.Punkt;
  case Aspekt:
    return w.Aspekt;
  case Cel:
    return w.Cel;
  default:
    return {};
  }
}

QVariant TModelProgresji::headerData(int sekcja, Qt::Orientation kierunek, int rola) const {
  if (kierunek != Qt::Horizontal || rola != Qt::DisplayRole)
    return QAbstractTableModel::headerData(sekcja, kierunek, rola);
  // Indexed by TKolumna, so this order must follow the enum.
  static const char* const naglowki[] = {"Data",  "Wiek",   "Rodzaj",
                                         "Punkt", "Aspekt", "Punkt urodzeniowy"};
  return sekcja >= 0 && sekcja < LiczbaKolumn ? QString::fromUtf8(naglowki[sekcja]) : QVariant();
}

} // namespace powroty
