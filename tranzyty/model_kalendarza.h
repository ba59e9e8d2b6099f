#pragma once
// The calendar's list: the rows that pass the filter, one column per field,
// the event's heading, stay in the orb and description as the tooltip.
#include "model_listy.h"
#include "wiersze_kalendarza.h"

#include <vector>

namespace tranzyty {

enum TKolumnaKalendarza { KolData, KolGodzina, KolPlaneta, KolCo, KolPunkt, KolPrzejscie, KolOrb };
inline constexpr int LiczbaKolumnKalendarza = 7;

class TModelKalendarza : public kartoteka::TModelListy {
  Q_OBJECT
public:
  explicit TModelKalendarza(QObject* rodzic = nullptr);

  void UstawWiersze(std::vector<TWierszKalendarza> wiersze);
  void UstawFiltr(const TFiltrKalendarza& filtr);
  // Where the tooltips take the descriptions from; null: headings only.
  void UstawMagazyn(const kartoteka::TMagazyn* mag) { Magazyn_ = mag; }
  const TFiltrKalendarza& Filtr() const { return Filtr_; }
  // The visible rows, in list order.
  std::vector<const TWierszKalendarza*> Widoczne() const;
  const TWierszKalendarza* Wiersz(int wiersz) const;
  const std::vector<TWierszKalendarza>& Wszystkie() const { return Wiersze_; }

private:
  int LiczbaWierszy() const override;
  QVariant Tekst(int wiersz, int kolumna) const override;
  QString Podpowiedz(int wiersz) const override;
  void Przefiltruj();
  std::vector<TWierszKalendarza> Wiersze_;
  std::vector<int> Widoczne_;
  TFiltrKalendarza Filtr_;
  const kartoteka::TMagazyn* Magazyn_ = nullptr;
};

} // namespace tranzyty
