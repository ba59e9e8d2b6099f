#pragma once
// The window to read an interpretation on screen, beside its chart window:
// the text with its headings in bold, larger and smaller type, copying and
// searching.
#include "czytanie_interpretacji.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace okna {

class TFormCzytaj : public QDialog {
  Q_OBJECT
public:
  explicit TFormCzytaj(QWidget* rodzic);

  // Shows the paragraphs under the caption, from the top, and brings the
  // window up beside the chart window (which it does not block).
  void Pokaz(const QString& tytul, const std::vector<interpretacja::TAkapit>& akapity);

  void Wieksze();
  void Mniejsze();
  int RozmiarTekstu() const { return Punkty_; }
  // The selection, or the whole text when nothing is selected, to the clipboard.
  void Kopiuj();
  // The next match of the search field after the cursor, from the top again
  // past the end; false (and said under the field) when there is none.
  bool SzukajDalej();

  QTextBrowser* Tekst;
  QLineEdit* PoleSzukaj;
  QLabel* LabelWynik;
  QPushButton* ButtonSzukaj;
  QPushButton* ButtonWieksze;
  QPushButton* ButtonMniejsze;
  QPushButton* ButtonKopiuj;
  QPushButton* ButtonZamknij;

private:
  void UstawRozmiar(int punkty);
  int Punkty_ = 10;
};

} // namespace okna
