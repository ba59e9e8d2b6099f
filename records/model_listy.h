#pragma once
// A window's read-only list as a table: the columns' headings from a table,
// what a row shows and its hover from the list itself, the hover as rich text.
#include <QAbstractTableModel>
#include <QString>

#include <span>

namespace kartoteka {

// A hover text as the rich text of a tooltip, so that a long description is
// wrapped into lines of a readable length instead of one line across the
// screen; its lines kept (the descriptions separate them with LF CR).
QString PodpowiedzHtml(const QString& tekst);

class TModelListy : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit TModelListy(std::span<const char* const> naglowki, QObject* rodzic = nullptr);

  int rowCount(const QModelIndex& rodzic = {}) const override;
  int columnCount(const QModelIndex& rodzic = {}) const override;
  QVariant data(const QModelIndex& indeks, int rola = Qt::DisplayRole) const override;
  QVariant headerData(int sekcja, Qt::Orientation kierunek,
                      int rola = Qt::DisplayRole) const override;

protected:
  virtual int LiczbaWierszy() const = 0;
  // What the cell shows; called for rows in range only.
  virtual QVariant Tekst(int wiersz, int kolumna) const = 0;
  // The row's hover as plain text.
  virtual QString Podpowiedz(int wiersz) const = 0;
  virtual bool DoPrawej(int /*kolumna*/) const { return false; }

private:
  std::span<const char* const> Naglowki_;
};

} // namespace kartoteka
