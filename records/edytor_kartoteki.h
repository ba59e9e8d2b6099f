#pragma once
// What every card index editor is: a modal dialog shown for one row, its
// messages and questions injected, OK and Anuluj, the first field focused when
// it shows, a failure shown with the focus put on its field, and a question
// before typed changes are dropped. The editors a list drives also edit and
// delete an existing row.
#include "geometria.h"
#include "magazyn.h"
#include "okna_kartoteki.h"
#include "pola_kartoteki.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class QLabel;
class QPushButton;

namespace kartoteka {

// An editor's label with its text, named and placed from the editor's table.
QLabel* EtykietaPola(QWidget* rodzic, podstawa::TGeometria geometria, std::string_view nazwa,
                     const QString& tekst);

class TEdytorKartoteki : public QDialog {
  Q_OBJECT
public:
  // Shows the editor modally for a new row; the identifier of the row
  // written, or nothing when it was cancelled.
  std::optional<std::int32_t> Dodaj();
  // The editor prepared for a new row but not shown (Dodaj shows it).
  virtual void RozpocznijDodawanie() = 0;
  std::int32_t IdOstatniego() const { return IdOstatniego_; }

  TKomunikaty Komunikaty = KomunikatyOkienkowe();
  QPushButton* ButtonOK = nullptr;
  QPushButton* ButtonAnuluj = nullptr;

  // Esc, "Anuluj" or the title bar: asks first when something was typed.
  void reject() override;

protected:
  // A fixed dialog of the client size the table gives under the name
  // "Okno"; pierwsze: the field focused whenever the editor shows.
  TEdytorKartoteki(TMagazyn& magazyn, const QString& tytul, podstawa::TGeometria geometria,
                   TPoleKartoteki pierwsze, QWidget* rodzic);
  // "OK" and "&Anuluj" at their places in the table ("ButtonOK",
  // "ButtonAnuluj"); neither takes Enter by default.
  void UtworzPrzyciski(podstawa::TGeometria geometria);
  virtual void NacisnietoOK() = 0;
  // The control of a field, or nothing.
  virtual QWidget* Kontrolka(TPoleKartoteki pole) const = 0;

  // The modal showing: the row written, or nothing. Each showing centres
  // the editor on the window it was opened from, its frame on the screen.
  std::optional<std::int32_t> Pokaz();
  // The row is written: the editor closes with OK.
  void Zapisano(std::int32_t id);
  // A message over the editor, and a question (Yes: true).
  void Pokaz(const QString& tekst);
  bool Potwierdz(const QString& pytanie);
  // A failure of the libraries as a window shows it, its field focused;
  // nothing for a cancelled question.
  void PokazBlad(const TBlad& blad);
  // A failed check of the editor's own (its text is already the window's),
  // its field focused.
  void PokazSprawdzenie(const TBlad& blad);
  void UstawFokus(TPoleKartoteki pole);
  // A message of the editor is on the screen (the focus left for it).
  bool WKomunikacie() const { return WKomunikacie_; }

  void showEvent(QShowEvent* zdarzenie) override;

  TMagazyn& Magazyn;

private:
  TPoleKartoteki Pierwsze;
  TZmianyUzytkownika* Zmiany;
  std::int32_t IdOstatniego_ = 0;
  bool WKomunikacie_ = false;
};

// An editor a list drives: besides adding, it edits and deletes a row.
class TEdytorListy : public TEdytorKartoteki {
  Q_OBJECT
public:
  std::optional<std::int32_t> Zmien(std::int32_t id);
  // Asks for confirmation (naming the row) and deletes; true when it is gone.
  bool Usun(std::int32_t id);
  // The editor prepared for the row but not shown (Zmien shows it); false
  // (the user told why) when the row cannot be read.
  virtual bool RozpocznijZmiane(std::int32_t id) = 0;

protected:
  using TEdytorKartoteki::TEdytorKartoteki;
  // The question before the row goes, naming it.
  virtual QString PytanieOUsuniecie(std::int32_t id) const = 0;
  virtual TStatus UsunZKartoteki(std::int32_t id) = 0;
};

} // namespace kartoteka
