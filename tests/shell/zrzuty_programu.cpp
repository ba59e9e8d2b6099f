// Not a test: builds the whole program on a fresh data folder with a few
// persons, opens every window one after another as the user would see it,
// saves each as a PNG and lists the texts that do not fit their controls and,
// on a real screen, the windows whose frame leaves the work area.
// Usage: zrzuty_programu FOLDER_ZRZUTOW [NAJWIEKSZA_SZEROKOSC]
// (under Xvfb, or offscreen). With a width, wider pictures are scaled down to
// it, as the help book shows them beside its contents.
#include "czas.h"
#include "czcionki.h"
#include "form_miejsca.h"
#include "form_miejsce.h"
#include "form_osoba.h"
#include "form_osoby.h"
#include "form_panstwo.h"
#include "legenda.h"
#include "magazyn.h"
#include "menu.h"
#include "miejsca.h"
#include "o_programie.h"
#include "okna_tranzytow.h"
#include "okno_czytania.h"
#include "okno_glowne.h"
#include "okno_kalendarza.h"
#include "okno_pomocy.h"
#include "okno_powrotu.h"
#include "okno_progresji.h"
#include "okno_ustaw_druk.h"
#include "okno_ustawien_obliczen.h"
#include "okno_wykresu_porown.h"
#include "okno_wykresu_tranzytowego.h"
#include "okno_wykresu_urodz.h"
#include "osoby.h"
#include "panstwa.h"
#include "podwojna_godzina.h"
#include "program.h"
#include "przes_gmt.h"
#include "strefy_czas.h"
#include "teksty_w_kontrolkach.h"
#include "urodzenia.h"
#include "wybor_strefy.h"
#include "wybor_wykresu.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

QDir Zrzuty;
int NajwiekszaSzerokosc = 0;
int Bledy = 0;
int Komunikaty = 0;

// A message box nobody here answers (the help books not built, a store that
// would not open) would wait for a click for ever: it is written out, counted
// and closed, and the run ends with an error.
void ZamykajKomunikaty(QApplication& app) {
  auto* zegar = new QTimer(&app);
  QObject::connect(zegar, &QTimer::timeout, &app, [] {
    if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ++Komunikaty;
      std::fprintf(stderr, "komunikat: %s\n", m->text().toUtf8().constData());
      m->done(QMessageBox::Cancel);
    }
  });
  zegar->start(500);
}

void Zapisz(const QPixmap& obraz, const char* nazwa) {
  const bool zaszeroki = NajwiekszaSzerokosc > 0 && obraz.width() > NajwiekszaSzerokosc;
  (zaszeroki ? obraz.scaledToWidth(NajwiekszaSzerokosc, Qt::SmoothTransformation) : obraz)
      .save(Zrzuty.filePath(QString::fromLatin1(nazwa) + ".png"));
}

// How far the window's controls reach: the union of the visible controls that
// hold no others (containers may stretch over the whole window).
QRect ZasiegKontrolek(QWidget& okno) {
  QRect zasieg(0, 0, 1, 1);
  for (QWidget* w : okno.findChildren<QWidget*>()) {
    if (!w->isVisible() || w->window() != &okno)
      continue;
    bool lisc = true;
    for (QObject* d : w->children())
      if (auto* dw = qobject_cast<QWidget*>(d); dw && dw->isVisible())
        lisc = false;
    if (lisc)
      zasieg |= QRect(w->mapTo(&okno, QPoint(0, 0)), w->size());
  }
  return QRect(QPoint(0, 0), zasieg.bottomRight() + QPoint(8, 8)) & okno.rect();
}

// The whole screen, as the user sees it.
void ZrzutEkranu(const char* nazwa) {
  const QPixmap ekran = QGuiApplication::primaryScreen()->grabWindow(0);
  Zapisz(ekran, nazwa);
}

