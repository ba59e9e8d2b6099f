#include "program.h"

#include "bledy_okien.h"
#include "dialogi_stref.h"
#include "druk_okien.h"
#include "eksport_okna.h"
#include "enter_na_przycisku.h"
#include "form_miejsca.h"
#include "form_miejsce.h"
#include "form_osoba.h"
#include "form_osoby.h"
#include "form_panstwo.h"
#include "import_okna.h"
#include "kopia_okna.h"
#include "okna_samodzielne.h"
#include "okna_tranzytow.h"
#include "okna_wydruku.h"
#include "okno_efemerydy.h"
#include "okno_kalendarza.h"
#include "okno_powrotu.h"
#include "okno_progresji.h"
#include "okno_ustaw_druk.h"
#include "okno_ustawien_obliczen.h"
#include "okno_wykresu_porown.h"
#include "okno_wykresu_tranzytowego.h"
#include "okno_wykresu_urodz.h"
#include "podwojna_godzina.h"
#include "przes_gmt.h"
#include "silnik_wydrukow.h"
#include "ustawienia.h"
#include "wybor_strefy.h"
#include "wybor_wykresu.h"
#include "zrodlo_opisow.h"

#include "legenda.h"
#include "menu.h"
#include "o_programie.h"
#include "obraz_jpeg.h"
#include "okno_glowne.h"
#include "okno_pomocy.h"
#include "strony_pomocy.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace powloka {

namespace {

// The persons a chart shows with their card-index ids, where they are known.
std::vector<kartoteka::TOsobaWykresu> OsobyKartoteki(std::vector<wykres::TDaneKosmotypuUrodz> dane,
                                                     const std::vector<std::int32_t>& id) {
  std::vector<kartoteka::TOsobaWykresu> osoby;
  for (std::size_t i = 0; i < dane.size(); ++i)
    osoby.push_back({i < id.size() ? id[i] : 0, std::move(dane[i])});
  return osoby;
}

QImage ObrazTla() {
  QFile plik(QStringLiteral(":/kosmotyp/tlo.jpg"));
  if (!plik.open(QIODevice::ReadOnly))
    return {};
  auto obraz = DekodujJpeg(plik.readAll());
  return obraz ? *obraz : QImage();
}

} // namespace

// What every new chart window is made with.
struct TProgram::TUslugiWykresow {
  okna::TDrukWykresow Druk;
  interpretacja::TZrodloOpisow Opisy;
  strefy::TDialogiStref DialogiStref;
};

TProgram::TProgram(TUstawieniaProgramu ustawienia) : Ustawienia_(std::move(ustawienia)) {}

TProgram::~TProgram() = default;

