#pragma once
// What the card index windows share: how they tell and ask the user, Enter
// as Tab in the editors, and the list panel (filter box over a grid).
#include "wynik_kartoteki.h"

#include <QAbstractTableModel>
#include <QObject>
#include <QString>
#include <QTableView>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QDialog;
class QLineEdit;
class QSortFilterProxyModel;
class QTimer;

namespace kartoteka {

// The windows' messages and questions go through these, so that a test or a
// script can answer them; the defaults are plain message boxes.
struct TKomunikaty {
  std::function<void(QWidget*, const QString&)> Pokaz;
  std::function<bool(QWidget*, const QString&)> Potwierdz; // Yes: true
};
TKomunikaty KomunikatyOkienkowe();

inline const QString PytanieUsuniecia = QStringLiteral("Czy na pewno usunąć pozycję?");
// The delete questions name what would go: "Czy na pewno usunąć osobę
// „Kowalski Jan”?", "Czy na pewno usunąć miejscowość „Kraków”?".
QString PytanieUsunieciaOsoby(const QString& nazwisko, const QString& imie);
QString PytanieUsunieciaMiejsca(const QString& nazwa);
inline const QString PytaniePorzucenia =
    QStringLiteral("Wpisane zmiany nie zostały zapisane. Czy zamknąć okno bez zapisywania?");

// Whether the user changed any field of a window since the window last
// showed: typed a text, picked an item, toggled a button, edited a cell.
// What the program itself fills in does not count.
class TZmianyUzytkownika : public QObject {
public:
  explicit TZmianyUzytkownika(QWidget& okno);
  bool Zmienione() const { return Zmienione_; }

protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
  void Podlacz();
  QWidget& Okno_;
  bool Podlaczone_ = false;
  bool Zmienione_ = false;
};

// An editor closing without OK: true when the user changed nothing or
// agrees to drop the changes.
bool MoznaPorzucic(QWidget& okno, const TZmianyUzytkownika& zmiany, const TKomunikaty& komunikaty);

// Pressing Enter in any of the dialog's controls but its buttons moves the
// focus on; the key itself never reaches the default button (on a focused
// button Enter presses that button, see podstawa::TEnterNaPrzycisku).
class TEnterJakTab : public QObject {
public:
  explicit TEnterJakTab(QDialog& okno);
  // Installs itself on every focusable child of the dialog.
  void Zainstaluj();

protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
  QDialog& Okno;
};

// Rows of a list, each with the identifier of its record.
class TModelWierszy : public QAbstractTableModel {
public:
  using QAbstractTableModel::QAbstractTableModel;
  virtual std::int32_t Id(int wiersz) const = 0;
  virtual int Wiersz(std::int32_t id) const = 0; // -1 when absent
  // A model that narrows itself reads its rows again for the filter box's
  // text; the others are narrowed in memory.
  virtual bool ZawezaSam() const { return false; }
  virtual TStatus Zawez(const QString&) { return {}; }

protected:
  static QVariant Wyrownanie(bool doPrawej) {
    return doPrawej ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                    : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  }
};

// A read-only grid of whole rows; typing letters moves to the first row whose
// first column starts with them.
// The last column stretches to the grid's edge, but never below what its
// caption and texts need: a grid too narrow for it scrolls instead.
class TSiatka : public QTableView {
public:
  explicit TSiatka(QWidget* rodzic = nullptr);
  void keyboardSearch(const QString& szukane) override;
  // After the rows or the grid's width changed.
  void DopasujOstatniaKolumne();

protected:
  void resizeEvent(QResizeEvent* zdarzenie) override;
};

// A filter box ("Szukaj:") above a grid; the box narrows the rows to those
// whose first column contains what was typed.
class TPanelListy : public QWidget {
public:
  // The panel takes the model.
  explicit TPanelListy(TModelWierszy* model, QWidget* rodzic = nullptr);
  TModelWierszy& Model() { return *Wiersze; }
  // The columns' widths as the list opens; the last column stretches.
  void UstawSzerokosci(const std::vector<int>& szerokosci);
  TSiatka* Siatka;
  QLineEdit* EditFiltr;
  // Told when a model that narrows itself cannot read its rows.
  std::function<void(const TBlad&)> BladOdczytu;

  // The identifier of the current row.
  std::optional<std::int32_t> Biezacy() const;
  void UstawBiezacy(std::int32_t id);
  // Rows of the whole list behind the view's selected rows.
  std::vector<int> ZaznaczoneWiersze() const;
  // The identifiers of the selected rows, in list order.
  std::vector<std::int32_t> ZaznaczoneId() const;
  int WierszModelu(const QModelIndex& indeksWidoku) const;
  // Applies the filter at once (typing applies it after a short pause).
  void Filtruj(const QString& tekst);

private:
  int WierszZrodla(const QModelIndex& indeksWidoku) const;
  QModelIndex IndeksWidoku(int wierszZrodla) const;

  TModelWierszy* Wiersze;
  QSortFilterProxyModel* Filtr = nullptr; // narrowing in memory, or nothing
  QTimer* Zwloka = nullptr;
};

// Sets a list window's font (Tahoma 8 pt) and caption.
void UstawOknoListy(QDialog& okno, const QString& tytul);

} // namespace kartoteka