// `zawartosc`: only as far as the controls reach (a maximised chart window
// keeps its drawings at their design places and leaves the rest empty).
void Zrzut(QWidget& okno, const char* nazwa, bool ukryj = true, bool zawartosc = false) {
  okno.show();
  okno.raise();
  QTest::qWait(150);
  Zapisz(zawartosc ? okno.grab(ZasiegKontrolek(okno)) : okno.grab(), nazwa);
  const auto bledy = testy_okien::TekstyNieMieszczaceSie(okno);
  // On a real screen the window with its frame, title bar included, stays
  // within the work area; the whole screen is kept to look at.
  const bool ekran = QGuiApplication::platformName() != QLatin1String("offscreen");
  // Framed, the window may be placed again with its real frame.
  // (While the window manager reparents it, Qt may report an empty frame.)
  const auto oprawione = [&] {
    const QRect f = okno.frameGeometry();
    return f != okno.geometry() && f.contains(okno.geometry());
  };
  if (ekran && QTest::qWaitFor(oprawione, 1000))
    QTest::qWait(100);
  const QRect obszar = okno.screen()->availableGeometry(), ramka = okno.frameGeometry();
  const bool naEkranie = !ekran || obszar.contains(ramka);
  if (ekran)
    ZrzutEkranu(("ekran_" + std::string(nazwa)).c_str());
  std::printf("%-22s %4dx%-4d %s\n", nazwa, okno.width(), okno.height(),
              bledy.empty() && naEkranie ? "ok" : "NIE MIESZCZĄ SIĘ:");
  if (!naEkranie)
    std::printf("okno %d,%d z ramką %d,%d %dx%d poza obszarem roboczym %d,%d %dx%d\n", okno.x(),
                okno.geometry().y(), ramka.x(), ramka.y(), ramka.width(), ramka.height(),
                obszar.x(), obszar.y(), obszar.width(), obszar.height());
  if (!bledy.empty() || !naEkranie) {
    ++Bledy;
    std::printf("%s\n", testy_okien::Opis(bledy).c_str());
  }
  if (ukryj)
    okno.hide();
}

std::int32_t Miejsce(kartoteka::TMagazyn& mag, const char* nazwa) {
  const auto m = kartoteka::ZnajdzMiejscePolskie(mag, QString::fromUtf8(nazwa));
  return m && *m ? (*m)->IdMiejsca : 0;
}