kosmotyp::TStatus TProgram::Otworz() {
  kartoteka::ZaproponujKopiePrzedUaktualnieniem(nullptr, Ustawienia_.Dialogi,
                                                Ustawienia_.KatalogDanych, wydruki::PlikIniDruku());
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
  namespace ok = kartoteka;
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
  Uslugi_ = std::make_unique<TUslugiWykresow>(
      TUslugiWykresow{DrukRaportami(*Silnik_, *WyborWykresuUrodz_, *WyborWykresuPorown_),
                      interpretacja::ZrodloZMagazynu(*Magazyn_),
                      strefy::DialogiOkienkowe(*WyborStrefy_, *PrzesGMT_, *PodwojnaGodzina_)});
  OProgramie_ = new TFormOProgramie(rodzic);
  Samodzielne_ = new podstawa::TOknaSamodzielne(this);
  OknaTranzytow_ =
      new tranzyty::TOknaTranzytow(*Magazyn_, *Osoba_, *Silnik_, Uslugi_->Druk, rodzic);
  OknaTranzytow_->PrzedOtwarciem = [this] {
    StanMenu_.OknoRoboczeOtwarte();
    Menu_->ZamknijDlaOknaWykresu();
  };
  OknaTranzytow_->NoweOkno = [this](QWidget& okno) { DodajOkno(okno); };
  Legenda_ = new TFormLegenda(rodzic);
  OsobyUrodz_ = new ok::TFormOsobyUrodz(*Magazyn_, *Osoba_, rodzic);
  OsobyUrodz_->PokazWykres = [this](const wykres::TDaneKosmotypuUrodz& d) {
    PokazWykresUrodz(d, OsobyUrodz_->IdObliczanych());
  };
  OsobyPorown_ = new ok::TFormOsobyPorown(*Magazyn_, *Osoba_, rodzic);
  OsobyPorown_->PokazWykresPorown = [this](const wykres::TDaneKosmotypuUrodz& a,
                                           const wykres::TDaneKosmotypuUrodz& b) {
    PokazWykresPorown(a, b, OsobyPorown_->IdObliczanych());
  };
  const QString tytulyPrognoz[] = {QStringLiteral("Solariusz – wybierz osobę"),
                                   QStringLiteral("Lunariusz – wybierz osobę"),
                                   QStringLiteral("Progresje – wybierz osobę")};
  const QString obliczanePrognoz[] = {QStringLiteral("solariusz"), QStringLiteral("lunariusz"),
                                      QStringLiteral("progresje")};
  for (int i = 0; i < 3; ++i) {
    auto* lista = new ok::TFormOsobyUrodz(*Magazyn_, *Osoba_, rodzic);
    lista->setObjectName(QStringLiteral("FormOsobyPrognozy%1").arg(i + 1));
    lista->setWindowTitle(tytulyPrognoz[i]);
    lista->UstawObliczane(obliczanePrognoz[i]);
    lista->PokazWykres = [this, i, lista](const wykres::TDaneKosmotypuUrodz& d) {
      PokazPrognoze(i, d, lista->IdObliczanych());
    };
    OsobyPrognoz_[std::size_t(i)] = lista;
  }
  UstawDruk_ = new wydruki::TFormUstawDruk(Silnik_->UstawieniaDruku, rodzic);
  UstawieniaObliczen_ =
      new ok::TFormUstawieniaObliczen(*Magazyn_, podstawa::DialogiStandardowe(), rodzic);
  Menu_ = new TFormMenu(rodzic);
  for (const TKsiazka k : {TKsiazka::Pomoc, TKsiazka::Samouczek, TKsiazka::Literatura}) {
    const TOpisKsiazki& opis = OpisKsiazki(k);
    // A help window is a top-level window of its own: the start menu over
    // the main window does not block it, and it closes with the program.
    auto okno = std::make_unique<TFormPomoc>(
        k, ZnajdzKsiazke(opis, FolderyKsiazek(Ustawienia_.FolderProgramu)),
        Ustawienia_.FolderKopiiPomocy);
    okno->setAttribute(Qt::WA_QuitOnClose, false);
    // A link to another book opens its page in the same window.
    okno->Przegladarka->InnaKsiazka = [this](const QUrl& adres) {
      for (const TKsiazka inna : {TKsiazka::Pomoc, TKsiazka::Samouczek, TKsiazka::Literatura})
        if (adres.host() == QStringLiteral("pl.kosmotyp.") + OpisKsiazki(inna).Nazwa && Pomoc(inna))
          return Pomoc(inna)->DaneKsiazki(adres);
      return QByteArray();
    };
    connect(okno.get(), &TFormPomoc::OtworzInnaKsiazke, this,
            [this](TKsiazka ksiazka, const QString& strona) {
              (void)OtworzPomocObokOkna(ksiazka, strona);
            });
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
  connect(o.MenuEksport, &QAction::triggered, this, [this] {
    kartoteka::EksportujKartoteke(OknoGlowne_.get(), podstawa::DialogiStandardowe(), *Magazyn_);
  });
  connect(o.MenuImport, &QAction::triggered, this, [this] {
    kartoteka::ImportujKartoteke(OknoGlowne_.get(), podstawa::DialogiStandardowe(), *Magazyn_);
  });
  connect(o.MenuKopia, &QAction::triggered, this, [this] {
    kartoteka::ZapiszKopieZapasowa(OknoGlowne_.get(), Ustawienia_.Dialogi, Magazyn_->Katalog,
                                   Silnik_->UstawieniaDruku.PlikIni);
  });
  connect(o.MenuPrzywroc, &QAction::triggered, this, &TProgram::PrzywrocZKopii);
  connect(o.MenuUrodzeniowy, &QAction::triggered, this, [this] { OtworzOknoRobocze(OsobyUrodz_); });
  connect(o.MenuPorownawczy, &QAction::triggered, this,
          [this] { OtworzOknoRobocze(OsobyPorown_); });
  connect(o.MenuObliczenia, &QAction::triggered, this, [this] { OtworzUstawieniaObliczen(); });
  connect(o.MenuTranzytowy, &QAction::triggered, this,
          [this] { OtworzOknoRobocze(OknaTranzytow_->OsobyWykresu()); });
  connect(o.MenuKalendarzTranzytow, &QAction::triggered, this,
          [this] { OtworzOknoRobocze(OknaTranzytow_->OsobyKalendarza()); });
  connect(o.MenuSolariusz, &QAction::triggered, this,
          [this] { OtworzOknoRobocze(OsobyPrognoz_[0]); });
  connect(o.MenuLunariusz, &QAction::triggered, this,
          [this] { OtworzOknoRobocze(OsobyPrognoz_[1]); });
  connect(o.MenuProgresje, &QAction::triggered, this,
          [this] { OtworzOknoRobocze(OsobyPrognoz_[2]); });
  connect(o.MenuEfemeryda, &QAction::triggered, this, [this] {
    const QDate dzis = QDate::currentDate();
    NoweOknoEfemerydy()->Pokaz({dzis.year(), dzis.month()});
  });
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
  connect(Menu_->ButtonTranzytowy, &QPushButton::clicked, this,
          [this] { OknaTranzytow_->WybierzDlaWykresu(); });
  connect(Menu_->ButtonKalendarzTranzytow, &QPushButton::clicked, this,
          [this] { OknaTranzytow_->WybierzDlaKalendarza(); });
  connect(Menu_, &TFormMenu::Zamkniete, this, [this](bool przezUzytkownika) {
    if (przezUzytkownika)
      StanMenu_.MenuZamknietePrzezUzytkownika();
    else
      StanMenu_.MenuZamknietePrzezOknoWykresu();
  });

  qApp->installEventFilter(this);
  // Enter on a focused button presses it, in every window (gone with the program).
  qApp->installEventFilter(new podstawa::TEnterNaPrzycisku(this));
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
        if (QGuiApplication::applicationState() != Qt::ApplicationActive) {
          StanMenu_.AplikacjaNieaktywna();
          OstatnieAktywne_ = nullptr;
        }
      });
  });
}

