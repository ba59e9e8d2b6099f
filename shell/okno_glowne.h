#pragma once
// The main window "Kosmotyp": the menu bar and a decorative background.
#include <QImage>
#include <QMainWindow>

class QAction;
class QMenu;

namespace powloka {

// The background picture stretched over the whole client area.
class TTloOkna : public QWidget {
  Q_OBJECT
public:
  explicit TTloOkna(QWidget* rodzic = nullptr);
  void UstawObraz(QImage obraz);
  const QImage& Obraz() const { return Obraz_; }

protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

private:
  QImage Obraz_;
  QPixmap Przeskalowany_;
};

class TFormOknoGlowne : public QMainWindow {
  Q_OBJECT
public:
  explicit TFormOknoGlowne(QWidget* rodzic = nullptr);

  TTloOkna* ImageTlo;
  QMenu* MenuKartoteki;
  QMenu* MenuKosmotyp;
  QMenu* MenuUstawienia;
  QMenu* MenuPomocGlowne;
  QMenu* MenuOAstrologii;
  QAction* MenuOsoby;
  QAction* MenuMiejscowosciPolskie;
  QAction* MenuMiejscowosciZagraniczne;
  QAction* MenuEksport;  // the whole card index of persons to a file
  QAction* MenuImport;   // persons from a file, after a preview
  QAction* MenuKopia;    // the data folder's backup in one file
  QAction* MenuPrzywroc; // the data folder restored from a backup
  QAction* MenuUrodzeniowy;
  QAction* MenuPorownawczy;
  QAction* MenuObliczenia; // "Ustawienia obliczeń"
  QAction* MenuTranzytowy;
  QAction* MenuKalendarzTranzytow;
  QAction* MenuSolariusz;
  QAction* MenuLunariusz;
  QAction* MenuProgresje;
  QAction* MenuEfemeryda; // the sky calendar, for no person
  QAction* MenuWydruk;
  QAction* MenuPomoc;
  QAction* MenuLegenda;
  QAction* MenuOProgramie;
  QAction* MenuSamouczek;
  QAction* MenuLiteratura;

signals:
  // The window became the active window.
  void Aktywowane();

protected:
  bool event(QEvent* zdarzenie) override;
};

} // namespace powloka
