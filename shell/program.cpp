#include "program.h"

#include "dialogi_stref.h"
#include "druk_okien.h"
#include "form_miejsca.h"
#include "form_miejsce.h"
#include "form_osoba.h"
#include "form_osoby.h"
#include "form_panstwo.h"
#include "okna_wydruku.h"
#include "okno_ustaw_druk.h"
#include "okno_wykresu_porown.h"
#include "okno_wykresu_urodz.h"
#include "podwojna_godzina.h"
#include "przes_gmt.h"
#include "silnik_wydrukow.h"
#include "wybor_strefy.h"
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
  // The card index: each list takes its editor, the person editor the zone
  // dialogs that the time-zone rules ask through.
  namespace ok = kartoteka::okna;
  Miejsce_ = new ok::TFormMiejsce(*Magazyn_, rodzic);
  Miejsca_ = new ok::TFormMiejsca(*Magazyn_, *Miejsce_, rodzic);
  WyborStrefy_ = new strefy::TFormWyborStrefy(rodzic);
  PrzesGMT_ = new strefy::TFormPrzesGMT(rodzic);
  PodwojnaGodzina_ = new strefy::TFormPodwojnaGodzina(rodzic);
  Osoba_ = new ok::TFormOsoba(
      *Magazyn_, strefy::DialogiOkienkowe(*WyborStrefy_, *PrzesGMT_, *PodwojnaGodzina_), rodzic);
  Osoby_ = new ok::TFormOsoby(*Magazyn_, *Osoba_, rodzic);
  Panstwo_ = new ok::TFormPanstwo(*Magazyn_, rodzic);
  MiejsceZagr_ = new ok::TFormMiejsceZagr(*Magazyn_, *Panstwo_, rodzic);
  MiejscaZagr_ = new ok::TFormMiejscaZagr(*Magazyn_, *MiejsceZagr_, rodzic);
  const auto druk = okna::DrukRaportami(*Silnik_, *WyborWykresuUrodz_, *WyborWykresuPorown_);
  const auto opisy = interpretacja::ZrodloZMagazynu(*Magazyn_);
  WykresUrodz_ = new okna::TFormWykresUrodz(opisy, druk, okna::DialogiStandardowe(), rodzic);
  OProgramie_ = new TFormOProgramie(rodzic);
  WykresPorown_ = new okna::TFormWykresPorown(opisy, druk, okna::DialogiStandardowe(), rodzic);
  Legenda_ = new TFormLegenda(rodzic);
  OsobyUrodz_ = new ok::TFormOsobyUrodz(*Magazyn_, *Osoba_, rodzic);
  OsobyUrodz_->PokazWykres = [this](const wykres::TDaneKosmotypuUrodz& d) { PokazWykresUrodz(d); };
  OsobyPorown_ = new ok::TFormOsobyPorown(*Magazyn_, *Osoba_, rodzic);
  OsobyPorown_->PokazWykresPorown = [this](const wykres::TDaneKosmotypuUrodz& a,
                                           const wykres::TDaneKosmotypuUrodz& b) {
    PokazWykresPorown(a, b);
  };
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
  connect(o.MenuOsoby, &QAction::triggered, this, [this] { OtworzOknoRobocze(Osoby_); });
  connect(o.MenuMiejscowosciPolskie, &QAction::triggered, this,
          [this] { OtworzOknoRobocze(Miejsca_); });
  connect(o.MenuMiejscowosciZagraniczne, &QAction::triggered, this,
          [this] { OtworzOknoRobocze(MiejscaZagr_); });
  connect(o.MenuUrodzeniowy, &QAction::triggered, this, [this] { OtworzOknoRobocze(OsobyUrodz_); });
  connect(o.MenuPorownawczy, &QAction::triggered, this,
          [this] { OtworzOknoRobocze(OsobyPorown_); });
  connect(o.MenuWydruk, &QAction::triggered, this, [this] { OtworzOknoRobocze(UstawDruk_); });

  connect(o.MenuLegenda, &QAction::triggered, this, [this] { OtworzOknoRobocze(Legenda_); });
  connect(o.MenuOProgramie, &QAction::triggered, this, [this] { OtworzOknoRobocze(OProgramie_); });
  connect(o.MenuPomoc, &QAction::triggered, this, [this] { (void)OtworzPomoc(TKsiazka::Pomoc); });
  connect(o.MenuSamouczek, &QAction::triggered, this,
          [this] { (void)OtworzPomoc(TKsiazka::Samouczek); });
  connect(o.MenuLiteratura, &QAction::triggered, this,
          [this] { (void)OtworzPomoc(TKsiazka::Literatura); });

  // The start menu's lists open over it; a chart opened from them closes it.
  connect(Menu_->ButtonNowaOsoba, &QPushButton::clicked, this, [this] {
    OsobyUrodz_->UstawDodawaniePrzyOtwarciu();
    OsobyUrodz_->exec();
  });
  connect(Menu_->ButtonWpisanaOsoba, &QPushButton::clicked, this, [this] { OsobyUrodz_->exec(); });
  connect(Menu_->ButtonPorownawczy, &QPushButton::clicked, this, [this] { OsobyPorown_->exec(); });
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
