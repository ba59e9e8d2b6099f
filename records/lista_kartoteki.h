#pragma once
// What every card index list is: the list panel over its rows (columns from a
// table, a filter box, type-to-find), the buttons Dodaj, Zmień and Usuń that
// drive its editor (a double click edits), the rows read again whenever the
// list shows and whenever the card index changed, and the row an editor
// posted made the current one.
#include "edytor_kartoteki.h"
#include "kolumny_list.h"
#include "magazyn.h"
#include "okna_kartoteki.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <vector>

class QHBoxLayout;
class QMenu;
class QMenuBar;
class QPushButton;

namespace kartoteka {

// Rows held whole, shown with the columns of their table.
template <class TWiersz> class TModelTabeli : public TModelWierszy {
public:
  explicit TModelTabeli(const TKolumny<TWiersz>& kolumny, QObject* rodzic = nullptr)
      : TModelWierszy(rodzic), Kolumny(kolumny) {}
  void Ustaw(std::vector<TWiersz> wiersze) {
    beginResetModel();
    Wiersze = std::move(wiersze);
    endResetModel();
  }

  std::int32_t Id(int wiersz) const override {
    return IdWiersza(Wiersze[static_cast<std::size_t>(wiersz)]);
  }
  int Wiersz(std::int32_t id) const override {
    for (std::size_t i = 0; i < Wiersze.size(); ++i)
      if (IdWiersza(Wiersze[i]) == id)
        return static_cast<int>(i);
    return -1;
  }
  int rowCount(const QModelIndex& rodzic = {}) const override {
    return rodzic.isValid() ? 0 : static_cast<int>(Wiersze.size());
  }
  int columnCount(const QModelIndex& rodzic = {}) const override {
    return rodzic.isValid() ? 0 : static_cast<int>(Kolumny.size());
  }
  QVariant data(const QModelIndex& indeks, int rola) const override {
    if (!indeks.isValid())
      return {};
    const TKolumna<TWiersz>& k = Kolumny[static_cast<std::size_t>(indeks.column())];
    if (rola == Qt::DisplayRole)
      return k.Tekst(Wiersze[static_cast<std::size_t>(indeks.row())]);
    return rola == Qt::TextAlignmentRole ? Wyrownanie(k.DoPrawej) : QVariant();
  }
  QVariant headerData(int sekcja, Qt::Orientation o, int rola) const override {
    if (o == Qt::Horizontal && rola == Qt::DisplayRole && sekcja < columnCount())
      return Kolumny[static_cast<std::size_t>(sekcja)].Naglowek;
    return {};
  }

private:
  const TKolumny<TWiersz>& Kolumny;
  std::vector<TWiersz> Wiersze;
};

template <class TWiersz> std::vector<int> Szerokosci(const TKolumny<TWiersz>& kolumny) {
  std::vector<int> s;
  for (const auto& k : kolumny)
    s.push_back(k.Szerokosc);
  return s;
}

class TOknoListy : public QDialog {
  Q_OBJECT
public:
  // Reads the rows again and makes id (when given, else the row current now)
  // the current row.
  void Odswiez(std::optional<std::int32_t> id = std::nullopt);
  // The buttons' (and menus') actions; Zmień and Usuń do nothing on an empty list.
  void Dodaj();
  void Zmien();
  void Usun();

  TKomunikaty Komunikaty = KomunikatyOkienkowe();
  TPanelListy* Panel;
  QPushButton* ButtonDodaj;
  QPushButton* ButtonZmien;
  QPushButton* ButtonUsun;

protected:
  // szerokosci: the columns' widths as the list opens (0: stretched).
  TOknoListy(TMagazyn& magazyn, TEdytorListy& edytor, TModelWierszy* model,
             const std::vector<int>& szerokosci, QWidget* rodzic);
  // Reads the rows into the model; a model that narrows itself reads them
  // when the panel filters, and has nothing to do here.
  virtual TStatus Wczytaj() { return {}; }
  // Each showing opens the list at its design size, made smaller where the
  // screen's work area is: the grid takes the loss and scrolls, the buttons
  // stay on the screen.
  void showEvent(QShowEvent* zdarzenie) override;
  void UstawProjekt(QSize rozmiar);

  // The list's plain layout: the buttons' row (then obokPrzyciskow) over the
  // panel, at the size given.
  void UlozProsto(QSize rozmiar, QWidget* obokPrzyciskow = nullptr);
  // Dodaj, Zmień, Usuń, a stretch, then the widgets given.
  QHBoxLayout* RzadPrzyciskow(std::initializer_list<QWidget*> poPrawej = {});
  // A menu bar named "MainMenu" with the menu tytul of Dodaj, Zmień, Usuń.
  QMenuBar* MenuEdycji(const QString& tytul, QMenu*& menu);
  QPushButton* Przycisk(const char* nazwa, const QString& tekst);

  TMagazyn& Magazyn;
  TEdytorListy& Edytor;

private:
  QSize Projekt_;
};

// A list of rows held whole (read at once, narrowed in memory).
template <class TWiersz> class TListaTabeli : public TOknoListy {
protected:
  TListaTabeli(TMagazyn& magazyn, TEdytorListy& edytor, const TKolumny<TWiersz>& kolumny,
               QWidget* rodzic)
      : TOknoListy(magazyn, edytor, new TModelTabeli<TWiersz>(kolumny), Szerokosci(kolumny),
                   rodzic) {}
  // Shows the rows read, or passes their failure on.
  TStatus Pokaz(TWynik<std::vector<TWiersz>> wiersze) {
    if (!wiersze)
      return wiersze.Blad();
    static_cast<TModelTabeli<TWiersz>&>(Panel->Model()).Ustaw(std::move(*wiersze));
    return {};
  }
};

} // namespace kartoteka