void TProgram::PrzywrocZKopii() {
  const QString ini = Silnik_->UstawieniaDruku.PlikIni;
  if (!kartoteka::PrzywrocKopieZapasowa(OknoGlowne_.get(), Ustawienia_.Dialogi, *Magazyn_, ini))
    return;
  // The lists have read the card index again; the print kind and the
  // calculation settings may be the copy's.
  Silnik_->UstawieniaDruku = wydruki::WczytajUstawieniaDruku(ini);
  PrzeliczOtwarteWykresy();
  OtworzOknoRobocze(Osoby_);
}

bool TProgram::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  // F1 in any window: the help page about that window. The main menu's
  // "Pomoc" item shows F1 beside it, but its shortcut would open the book's
  // first page: F1 is claimed here before shortcuts are looked up.
  if ((zdarzenie->type() == QEvent::KeyPress || zdarzenie->type() == QEvent::ShortcutOverride) &&
      obiekt->isWidgetType() && static_cast<QKeyEvent*>(zdarzenie)->key() == Qt::Key_F1 &&
      static_cast<QKeyEvent*>(zdarzenie)->modifiers() == Qt::NoModifier) {
    zdarzenie->accept();
    if (zdarzenie->type() == QEvent::KeyPress)
      PomocDoOkna(static_cast<QWidget*>(obiekt));
    return true;
  }
  // The main window clicked from a help window: no start menu over it.
  if (zdarzenie->type() == QEvent::WindowActivate && obiekt->isWidgetType() &&
      static_cast<QWidget*>(obiekt)->isWindow()) {
    auto* okno = static_cast<QWidget*>(obiekt);
    if (okno == OknoGlowne_.get() && OstatnieAktywne_ && OstatnieAktywne_ != okno)
      for (const auto& p : Pomoc_)
        if (p.get() == OstatnieAktywne_.data())
          StanMenu_.PowrotZOknaPomocy();
    OstatnieAktywne_ = okno;
  }
  // The modal window the help windows were lent to closes: each becomes a
  // window of its own again, still open if the user left it open.
  if (zdarzenie->type() == QEvent::Hide && PomocUOkna_ && obiekt == PomocUOkna_.data()) {
    PomocUOkna_ = nullptr;
    for (const auto& pomoc : Pomoc_) {
      if (!pomoc || pomoc->parentWidget() != obiekt)
        continue;
      const bool otwarta = !pomoc->testAttribute(Qt::WA_WState_Hidden);
      const QRect miejsce = pomoc->geometry();
      pomoc->setParent(nullptr, pomoc->windowFlags());
      if (otwarta) {
        pomoc->setGeometry(miejsce);
        pomoc->show();
      }
    }
  }
  // A modal window, a chart or the legend closed: when none is left the
  // user is back at the main window. Where no window manager hands the focus
  // back, the program does, and the activation brings the start menu as it
  // would on a desktop.
  if (zdarzenie->type() == QEvent::Hide && obiekt->isWidgetType()) {
    auto* okno = static_cast<QWidget*>(obiekt);
    if (okno->isWindow() &&
        (okno->windowModality() != Qt::NonModal || okno == Legenda_ || Samodzielne_->Zawiera(okno)))
      QTimer::singleShot(0, this, [this] {
        if (OknoGlowne_ && OknoGlowne_->isVisible() && !QApplication::activeModalWidget() &&
            !QApplication::activePopupWidget() && !OtwarteOknaRobocze())
          OknoGlowne_->activateWindow();
      });
  }
  // Closing the main window closes the charts first; one that keeps
  // something unsaved may refuse, and the program stays.
  if (zdarzenie->type() == QEvent::Close && obiekt == OknoGlowne_.get() &&
      !Samodzielne_->ZamknijWszystkie()) {
    zdarzenie->ignore();
    return true;
  }
  return QObject::eventFilter(obiekt, zdarzenie);
}

