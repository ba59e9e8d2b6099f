/*
 * Builds the main window: a menu bar of five menus whose actions are public members for other code
 * to connect, and a central TTloOkna. TTloOkna stretches a background picture over the whole
 * client area. It keeps the picture unscaled in Obraz_ and caches a pixmap scaled to the current
 * size in Przeskalowany_. The cache is dropped whenever the picture or the size changes, and the
 * next paint rebuilds it. The window emits Aktywowane each time it becomes the active window.
 */
#include "okno_glowne.h"

#include "polozenie.h"
#include "wyglad.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace powloka {

TTloOkna::TTloOkna(QWidget* rodzic) : QWidget(rodzic) {
  // paintEvent covers every pixel, either with the fill or with a pixmap of exactly the widget's
  // size, so Qt need not clear the background before painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TTloOkna::UstawObraz(QImage obraz) {
  Obraz_ = std::move(obraz);
  // Emptying the cache makes the size check in paintEvent rescale the new picture on the next
  // paint.
  Przeskalowany_ = {};
  update();
}

void TTloOkna::resizeEvent(QResizeEvent*) {
  // This only invalidates the cache. The costly scaling waits for the next paint, so a drag that
  // resizes many times scales only for the sizes actually painted.
  Przeskalowany_ = {};
}

void TTloOkna::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (Obraz_.isNull()) {
    // With no picture set, the area is filled with a plain fixed colour.
    p.fillRect(rect(), QColor(12, 16, 40));
    return;
  }
  // Scaled once per size: repainting a maximised window stays cheap.
  if (Przeskalowany_.size() != size())
    Przeskalowany_ =
        QPixmap::fromImage(Obraz_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  p.drawPixmap(0, 0, Przeskalowany_);
}

TFormOknoGlowne::TFormOknoGlowne(QWidget* rodzic) : QMainWindow(rodzic) {
  setObjectName(QStringLiteral("FormOknoGlowne"));
  setWindowTitle(QStringLiteral("Kosmotyp"));
  setWindowIcon(podstawa::IkonaProgramu());
  setFont(podstawa::CzcionkaFormularza());
  ImageTlo = new TTloOkna(this);
  ImageTlo->setObjectName(QStringLiteral("ImageTlo"));
  setCentralWidget(ImageTlo);

  // These helpers give every menu and action an object name as well, so each can be found by
  // objectName.
  auto menu = [this](const char* nazwa, const QString& tytul) {
    QMenu* m = menuBar()->addMenu(tytul);
    m->setObjectName(QString::fromLatin1(nazwa));
    return m;
  };
  auto pozycja = [](QMenu* m, const char* nazwa, const QString& tekst) {
    QAction* a = m->addAction(tekst);
    a->setObjectName(QString::fromLatin1(nazwa));
    return a;
  };
  // The & before a letter makes that letter the item's keyboard mnemonic.
  MenuKartoteki = menu("MenuKartoteki", QStringLiteral("&Kartoteki"));
  MenuOsoby = pozycja(MenuKartoteki, "MenuOsoby", QStringLiteral("&Osoby"));
  MenuMiejscowosciPolskie =
      pozycja(MenuKartoteki, "MenuMiejscowosciPolskie", QStringLiteral("Miejscowości &polskie"));
  MenuMiejscowosciZagraniczne = pozycja(MenuKartoteki, "MenuMiejscowosciZagraniczne",
                                        QStringLiteral("Miejscowości &zagraniczne"));
  MenuKartoteki->addSeparator();
  MenuEksport = pozycja(MenuKartoteki, "MenuEksport", QStringLiteral("&Eksport…"));
  MenuImport = pozycja(MenuKartoteki, "MenuImport", QStringLiteral("&Import…"));
  MenuKartoteki->addSeparator();
  MenuKopia = pozycja(MenuKartoteki, "MenuKopia", QStringLiteral("&Kopia zapasowa…"));
  MenuPrzywroc = pozycja(MenuKartoteki, "MenuPrzywroc", QStringLiteral("P&rzywróć z kopii…"));
  MenuKosmotyp = menu("MenuKosmotyp", QStringLiteral("K&osmotyp"));
  MenuUrodzeniowy = pozycja(MenuKosmotyp, "MenuUrodzeniowy", QStringLiteral("&Urodzeniowy"));
  MenuPorownawczy = pozycja(MenuKosmotyp, "MenuPorownawczy", QStringLiteral("&Porównawczy"));
  MenuTranzytowy = pozycja(MenuKosmotyp, "MenuTranzytowy", QStringLiteral("&Tranzytowy"));
  MenuKalendarzTranzytow =
      pozycja(MenuKosmotyp, "MenuKalendarzTranzytow", QStringLiteral("&Kalendarz tranzytów"));
  MenuKosmotyp->addSeparator();
  MenuSolariusz = pozycja(MenuKosmotyp, "MenuSolariusz", QStringLiteral("&Solariusz"));
  MenuLunariusz = pozycja(MenuKosmotyp, "MenuLunariusz", QStringLiteral("&Lunariusz"));
  MenuProgresje = pozycja(MenuKosmotyp, "MenuProgresje", QStringLiteral("P&rogresje"));
  MenuKosmotyp->addSeparator();
  MenuEfemeryda = pozycja(MenuKosmotyp, "MenuEfemeryda", QStringLiteral("&Efemeryda"));
  MenuUstawienia = menu("MenuUstawienia", QStringLiteral("&Ustawienia"));
  MenuObliczenia = pozycja(MenuUstawienia, "MenuObliczenia", QStringLiteral("&Obliczenia"));
  MenuWydruk = pozycja(MenuUstawienia, "MenuWydruk", QStringLiteral("&Wydruk"));
  MenuPomocGlowne = menu("MenuPomocGlowne", QStringLiteral("&Pomoc"));
  MenuPomoc = pozycja(MenuPomocGlowne, "MenuPomoc", QStringLiteral("&Pomoc"));
  // F1 triggers Pomoc while this window is active, even with its menu closed.
  MenuPomoc->setShortcut(QKeySequence(Qt::Key_F1));
  MenuLegenda =
      pozycja(MenuPomocGlowne, "MenuLegenda", QStringLiteral("&Legenda symboli astrologicznych"));
  MenuPomocGlowne->addSeparator();
  MenuOProgramie = pozycja(MenuPomocGlowne, "MenuOProgramie", QStringLiteral("&O programie"));
  MenuOAstrologii = menu("MenuOAstrologii", QStringLiteral("O &astrologii"));
  MenuSamouczek = pozycja(MenuOAstrologii, "MenuSamouczek", QStringLiteral("&Samouczek"));
  MenuLiteratura = pozycja(MenuOAstrologii, "MenuLiteratura", QStringLiteral("&Literatura"));
}

bool TFormOknoGlowne::event(QEvent* zdarzenie) {
  // The base class handles the event first, so Aktywowane is emitted after Qt has processed the
  // activation. The base class's return value is passed on unchanged.
  const bool wynik = QMainWindow::event(zdarzenie);
  if (zdarzenie->type() == QEvent::WindowActivate)
    emit Aktywowane();
  return wynik;
}

} // namespace powloka
