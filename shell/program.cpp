#include "program.h"

#include "druk_okien.h"
#include "okna_wydruku.h"
#include "okno_ustaw_druk.h"
#include "okno_wykresu_porown.h"
#include "okno_wykresu_urodz.h"
#include "silnik_wydrukow.h"
#include "wybor_wykresu.h"
#include "zrodlo_opisow.h"

#include "legenda.h"
#include "menu.h"
#include "o_programie.h"
#include "obraz_jpeg.h"
#include "okno_glowne.h"
#include "okno_pomocy.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace powloka {

namespace {

QImage ObrazTla() {
  QFile plik(QStringLiteral(":/kosmotyp/tlo.jpg"));
  if (!plik.open(QIODevice::ReadOnly))
    return {};
  auto obraz = DekodujJpeg(plik.readAll());
  return obraz ? *obraz : QImage();
}

} // namespace

TProgram::TProgram(TUstawieniaProgramu ustawienia) : Ustawienia_(std::move(ustawienia)) {}

TProgram::~TProgram() = default;

kosmotyp::TStatus TProgram::Otworz() {
  auto magazyn = kartoteka::OtworzMagazyn(Ustawienia_.KatalogDanych);
  if (!magazyn)
    return magazyn.Blad();
  Magazyn_ = std::move(*magazyn);
  UtworzOkna();
  PolaczMenu();
  return {};
}

void TProgram::UtworzOkna() {
  // Created once each, the main window first; the others are its children so
  // that they live exactly as long as it does and stay above it.
  OknoGlowne_ = std::make_unique<TFormOknoGlowne>();
  OknoGlowne_->ImageTlo->UstawObraz(ObrazTla());
  QWidget* rodzic = OknoGlowne_.get();
  // The report engine, then the windows in the order the program has always
  // created them, as far as their constructors allow (the chart windows take
  // the drawing-choice dialogs, so these come first).
  Silnik_ = std::make_unique<wydruki::TSilnikWydrukow>(wydruki::UtworzSilnikWydrukow());
  wydruki::UstawOknaWydruku(*Silnik_, rodzic);
  WyborWykresuUrodz_ = new wydruki::TForm1(rodzic);
  WyborWykresuPorown_ = new wydruki::TForm2(rodzic);
  const auto druk = okna::DrukRaportami(*Silnik_, *WyborWykresuUrodz_, *WyborWykresuPorown_);
  const auto opisy = interpretacja::ZrodloZMagazynu(*Magazyn_);
  WykresUrodz_ = new okna::TFormWykresUrodz(opisy, druk, okna::DialogiStandardowe(), rodzic);
  OProgramie_ = new TFormOProgramie(rodzic);
  WykresPorown_ = new okna::TFormWykresPorown(opisy, druk, okna::DialogiStandardowe(), rodzic);
  Legenda_ = new TFormLegenda(rodzic);
  UstawDruk_ = new wydruki::TFormUstawDruk(Silnik_->UstawieniaDruku, rodzic);
  Menu_ = new TFormMenu(rodzic);
  for (const TKsiazka k : {TKsiazka::Pomoc, TKsiazka::Samouczek, TKsiazka::Literatura}) {
    const TOpisKsiazki& opis = OpisKsiazki(k);
    // A help window is a top-level window of its own: the start menu over
    // the main window does not block it, and it closes with the program.
    auto okno = std::make_unique<TFormPomoc>(
        k, ZnajdzKsiazke(opis, FolderyKsiazek(Ustawienia_.FolderProgramu)),
        Ustawienia_.FolderKopiiPomocy);
    okno->setAttribute(Qt::WA_QuitOnClose, false);
    Pomoc_[static_cast<std::size_t>(k)] = std::move(okno);
  }
}