void TProgram::PoAktywacjiOknaGlownego() {
  MenuZaplanowane_ = false;
  if (!OknoGlowne_->isActiveWindow() || QApplication::activeModalWidget() || Menu_->isVisible())
    return;
  // The user came to the main menu from a chart or the legend left open:
  // the start menu would only stand in the way.
  if (OtwarteOknaRobocze())
    return;
  if (StanMenu_.PrzyAktywacjiOknaGlownego()) {
    // Not modal: its text sends the user to the main menu, which must work
    // while it is shown; it stays above the main window as its child.
    Menu_->setWindowModality(Qt::NonModal);
    Menu_->show();
    Menu_->raise();
    Menu_->activateWindow();
  }
}

void TProgram::OtworzOknoRobocze(QWidget* okno) {
  // From the main menu while the start menu is up: the work window takes its
  // place, and the start menu comes back when it closes.
  Menu_->ZamknijDlaOknaWykresu();
  StanMenu_.OknoRoboczeOtwarte();
  // The legend stands beside the charts it explains.
  if (okno == Legenda_) {
    Legenda_->setWindowModality(Qt::NonModal);
    Legenda_->show();
    Legenda_->raise();
    Legenda_->activateWindow();
  } else if (auto* dialog = qobject_cast<QDialog*>(okno)) {
    dialog->exec();
  }
}

bool TProgram::OtwarteOknaRobocze() const {
  return !Samodzielne_->Okna().empty() || Legenda_->isVisible();
}

void TProgram::DodajOkno(QWidget& okno) {
  Samodzielne_->Dodaj(&okno);
  if (auto* wykres = qobject_cast<okna::TOknoWykresu*>(&okno))
    wykres->OferujUstawienia([this](QWidget* nad) { OtworzUstawieniaObliczen(nad); });
}

template <class T> T* TProgram::NoweOknoWykresu(T* okno) {
  okno->Liczenie = kartoteka::LiczenieZMagazynu(*Magazyn_);
  DodajOkno(*okno);
  return okno;
}

