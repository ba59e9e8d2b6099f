#pragma once
// The progressions list as the window's table shows it: one row an event,
// columns "Data", "Wiek", "Rodzaj", "Punkt", "Aspekt", "Punkt urodzeniowy",
// and under the pointer the row's event with its text.
#include "teksty_powrotow.h"

#include <QAbstractTableModel>

#include <vector>

namespace powroty {

class TModelProgresji : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;
  enum TKolumna { Data, Wiek, Rodzaj, Punkt, Aspekt, Cel, LiczbaKolumn };

  // opisy[i]: the text of wiersze[i] (OpisyListyProgresji); none: no texts.
  void Ustaw(std::vector<interpretacja::TWierszProgresji> wiersze, std::vector<QString> opisy = {});
  // The hover of a row as plain text: the event, an empty line, its text.
  QString Podpowiedz(int wiersz) const;
  const std::vector<interpretacja::TWierszProgresji>& Wiersze() const { return Wiersze_; }
  // The first row on or after an age (years), for "go to the date" in the window.
  int WierszWieku(double wiek) const;

  int rowCount(const QModelIndex& rodzic = {}) const override;
  int columnCount(const QModelIndex& rodzic = {}) const override;
  QVariant data(const QModelIndex& indeks, int rola = Qt::DisplayRole) const override;
  QVariant headerData(int sekcja, Qt::Orientation kierunek,
                      int rola = Qt::DisplayRole) const override;

private:
  std::vector<interpretacja::TWierszProgresji> Wiersze_;
  std::vector<QString> Opisy_;
};

} // namespace powroty
