#pragma once
// The report engine's windows: "Cel wydruku" (printer, preview or PDF file),
// the status window "Wydruk" that counts pages, and the preview "Podgląd
// wydruku" (maximised, 100 %).
#include "silnik_wydrukow.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace wydruki {

enum class TRodzajCelu { Drukarka, Podglad, PlikPdf };

// What the output asks and tells the user: whether to replace an existing
// PDF file, and where the file went. Message boxes unless a test sets its own.
struct TPytaniaWydruku {
  std::function<bool(QWidget* rodzic, const QString& pytanie)> Zapytaj;
  std::function<void(QWidget* rodzic, const QString& informacja)> Powiadom;
};
TPytaniaWydruku PytaniaStandardowe();

// The file "Wybierz…" proposes: the one typed, else a name made of the
// document's title (the chart kind and the names) in the folder given.
QString ProponowanyPlikPdf(const QString& wpisany, const QString& tytul, const QString& folder);

// Where to print. Keeps the last choice and file name for the run.
class TFormUstawieniaWydruku : public QDialog {
  Q_OBJECT
public:
  explicit TFormUstawieniaWydruku(QWidget* rodzic = nullptr,
                                  TPytaniaWydruku pytania = PytaniaStandardowe());
  TRodzajCelu Cel() const;
  QString PlikPdf() const;
  // The title of the document about to be printed, for the file name proposed.
  void UstawTytul(const QString& tytul) { Tytul_ = tytul; }

private:
  void Wybierz();
  void accept() override;
  TPytaniaWydruku Pytania_;
  QRadioButton* Drukarka_;
  QRadioButton* Podglad_;
  QRadioButton* Pdf_;
  QLineEdit* Plik_;
  QString Tytul_;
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
// printer dialog, the preview or the PDF file, with the status window. They
// open over the engine's OknoWydruku when set, else over `rodzic`. The
// output keeps a pointer to the engine: the engine must not move afterwards.
void UstawOknaWydruku(TSilnikWydrukow& silnik, QWidget* rodzic,
                      TPytaniaWydruku pytania = PytaniaStandardowe());

} // namespace wydruki
