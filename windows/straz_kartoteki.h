#pragma once
// What an open window does when the card index changes under it: the
// persons it shows are read again; an edited person is computed anew where
// the window can do it, and otherwise (or when she was deleted) the window's
// caption says that it shows the data as they were.
#include "osoby_wykresu.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace okna {

class TStrazKartoteki : public QObject {
  Q_OBJECT
public:
  // Follows the store's change signal for as long as the window lives.
  // `przelicz` takes everyone's new data and says whether the window now
  // shows them (unset: it cannot).
  using TPrzelicz = std::function<bool(const std::vector<wykres::TDaneKosmotypuUrodz>&)>;
  TStrazKartoteki(QWidget& okno, const kartoteka::TMagazyn& magazyn,
                  std::vector<kartoteka::TOsobaWykresu> osoby, TPrzelicz przelicz);

  // The card index changed: the persons read again.
  void Sprawdz();
  const QString& Uwaga() const { return Uwaga_; }

private:
  QWidget& Okno_;
  const kartoteka::TMagazyn& Magazyn_;
  std::vector<kartoteka::TOsobaWykresu> Osoby_;
  TPrzelicz Przelicz_;
  QString Tytul_; // the caption without the remark
  QString Uwaga_;
};

} // namespace okna
