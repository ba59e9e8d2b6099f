#pragma once
// The report engine's windows: "Ustawienia wydruku" (printer, preview or PDF
// file), the status window "Wydruk" that counts pages, and the preview
// "Podgląd wydruku" (maximised, 100 %).
#include "silnik_wydrukow.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace wydruki {

enum class TRodzajCelu { Drukarka, Podglad, PlikPdf };

// Where to print. Keeps the last choice and file name for the run.
class TFormUstawieniaWydruku : public QDialog {
  Q_OBJECT
public:
  explicit TFormUstawieniaWydruku(QWidget* rodzic = nullptr);
  TRodzajCelu Cel() const;
  QString PlikPdf() const;
  void UstawCel(TRodzajCelu cel, const QString& plikPdf = {});

private:
  void Wybierz();
  void accept() override;
  QRadioButton* Drukarka_;
  QRadioButton* Podglad_;
  QRadioButton* Pdf_;
  QLineEdit* Plik_;
};

// "Wydruk": shows "Strona: %p" while pages are produced.
class TFormStatusWydruku : public QDialog {
  Q_OBJECT
public:
  explicit TFormStatusWydruku(QWidget* rodzic = nullptr);
  void PokazStrone(int strona);

private:
  QLabel* Strona_;
};

// Sets the engine's output to the windows above: the setup dialog, then the
// printer dialog, the preview or the PDF file, with the status window.
void UstawOknaWydruku(TSilnikWydrukow& silnik, QWidget* rodzic);

// A message box for a failed print; nothing for success or a cancelled dialog.
void PokazBladWydruku(QWidget* rodzic, const kosmotyp::TStatus& status);

} // namespace wydruki