efemeryda::TFormEfemeryda* TProgram::NoweOknoEfemerydy() {
  efemeryda::TUslugiEfemerydy uslugi;
  uslugi.Dialogi = podstawa::DialogiStandardowe();
  uslugi.Silnik = Silnik_.get();
  uslugi.Ustawienia = [this]() -> kosmotyp::TWynik<efemeryda::TUstawieniaEfemerydy> {
    const auto odczyt = kartoteka::CzytajUstawienia(*Magazyn_);
    if (!odczyt)
      return odczyt.Blad();
    efemeryda::TUstawieniaEfemerydy u;
    u.CzasDynamiczny = odczyt->Ustawienia.CzasDynamiczny;
    u.WezelPrawdziwy = odczyt->Ustawienia.WezelPrawdziwy;
    return u;
  };
  auto* okno = new efemeryda::TFormEfemeryda(uslugi, OknoGlowne_.get());
  DodajOkno(*okno);
  return okno;
}

okna::TFormWykresUrodz* TProgram::NoweOknoUrodz() {
  return NoweOknoWykresu(new okna::TFormWykresUrodz(Uslugi_->Opisy, Uslugi_->Druk,
                                                    okna::DialogiStandardowe(), OknoGlowne_.get()));
}

okna::TFormWykresPorown* TProgram::NoweOknoPorown() {
  return NoweOknoWykresu(new okna::TFormWykresPorown(
      Uslugi_->Opisy, Uslugi_->Druk, okna::DialogiStandardowe(), OknoGlowne_.get()));
}

powroty::TFormPowrot* TProgram::NoweOknoPowrotu(bool lunariusz) {
  return NoweOknoWykresu(new powroty::TFormPowrot(
      lunariusz ? powroty::TRodzajPowrotu::Lunariusz : powroty::TRodzajPowrotu::Solariusz,
      *Magazyn_, Uslugi_->Opisy, Uslugi_->Druk, okna::DialogiStandardowe(), Uslugi_->DialogiStref,
      OknoGlowne_.get()));
}

progresje::TFormProgresje* TProgram::NoweOknoProgresji() {
  return NoweOknoWykresu(new progresje::TFormProgresje(
      *Magazyn_, Uslugi_->Opisy, Uslugi_->Druk, okna::DialogiStandardowe(), OknoGlowne_.get()));
}

std::vector<okna::TOknoWykresu*> TProgram::OknaWykresow() const {
  return Samodzielne_->Okna<okna::TOknoWykresu>();
}

okna::TFormWykresUrodz* TProgram::WykresUrodz() const {
  const auto w = Samodzielne_->Okna<okna::TFormWykresUrodz>();
  return w.empty() ? nullptr : w.back();
}

okna::TFormWykresPorown* TProgram::WykresPorown() const {
  const auto w = Samodzielne_->Okna<okna::TFormWykresPorown>();
  return w.empty() ? nullptr : w.back();
}

void TProgram::OtworzUstawieniaObliczen(QWidget* nad) {
  if (!nad) {
    Menu_->ZamknijDlaOknaWykresu();
    StanMenu_.OknoRoboczeOtwarte();
  }
  // Over a chart window the dialog is its child for the while, so the window
  // manager keeps the chart under it rather than raising the main window.
  QWidget* wlasciciel = UstawieniaObliczen_->parentWidget();
  if (nad && nad != wlasciciel)
    UstawieniaObliczen_->setParent(nad, UstawieniaObliczen_->windowFlags());
  const bool zmienione = UstawieniaObliczen_->Pokaz();
  if (UstawieniaObliczen_->parentWidget() != wlasciciel)
    UstawieniaObliczen_->setParent(wlasciciel, UstawieniaObliczen_->windowFlags());
  if (zmienione)
    PrzeliczOtwarteWykresy();
}

