#pragma once
// The progressions list as the window's table shows it: one row an event,
// columns "Data", "Wiek", "Rodzaj", "Punkt", "Aspekt", "Punkt urodzeniowy",
// and under the pointer the row's event with its text.
#include "model_listy.h"
#include "teksty_progresji.h"

#include <vector>

namespace progresje {

class TModelProgresji : public kartoteka::TModelListy {
  Q_OBJECT
public:
  explicit TModelProgresji(QObject* rodzic = nullptr);
  enum TKolumna { Data, Wiek, Rodzaj, Punkt, Aspekt, Cel, LiczbaKolumn };

  // opisy[i]: the text of wiersze[i] (OpisyListyProgresji); none: no texts.
  void Ustaw(std::vector<TWierszProgresji> wiersze, std::vector<QString> opisy = {});
  // The hover of a row as plain text: the event, an empty line, its text.
  QString Podpowiedz(int wiersz) const override;
  const std::vector<TWierszProgresji>& Wiersze() const { return Wiersze_; }
  // The first row on or after an age (years), for "go to the date" in the window.
  int WierszWieku(double wiek) const;

private:
  int LiczbaWierszy() const override;
  QVariant Tekst(int wiersz, int kolumna) const override;
  bool DoPrawej(int kolumna) const override { return kolumna == Wiek; }

  std::vector<TWierszProgresji> Wiersze_;
  std::vector<QString> Opisy_;
};

} // namespace progresje
