#pragma once
// What a window asks the user besides its own controls: a file name, a
// message, a yes/no question, a note of what was done. Callables, so the same
// window runs under the real dialogs and under a script in the tests.
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace podstawa {

// The caption of every message box of the program.
inline const QString TytulKomunikatow = QStringLiteral("Kosmotyp");

struct TZapytaniePliku {
  QString Tytul;
  QStringList Filtry;       // "Pliki BMP (*.bmp)", …; the first is the default
  QStringList Rozszerzenia; // one per filter: "bmp", …
  QString Nazwa;            // the name offered, without extension; may be empty
};
struct TWybranyPlik {
  QString Sciezka; // empty: cancelled
  int Filtr = 0;   // index of the filter chosen
};

struct TDialogi {
  // The file name to write (the dialog itself does not ask about overwriting).
  std::function<TWybranyPlik(QWidget* rodzic, const TZapytaniePliku& zapytanie)> PlikDoZapisu;
  // A failure or a refusal.
  std::function<void(QWidget* rodzic, const QString& komunikat)> Komunikat;
  // A yes/no question (replace an existing file?); unset: yes.
  std::function<bool(QWidget* rodzic, const QString& pytanie)> Zapytaj;
  // What was done (where a file went); unset: nothing is said.
  std::function<void(QWidget* rodzic, const QString& informacja)> Powiadom;
  // An existing file to read (empty: cancelled).
  std::function<QString(QWidget* rodzic, const TZapytaniePliku& zapytanie)> PlikDoOdczytu = {};
};

// The file dialog, starting in the user's documents folder with the name
// offered, and the message boxes ("&Tak" and "&Nie", "&Nie" the default).
TDialogi DialogiStandardowe();

// A plain message box over the given window.
void PokazKomunikat(QWidget* rodzic, const QString& tekst);

// The question before replacing a file and the note after writing one.
QString TekstZastapic(const QString& sciezka);
QString TekstZapisano(const QString& sciezka);
// The file to write, asked for over `rodzic`; an existing one only when the
// user agrees to replace it. Empty: nothing to write.
TWybranyPlik PlikDoZapisu(QWidget* rodzic, const TDialogi& dialogi, const TZapytaniePliku& z);
// Says where the file went, when the dialogs say such things.
void Zapisano(QWidget* rodzic, const TDialogi& dialogi, const QString& sciezka);

// A file name made of a title or a person's name (or two): the characters a
// file name cannot hold become blanks, runs of blanks one, leading dots go (a
// hidden file); "kosmotyp" when nothing is left.
QString NazwaPlikuZ(const QString& nazwa);

} // namespace podstawa