void TProgram::PrzeliczOtwarteWykresy() {
  for (QWidget* okno : Samodzielne_->Okna()) {
    kosmotyp::TStatus s;
    if (auto* wykres = qobject_cast<okna::TOknoWykresu*>(okno))
      s = wykres->PrzeliczZUstawieniami();
    else if (auto* kalendarz = qobject_cast<tranzyty::TFormKalendarzTranzytow*>(okno))
      s = kalendarz->PrzeliczZUstawieniami();
    else if (auto* miesiac = qobject_cast<efemeryda::TFormEfemeryda*>(okno))
      s = miesiac->PrzeliczZUstawieniami();
    if (!s) {
      podstawa::PokazBlad(okno, s.Blad());
      okno->close();
    }
  }
}

void TProgram::PokazWykresUrodz(const wykres::TDaneKosmotypuUrodz& dane,
                                const std::vector<std::int32_t>& idOsob) {
  StanMenu_.OknoRoboczeOtwarte();
  Menu_->ZamknijDlaOknaWykresu();
  okna::TFormWykresUrodz* okno = NoweOknoUrodz();
  okno->SledzKartoteke(*Magazyn_, OsobyKartoteki({dane}, idOsob));
  okno->PokazWykres(dane);
}

void TProgram::PokazPrognoze(int okno, const wykres::TDaneKosmotypuUrodz& osoba,
                             const std::vector<std::int32_t>& idOsob) {
  StanMenu_.OknoRoboczeOtwarte();
  Menu_->ZamknijDlaOknaWykresu();
  // Today as MJD UT: 1970-01-01 is MJD 40587.
  const double dzis = QDateTime::currentMSecsSinceEpoch() / 86'400'000.0 + 40587.0;
  if (okno == 2) {
    progresje::TFormProgresje* p = NoweOknoProgresji();
    p->SledzKartoteke(*Magazyn_, OsobyKartoteki({osoba}, idOsob));
    p->Pokaz(progresje::ZadanieNaDzien(osoba, dzis));
  } else {
    powroty::TFormPowrot* p = NoweOknoPowrotu(okno == 1);
    p->SledzKartoteke(*Magazyn_, OsobyKartoteki({osoba}, idOsob));
    p->Pokaz(powroty::ZadanieNaDzien(okno == 1 ? powroty::TRodzajPowrotu::Lunariusz
                                               : powroty::TRodzajPowrotu::Solariusz,
                                     osoba, dzis));
  }
}

void TProgram::PokazWykresPorown(const wykres::TDaneKosmotypuUrodz& a,
                                 const wykres::TDaneKosmotypuUrodz& b,
                                 const std::vector<std::int32_t>& idOsob) {
  StanMenu_.OknoRoboczeOtwarte();
  Menu_->ZamknijDlaOknaWykresu();
  okna::TFormWykresPorown* okno = NoweOknoPorown();
  okno->SledzKartoteke(*Magazyn_, OsobyKartoteki({a, b}, idOsob));
  okno->PokazWykres(a, b);
}

kosmotyp::TStatus TProgram::OtworzPomoc(TKsiazka ksiazka, const QString& strona) {
  StanMenu_.OknoRoboczeOtwarte();
  return Pomoc(ksiazka)->Otworz(strona);
}

void TProgram::PomocDoOkna(QWidget* okno) {
  QWidget* w = okno ? okno->window() : nullptr;
  // F1 in a help window itself changes nothing.
  for (const auto& p : Pomoc_)
    if (p.get() == w)
      return;
  (void)OtworzPomocObokOkna(TKsiazka::Pomoc, StronaPomocyOkna(w ? w->objectName() : QString()));
}

kosmotyp::TStatus TProgram::OtworzPomocObokOkna(TKsiazka ksiazka, const QString& strona) {
  TFormPomoc* pomoc = Pomoc(ksiazka);
  if (!pomoc)
    return {};
  // A modal window blocks every window but its own children: the help
  // window is lent to it while it is open, so it can be read and scrolled.
  QWidget* modalne = QApplication::activeModalWidget();
  if (modalne && modalne != pomoc->parentWidget()) {
    const bool otwarta = pomoc->isVisible();
    const QRect miejsce = pomoc->geometry();
    pomoc->setParent(modalne, pomoc->windowFlags());
    if (otwarta)
      pomoc->setGeometry(miejsce);
    PomocUOkna_ = modalne;
  }
  return OtworzPomoc(ksiazka, strona);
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