void TProgram::PolaczMenu() {
  TFormOknoGlowne& o = *OknoGlowne_;
  // Items whose window the program does not have stay visible but disabled.
  for (QAction* a : {o.MenuOsoby, o.MenuMiejscowosciPolskie, o.MenuMiejscowosciZagraniczne,
                     o.MenuUrodzeniowy, o.MenuPorownawczy})
    a->setEnabled(false);
  connect(o.MenuWydruk, &QAction::triggered, this, [this] { OtworzOknoRobocze(UstawDruk_); });

  connect(o.MenuLegenda, &QAction::triggered, this, [this] { OtworzOknoRobocze(Legenda_); });
  connect(o.MenuOProgramie, &QAction::triggered, this, [this] { OtworzOknoRobocze(OProgramie_); });
  connect(o.MenuPomoc, &QAction::triggered, this, [this] { (void)OtworzPomoc(TKsiazka::Pomoc); });
  connect(o.MenuSamouczek, &QAction::triggered, this,
          [this] { (void)OtworzPomoc(TKsiazka::Samouczek); });
  connect(o.MenuLiteratura, &QAction::triggered, this,
          [this] { (void)OtworzPomoc(TKsiazka::Literatura); });

  Menu_->ButtonNowaOsoba->setEnabled(false);
  Menu_->ButtonWpisanaOsoba->setEnabled(false);
  Menu_->ButtonPorownawczy->setEnabled(false);
  connect(Menu_, &TFormMenu::Zamkniete, this, [this](bool przezUzytkownika) {
    if (przezUzytkownika)
      StanMenu_.MenuZamknietePrzezUzytkownika();
    else
      StanMenu_.MenuZamknietePrzezOknoWykresu();
  });

  qApp->installEventFilter(this);
  connect(&o, &TFormOknoGlowne::Aktywowane, this, [this] {
    if (MenuZaplanowane_)
      return;
    MenuZaplanowane_ = true;
    // After the event: the window that closed has finished closing by then.
    QTimer::singleShot(0, this, &TProgram::PoAktywacjiOknaGlownego);
  });
  // Between a dialog closing and the main window's activation the platform
  // may report the program inactive for a moment: only a lasting switch to
  // another program counts.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
    if (s != Qt::ApplicationActive)
      QTimer::singleShot(300, this, [this] {
        if (QGuiApplication::applicationState() != Qt::ApplicationActive)
          StanMenu_.AplikacjaNieaktywna();
      });
  });
}

bool TProgram::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  // A modal window closed: when none is left the user is back at the main
  // window. Where no window manager hands the focus back, the program does,
  // and the activation brings the start menu as it would on a desktop.
  if (zdarzenie->type() == QEvent::Hide && obiekt->isWidgetType()) {
    auto* okno = static_cast<QWidget*>(obiekt);
    if (okno->isWindow() && okno->windowModality() != Qt::NonModal)
      QTimer::singleShot(0, this, [this] {
        if (OknoGlowne_ && OknoGlowne_->isVisible() && !QApplication::activeModalWidget() &&
            !QApplication::activePopupWidget())
          OknoGlowne_->activateWindow();
      });
  }
  return QObject::eventFilter(obiekt, zdarzenie);
}

void TProgram::PoAktywacjiOknaGlownego() {
  MenuZaplanowane_ = false;
  if (!OknoGlowne_->isActiveWindow() || QApplication::activeModalWidget() || Menu_->isVisible())
    return;
  if (StanMenu_.PrzyAktywacjiOknaGlownego()) {
    // Modal to the main window only: an open help window stays usable.
    Menu_->setWindowModality(Qt::WindowModal);
    Menu_->exec();
  }
}

void TProgram::OtworzOknoRobocze(QWidget* okno) {
  StanMenu_.OknoRoboczeOtwarte();
  if (auto* dialog = qobject_cast<QDialog*>(okno))
    dialog->exec();
}

void TProgram::PokazWykresUrodz(const wykres::TDaneKosmotypuUrodz& dane) {
  StanMenu_.OknoRoboczeOtwarte();
  Menu_->ZamknijDlaOknaWykresu();
  WykresUrodz_->PokazWykres(dane);
}

void TProgram::PokazWykresPorown(const wykres::TDaneKosmotypuUrodz& a,
                                 const wykres::TDaneKosmotypuUrodz& b) {
  StanMenu_.OknoRoboczeOtwarte();
  Menu_->ZamknijDlaOknaWykresu();
  WykresPorown_->PokazWykres(a, b);
}

kosmotyp::TStatus TProgram::OtworzPomoc(TKsiazka ksiazka) {
  StanMenu_.OknoRoboczeOtwarte();
  return Pomoc(ksiazka)->Otworz();
}

void TProgram::Pokaz() {
  // The whole screen also where no window manager maximises windows.
  if (const QScreen* ekran = OknoGlowne_->screen())
    OknoGlowne_->setGeometry(ekran->availableGeometry());
  OknoGlowne_->showMaximized();
  OknoGlowne_->raise();
  OknoGlowne_->activateWindow();
}

} // namespace powloka
