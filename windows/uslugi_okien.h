#pragma once
// What the chart windows ask of the rest of the program: printing, the print
// kind, the drawing-choice dialogs, file names and messages. Callables, so the
// same windows run under the real dialogs and reports, and under a script in
// the tests.
#include "../engine/wynik.h"
#include "eksport.h"
#include "rekordy_wydruku.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class QWidget;

namespace okna {

// The drawings in the column order of the chart reports.
using TRysunkiDruku = std::vector<grafika::TRysunek>;

struct TDrukWykresow {
  // 1 colour print, 2 black-and-white; anything else keeps the palette.
  std::function<int()> RodzajDruku;
  // Each print opens its dialogs over `rodzic`, the window it was asked from,
  // and returns its failure (Anulowano: the user closed a dialog of the print).
  // Name, place and date captions (at most 100 characters each) and the six drawings.
  std::function<kosmotyp::TStatus(QWidget* rodzic, const QString& nazwa, const QString& miejsce,
                                  const QString& dataCzas, const TRysunkiDruku& rysunki)>
      DrukujWykresUrodz;
  // Name, place, date of A, then of B; the twelve drawings.
  std::function<kosmotyp::TStatus(QWidget* rodzic, const std::array<QString, 6>& teksty,
                                  const TRysunkiDruku& rysunki)>
      DrukujWykresPorown;
  std::function<kosmotyp::TStatus(QWidget* rodzic, const wydruki::TDaneWydrukInterpret&)>
      DrukujInterpretacje;
  std::function<kosmotyp::TStatus(QWidget* rodzic, const wydruki::TDaneWydrukPorownInterpret&)>
      DrukujInterpretacjePorown;
  // The drawing-choice dialogs, over `rodzic`: the number picked (natal 1..6,
  // comparison 1..3), or 0 when the dialog was cancelled.
  std::function<int(QWidget* rodzic)> WybierzWykresUrodz;
  std::function<int(QWidget* rodzic)> WybierzWykresPorown;
};

struct TZapytaniePliku {
  QString Tytul;
  QStringList Filtry;       // "Pliki BMP (*.bmp)", …; the first is the default
  QStringList Rozszerzenia; // one per filter: "bmp", …
  QString Nazwa;            // the name offered, without extension; may be empty
};
// A file name made of a person's name (or two): the characters a file name
// cannot hold become blanks, runs of blanks one; "kosmotyp" when nothing is left.
QString NazwaPlikuZ(const QString& nazwa);
struct TWybranyPlik {
  QString Sciezka; // empty: cancelled
  int Filtr = 0;   // index of the filter chosen
};

struct TDialogiWykresu {
  // The file name to write (the dialog itself does not ask about overwriting).
  std::function<TWybranyPlik(QWidget* rodzic, const TZapytaniePliku& zapytanie)> PlikDoZapisu;
  // A failure.
  std::function<void(QWidget* rodzic, const QString& komunikat)> Komunikat;
  // A yes/no question (replace an existing file?); unset: yes.
  std::function<bool(QWidget* rodzic, const QString& pytanie)> Zapytaj;
  // What was done (where a file went); unset: nothing is said.
  std::function<void(QWidget* rodzic, const QString& informacja)> Powiadom;
};

// The file dialog, starting in the user's documents folder with the name
// offered, and the message box.
TDialogiWykresu DialogiStandardowe();

} // namespace okna
