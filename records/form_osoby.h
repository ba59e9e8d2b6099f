#pragma once
// The person lists: the card index ("Osoby"), the natal chart list
// ("Kosmotyp urodzeniowy") and the comparison picker ("Kosmotyp porównawczy").
#include "magazyn.h"
#include "miejsce_formularz.h"
#include "model_osob.h"
#include "okna_kartoteki.h"
#include "osoby.h"
#include "rekordy_wykresu.h"
#include "wybor_pary.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QMenuBar;
class QMenu;
class QPushButton;

namespace kartoteka::okna {

class TFormOsoba;

// What the three lists share: the grid of persons, add, edit and delete.
class TListaOsob : public QDialog {
  Q_OBJECT
public:
  TListaOsob(TMagazyn& magazyn, TFormOsoba& edytor, QWidget* rodzic);

  // Re-reads the persons and makes idOsoby (when given) the current row. The
  // lists read when shown and again after any change of the card index.
  void Odswiez(std::optional<std::int32_t> idOsoby = std::nullopt);
  void Dodaj();
  void Zmien();
  void Usun();
  // The current person, if any.
  std::optional<TWierszOsoby> Biezaca() const;
  // Enter in the grid: the chart lists compute the chart.
  virtual void ObliczKosmotyp() {}

  TKomunikaty Komunikaty = KomunikatyOkienkowe();
  TPanelListy* Panel;
  QPushButton* ButtonDodaj;
  QPushButton* ButtonZmien;
  QPushButton* ButtonUsun;

protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
  void showEvent(QShowEvent* zdarzenie) override;
  // The person's row as it is in the store now, for a chart; nothing (the
  // user told why, the list read again) when she is gone or cannot be read.
  std::optional<TWierszOsoby> OsobaWBazie(std::int32_t idOsoby);
  TMagazyn& Magazyn;
  TFormOsoba& Edytor;

private:
  TModelOsob* ModelOsob;
};

class TFormOsoby : public TListaOsob {
  Q_OBJECT
public:
  TFormOsoby(TMagazyn& magazyn, TFormOsoba& edytor, QWidget* rodzic = nullptr);
};

class TFormOsobyUrodz : public TListaOsob {
  Q_OBJECT
public:
  TFormOsobyUrodz(TMagazyn& magazyn, TFormOsoba& edytor, QWidget* rodzic = nullptr);

  // Wired by the program: opens the natal chart of the person chosen.
  std::function<void(const wykres::TDaneKosmotypuUrodz&)> PokazWykres;
  // Opened from the start menu for a new person: runs Add when first shown.
  void UstawDodawaniePrzyOtwarciu() { DodajPrzyOtwarciu = true; }
  void ObliczKosmotyp() override;

  QLabel* LabelInstrukcja;
  QMenuBar* MainMenu;
  QMenu* MenuOsoby;
  QAction* ActionOblicz;
  QPushButton* ButtonOK;
  QPushButton* ButtonAnuluj;

protected:
  void showEvent(QShowEvent* zdarzenie) override;

private:
  bool DodajPrzyOtwarciu = false;
};

class TFormOsobyPorown : public TListaOsob {
  Q_OBJECT
public:
  TFormOsobyPorown(TMagazyn& magazyn, TFormOsoba& edytor, QWidget* rodzic = nullptr);

  // Wired by the program: person 1 (drawn inside), then person 2.
  std::function<void(const wykres::TDaneKosmotypuUrodz&, const wykres::TDaneKosmotypuUrodz&)>
      PokazWykresPorown;
  void ObliczKosmotyp() override;

  QLabel* LabelInstrukcja;
  QMenuBar* MainMenu;
  QMenu* MenuOsoby;
  QAction* ActionOblicz;
  QPushButton* ButtonPorownawczy;
  QPushButton* ButtonAnuluj;

protected:
  void showEvent(QShowEvent* zdarzenie) override;

private:
  void ZmienionoZaznaczenie();
  TWyborDwochOsob Wybor;
  bool Czyszczenie = false;
};

} // namespace kartoteka::okna
