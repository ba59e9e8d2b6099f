#pragma once
// "Kalendarz tranzytów": the transit events of a period for one person as a
// list (filtered by planet, natal point, major aspects) and as a timeline
// that scrolls and zooms, the search run with its progress and a cancel,
// the calendar printed or written to a PDF file. Everything it shows comes
// from the calendar's library; the window only arranges it.
#include "czas_lokalny.h"
#include "dialogi.h"
#include "druk_kalendarza.h"
#include "magazyn.h"
#include "model_kalendarza.h"
#include "os_czasu.h"
#include "rekordy_wykresu.h"
#include "silnik_wydrukow.h"
#include "szukanie_w_tle.h"
#include "ustawienia_obliczen.h"

#include <QDialog>
#include <QPicture>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTableView;

namespace tranzyty {

// The person and how her calendar is computed.
struct TDaneKalendarza {
  wykres::TDaneKosmotypuUrodz Urodzenie;
  TStrefaMiejsca Strefa; // of the birth place: the local times of the list
  wykres::TUstawieniaObliczen Ustawienia = wykres::UstawieniaDomyslne();
};

// What the window uses of the program.
struct TUslugiKalendarza {
  podstawa::TDialogi Dialogi;
  wydruki::TSilnikWydrukow* Silnik = nullptr;   // "Drukuj" goes to its output
  const kartoteka::TMagazyn* Magazyn = nullptr; // descriptions of the hovered bars
  std::function<double()> Teraz;                // MJD UT of "now" (unset: the clock)
};

// The timeline's drawing with the hover of its bars.
class TPoleOsi : public QWidget {
  Q_OBJECT
public:
  explicit TPoleOsi(QWidget* rodzic = nullptr);
  void Ustaw(TUkladOsi uklad);
  const TUkladOsi& Uklad() const { return Uklad_; }
  // The hover text of the bar at a point of the drawing; empty off the bars.
  std::function<QString(const TPasekOsi&)> TekstPaska;
  QString TekstWPunkcie(QPoint p) const;

signals:
  void Kolko(int kroki, int x); // the wheel turned over the drawing at x

protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

private:
  TUkladOsi Uklad_;
  QPicture Obraz_;
};

class TFormKalendarzTranzytow : public QDialog {
  Q_OBJECT
public:
  explicit TFormKalendarzTranzytow(TUslugiKalendarza uslugi, QWidget* rodzic = nullptr);
  ~TFormKalendarzTranzytow() override;

  // Fills the window for the person and starts the search of the next twelve
  // months; Pokaz then opens it beside the other windows.
  void Przygotuj(const TDaneKalendarza& dane);
  void Pokaz(const TDaneKalendarza& dane);
  // The period searched again under the data folder's settings as they are
  // now (after the calculation settings' OK).
  kosmotyp::TStatus PrzeliczZUstawieniami();
  const TDaneKalendarza& Dane() const { return Dane_; }

  void Szukaj();
  void Przerwij();
  void Drukuj();
  void ZapiszPdf();
  void Przybliz(double czynnik, std::optional<double> wokol = std::nullopt);
  void PrzesunOs(double ulamek); // a share of the view's length, forward or back
  // What the print would hold now (the filtered rows and the whole period).
  TWydrukKalendarza DaneWydruku() const;

  QLabel* LabelOsoba;
  QLabel* LabelUwagi;
  QDateEdit* EditOd;
  QDateEdit* EditDo;
  QCheckBox* CheckKsiezyc;
  QPushButton* ButtonSzukaj;
  QProgressBar* PasekPostepu;
  QPushButton* ButtonPrzerwij;
  QLabel* LabelStan;
  QComboBox* ComboPlaneta;
  QComboBox* ComboPunkt;
  QCheckBox* CheckGlowne;
  QTableView* Lista;
  QScrollArea* PrzewijanieOsi;
  TPoleOsi* Os;
  QPushButton* ButtonPrzybliz;
  QPushButton* ButtonOddal;
  QPushButton* ButtonWstecz;
  QPushButton* ButtonNaprzod;
  QPushButton* ButtonDrukuj;
  QPushButton* ButtonPdf;
  QPushButton* ButtonZamknij;
  TModelKalendarza* Model;
  TSzukanieWTle* Wyszukiwanie;

protected:
  void reject() override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  void PoWyszukaniu();
  void Filtruj();
  void OdswiezOs();
  void UstawPunktyFiltra();
  double Teraz() const;

  TUslugiKalendarza Uslugi_;
  TDaneKalendarza Dane_;
  QString Pominiete_;
  double Od_ = 0.0, Do_ = 0.0; // the period searched, MJD UT
  TWidokOsi Widok_;
};

} // namespace tranzyty