void Osoby(const QString& katalog) {
  auto mag = kartoteka::OtworzMagazyn(katalog);
  if (!mag) {
    std::fprintf(stderr, "%s\n", mag.Blad().Komunikat.c_str());
    std::exit(1);
  }
  kartoteka::TMagazyn& m = **mag;
  const auto dodaj = [&](const char* nazwisko, const char* imie, std::int32_t miejsce,
                         obliczenia::TDataKalendarzowa data,
                         std::optional<obliczenia::TCzasZegarowy> czas, std::optional<int> p) {
    kartoteka::TOsoba o;
    o.Nazwisko = QString::fromUtf8(nazwisko);
    o.Imie = QString::fromUtf8(imie);
    o.IdMiejsca = miejsce;
    o.Data = data;
    o.Czas = czas;
    o.PrzesGMT = p;
    (void)kartoteka::ZapiszOsobe(m, o);
  };
  dodaj("Kowalski", "Jan", Miejsce(m, "Kraków"), {1980, 5, 17},
        obliczenia::TCzasZegarowy{14, 25, 0, 0}, 120);
  dodaj("Nowak", "Anna", Miejsce(m, "Warszawa"), {1978, 2, 11},
        obliczenia::TCzasZegarowy{6, 40, 0, 0}, 60);
  dodaj("Grzegorzewska-Żółtowska", "Małgorzata Łucja", Miejsce(m, "Szczebrzeszyn"), {1957, 11, 23},
        obliczenia::TCzasZegarowy{23, 45, 0, 0}, 60);
  dodaj("Łukasiewicz", "Ścibor", Miejsce(m, "Łódź"), {1900, 1, 1}, std::nullopt, std::nullopt);
}

} // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  QApplication app(argc, argv);
  if (argc < 2 || !grafika::ZarejestrujCzcionki()) {
    std::fprintf(stderr, "zrzuty_programu FOLDER\n");
    return 2;
  }
  ZamykajKomunikaty(app);
  Zrzuty = QDir(QString::fromLocal8Bit(argv[1]));
  if (argc > 2)
    NajwiekszaSzerokosc = std::atoi(argv[2]);
  Zrzuty.mkpath(QStringLiteral("."));
  QTemporaryDir tmp;
  const QString dane = tmp.filePath(QStringLiteral("dane"));
  Osoby(dane);

  powloka::TProgram program(
      {dane, QCoreApplication::applicationDirPath(), tmp.filePath(QStringLiteral("pomoc"))});
  if (!program.Otworz()) {
    std::fprintf(stderr, "program się nie otworzył\n");
    return 1;
  }
  // The main window comes last: shown, it brings up the start menu whenever
  // it is activated.
  QWidget& glowne = *program.OknoGlowne();
  Zrzut(*program.Menu(), "menu");
  Zrzut(*program.OProgramie(), "o_programie");
  Zrzut(*program.Legenda(), "legenda");

  namespace ok = kartoteka;
  Zrzut(*program.Osoby(), "osoby");
  Zrzut(*program.OsobyUrodz(), "osoby_urodz");
  Zrzut(*program.OsobyPorown(), "osoby_porown");
  auto* osoba = glowne.findChild<ok::TFormOsoba*>();
  osoba->RozpocznijDodawanie();
  Zrzut(*osoba, "osoba_dodawanie");
  osoba->reject();
  if (osoba->RozpocznijZmiane(1)) {
    Zrzut(*osoba, "osoba_zmiana");
    osoba->reject();
  }
  Zrzut(*program.Miejsca(), "miejsca");
  program.MiejscaZagr()->show();
  Zrzut(*program.MiejscaZagr(), "miejsca_zagr");
  program.MiejscaZagr()->CheckBoxGrupuj->click();
  Zrzut(*program.MiejscaZagr(), "miejsca_zagr_grupami");
  auto* miejsce = glowne.findChild<ok::TFormMiejsce*>();
  miejsce->RozpocznijDodawanie();
  Zrzut(*miejsce, "miejsce_dodawanie");
  miejsce->reject();
  if (miejsce->RozpocznijZmiane(Miejsce(*program.Magazyn(), "Kraków"))) {
    Zrzut(*miejsce, "miejsce_zmiana");
    miejsce->reject();
  }
  auto* zagr = glowne.findChild<ok::TFormMiejsceZagr*>();
  zagr->RozpocznijDodawanie();
  Zrzut(*zagr, "miejsce_zagr_dodawanie");
  zagr->reject();
  // A place every reader knows rather than the first in the list.
  const auto zagraniczne = kartoteka::ListaMiejsc(*program.Magazyn(), 2);
  std::int32_t idZagr = 0;
  if (zagraniczne)
    for (const auto& m : *zagraniczne)
      if (idZagr == 0 || m.Nazwa == QStringLiteral("Berlin"))
        idZagr = m.IdMiejsca;
  if (idZagr != 0 && zagr->RozpocznijZmiane(idZagr)) {
    Zrzut(*zagr, "miejsce_zagr_zmiana");
    zagr->reject();
  }
  auto* panstwo = glowne.findChild<ok::TFormPanstwo*>();
  panstwo->Rozpocznij();
  Zrzut(*panstwo, "panstwo");
  panstwo->reject();

  Zrzut(*program.UstawDruk(), "ustaw_druk");
  program.UstawieniaObliczen()->Wczytaj();
  Zrzut(*program.UstawieniaObliczen(), "ustawienia_obliczen");
  Zrzut(*glowne.findChild<wydruki::TForm1*>(), "wybierz_wykres_urodz");
  Zrzut(*glowne.findChild<wydruki::TForm2*>(), "wybierz_wykres_porown");
  // As the person editor asks it: modal, with the areas of a wartime birth.
  auto* wyborStrefy = glowne.findChild<strefy::TFormWyborStrefy*>();
  QTimer::singleShot(300, wyborStrefy, [wyborStrefy] {
    Zrzut(*wyborStrefy, "wybor_strefy", false);
    // On a real screen once more with the list unfolded, as the user sees it.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
      wyborStrefy->ComboBoxStrefy->showPopup();
      QTest::qWait(300);
      const QRect obszar = wyborStrefy->frameGeometry().united(
          wyborStrefy->ComboBoxStrefy->view()->window()->frameGeometry());
      QGuiApplication::primaryScreen()
          ->grabWindow(0, obszar.x(), obszar.y(), obszar.width(), obszar.height())
          .save(Zrzuty.filePath(QStringLiteral("wybor_strefy_lista.png")));
      wyborStrefy->ComboBoxStrefy->hidePopup();
    }
    wyborStrefy->reject();
  });
  wyborStrefy->WybierzObszar(
      strefy::StrefyDoWyboru(obliczenia::ZakodujDateCzas({1941, 6, 1}, {12, 0, 0, 0})));
  Zrzut(*glowne.findChild<strefy::TFormPrzesGMT*>(), "przes_gmt");
  // An hour of the night the clocks went back: summer (+2) or winter time (+1).
  auto* podwojna = glowne.findChild<strefy::TFormPodwojnaGodzina*>();
  QTimer::singleShot(300, podwojna, [podwojna] {
    Zrzut(*podwojna, "podwojna_godzina", false);
    podwojna->reject();
  });
  podwojna->WybierzPrzesuniecie({120, 60, 60, true});

  const auto jan =
      przyklady::Osoba("Jan Kowalski", "Kraków", 1980, 5, 17, 14, 25, 120, -1197, 3004);
  const auto anna = przyklady::Osoba("Anna Nowak", "Warszawa", 1978, 2, 11, 6, 40, 60, -1261, 3134);
  if (auto* urodz = program.NoweOknoUrodz(); urodz->Przygotuj(jan)) {
    Zrzut(*urodz, "wykres_urodz", false, true);
    urodz->CzytajInterpretacje();
    if (okna::TFormCzytaj* czytanie = urodz->Czytanie())
      Zrzut(*czytanie, "czytanie");
    urodz->hide();
  }
  if (auto* porown = program.NoweOknoPorown(); porown->Przygotuj(jan, anna))
    Zrzut(*porown, "wykres_porown", true, true);
  // The transits of the same person: the sky of a fixed moment, then the
  // calendar of the twelve months from today as the window first searches them.
  namespace tr = tranzyty;
  const tr::TStrefaMiejsca strefa{tr::TStrefaMiejsca::RegulyPolskie, {}, 120};
  tr::TOknaTranzytow& tranzyty = *program.OknaTranzytow();
  if (auto* wykres = tranzyty.NowyWykres();
      wykres->Przygotuj(tr::TranzytyNadMiejscemUrodzenia(jan, strefa, wykres::UstawieniaDomyslne()),
                        obliczenia::ObliczMJD(21, 4, 2027, 10.0)))
    Zrzut(*wykres, "wykres_tranzytowy", true, true);
  tr::TFormKalendarzTranzytow& kalendarz = *tranzyty.NowyKalendarz();
  QSignalSpy znalezione(kalendarz.Wyszukiwanie, &tr::TSzukanieWTle::Gotowe);
  kalendarz.Przygotuj({jan, strefa, wykres::UstawieniaDomyslne()});
  if (kalendarz.Wyszukiwanie->Trwa())
    znalezione.wait(60000);
  Zrzut(kalendarz, "kalendarz_tranzytow");
  // The returns and progressions of the same person: the solar return of a
  // fixed year at the birth place (a place of the gazetteer, so its offset
  // comes from the Polish rules), alone and around the natal chart, a lunar
  // return, and the progressions of a fixed day.
  auto janZKartoteki = jan;
  if (const auto krakow =
          kartoteka::ZnajdzMiejscePolskie(*program.Magazyn(), QStringLiteral("Kraków"));
      krakow && *krakow) {
    janZKartoteki.Dlug = (*krakow)->Dlugosc;
    janZKartoteki.Szer = (*krakow)->Szerokosc;
  }
  auto* solariusz = program.NoweOknoPowrotu(false);
  auto* lunariusz = program.NoweOknoPowrotu(true);
  auto* progresje = program.NoweOknoProgresji();
  powroty::TZadaniePowrotu powrot;
  powrot.Osoba = janZKartoteki;
  powrot.Rok = 2027;
  if (solariusz && solariusz->Przygotuj(powrot)) {
    Zrzut(*solariusz, "solariusz", true, true);
    powrot.Uklad = powroty::TUkladPowrotu::WokolUrodzeniowego;
    if (solariusz->Przygotuj(powrot))
      Zrzut(*solariusz, "solariusz_wokol", true, true);
  }
  powrot.Rodzaj = powroty::TRodzajPowrotu::Lunariusz;
  powrot.Uklad = powroty::TUkladPowrotu::Sam;
  powrot.Od = powroty::PoczatekMiesiaca(2027, 4, janZKartoteki.PrzesGMT);
  if (lunariusz && lunariusz->Przygotuj(powrot))
    Zrzut(*lunariusz, "lunariusz", true, true);
  progresje::TZadanieProgresji progresja;
  progresja.Osoba = janZKartoteki;
  progresja.NaDzien = progresje::PoludnieDnia({2027, 4, 21}, janZKartoteki.PrzesGMT);
  if (progresje && progresje->Przygotuj(progresja))
    Zrzut(*progresje, "progresje", true, true);
  // The help books as a reader finds them: a question typed into the search.
  const auto pomoc = [&](powloka::TKsiazka ksiazka, const char* pytanie, const char* nazwa) {
    if (!program.OtworzPomoc(ksiazka))
      return;
    powloka::TFormPomoc* okno = program.Pomoc(ksiazka);
    if (pytanie) {
      QSignalSpy wyniki(okno, &powloka::TFormPomoc::WynikiWyszukiwania);
      okno->PoleSzukaj->setText(QString::fromUtf8(pytanie));
      okno->ButtonSzukaj->click();
      if (wyniki.wait(20000) && okno->ListaWynikow->count() > 0)
        okno->ListaWynikow->itemClicked(okno->ListaWynikow->item(0));
    }
    // As large as the book's pictures want, where the screen holds it.
    okno->setGeometry(powloka::MiejsceOknaPomocy(QRect(okno->pos(), QSize(1000, 700)),
                                                 okno->screen()->availableGeometry()));
    Zrzut(*okno, nazwa);
  };
  pomoc(powloka::TKsiazka::Pomoc, "Jak dodać osobę urodzoną za granicą?", "pomoc");
  pomoc(powloka::TKsiazka::Samouczek, "trygon", "samouczek");
  pomoc(powloka::TKsiazka::Literatura, nullptr, "literatura");
  // A page with a whole-window picture: it should fit without scrolling sideways.
  pomoc(powloka::TKsiazka::Pomoc, "okno kosmotypu urodzeniowego", "pomoc_wykres");

  glowne.resize(1280, 800);
  program.Menu()->show();
  glowne.show();
  QTest::qWait(200);
  Zapisz(glowne.grab(), "okno_glowne");
  // On a real X server the whole screen too, as the user sees it: the start
  // menu over the main window, then the main window alone after "Zamknij".
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
    glowne.showMaximized();
    QTest::qWait(400);
    ZrzutEkranu("ekran_z_menu");
    program.Menu()->ButtonZamknij->click();
    QTest::qWait(400);
    ZrzutEkranu("ekran");
  }
  std::printf("okna z błędami: %d\n", Bledy);
  return Komunikaty == 0 ? 0 : 1;
}
