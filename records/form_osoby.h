#pragma once
// The person lists: the card index ("Osoby"), the natal chart list
// ("Kosmotyp urodzeniowy") and the comparison picker ("Kosmotyp porównawczy").
#include "dialogi.h"
#include "lista_kartoteki.h"
#include "model_osob.h"
#include "osoby.h"
#include "rekordy_wykresu.h"
#include "wybor_pary.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenuBar;
class QMenu;
class QVBoxLayout;

namespace kartoteka {

class TFormOsoba;

// What the three lists share: the grid of persons read in blocks from the
// store, add, edit and delete.
class TListaOsob : public TOknoListy {
  Q_OBJECT
public:
  TListaOsob(TMagazyn& magazyn, TFormOsoba& edytor, QWidget* rodzic);

  // The current person, if any.
  std::optional<TWierszOsoby> Biezaca() const;
  // Enter in the grid: the chart lists compute the chart.
  virtual void ObliczKosmotyp() {}

protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
  // The person's row as it is in the store now, for a chart; nothing (the
  // user told why, the list read again) when she is gone or cannot be read.
  std::optional<TWierszOsoby> OsobaWBazie(std::int32_t idOsoby);

private:
  TModelOsob* ModelOsob;
};

// The card index: several persons may be selected (Ctrl, Shift) for
// "Eksport…"; Zmień and Usuń act on the current one.
class TFormOsoby : public TListaOsob {
  Q_OBJECT
public:
  TFormOsoby(TMagazyn& magazyn, TFormOsoba& edytor, QWidget* rodzic = nullptr);

  // The persons to export: the selected ones when more than one is
  // selected, else (empty) the whole card index.
  std::vector<std::int32_t> OsobyDoEksportu() const;
  void Eksportuj();

  QPushButton* ButtonEksport;
  podstawa::TDialogi DialogiEksportu = podstawa::DialogiStandardowe();
};

// A list that computes a chart: the menu "Osoby" beside "Oblicz kosmotyp",
// the instruction above the grid, the computing button (the default one) and
// "Anuluj".
class TListaWykresu : public TListaOsob {
  Q_OBJECT
public:
  QLabel* LabelInstrukcja;
  QMenuBar* MainMenu;
  QMenu* MenuOsoby;
  QAction* ActionOblicz;
  QPushButton* ButtonOblicz;
  QPushButton* ButtonAnuluj;

  // What the chart window opened from this list computes, in the accusative
  // ("solariusz", "progresje"): the instruction and the menu item name it.
  void UstawObliczane(const QString& co);
  // The card-index ids of the persons whose chart was handed on last, in
  // the order the chart takes them (the chart window follows their edits).
  const std::vector<std::int32_t>& IdObliczanych() const { return IdObliczanych_; }

protected:
  TListaWykresu(TMagazyn& magazyn, TFormOsoba& edytor, const QString& instrukcja,
                const char* nazwaOblicz, const QString& tekstOblicz, QWidget* rodzic);
  // The menu bar and the instruction over the grid, the buttons' row with
  // the computing button and "Anuluj" below it; the grid takes what height
  // there is and reaches wPrawymMarginesie pixels into the right margin.
  QVBoxLayout* Uloz(int wPrawymMarginesie = 0);
  std::vector<std::int32_t> IdObliczanych_;
};

class TFormOsobyUrodz : public TListaWykresu {
  Q_OBJECT
public:
  TFormOsobyUrodz(TMagazyn& magazyn, TFormOsoba& edytor, QWidget* rodzic = nullptr);

  // Wired by the program: opens the natal chart of the person chosen.
  std::function<void(const wykres::TDaneKosmotypuUrodz&)> PokazWykres;
  // Opened from the start menu for a new person: runs Add when first shown.
  void UstawDodawaniePrzyOtwarciu() { DodajPrzyOtwarciu = true; }
  void ObliczKosmotyp() override;

  QPushButton* ButtonOK;

protected:
  void showEvent(QShowEvent* zdarzenie) override;

private:
  bool DodajPrzyOtwarciu = false;
};

class TFormOsobyPorown : public TListaWykresu {
  Q_OBJECT
public:
  TFormOsobyPorown(TMagazyn& magazyn, TFormOsoba& edytor, QWidget* rodzic = nullptr);

  // Wired by the program: person 1 (drawn inside), then person 2.
  std::function<void(const wykres::TDaneKosmotypuUrodz&, const wykres::TDaneKosmotypuUrodz&)>
      PokazWykresPorown;
  void ObliczKosmotyp() override;

  QPushButton* ButtonPorownawczy;

protected:
  void showEvent(QShowEvent* zdarzenie) override;

private:
  void ZmienionoZaznaczenie();
  TWyborDwochOsob Wybor;
  bool Czyszczenie = false;
};

} // namespace kartoteka
