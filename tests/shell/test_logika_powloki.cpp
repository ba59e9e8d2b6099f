// The shell's logic below the windows: the lock of a data folder, the start
// menu's reopening rule, failure texts, the JPEG decoder and the help copies.
#include "bledy_okien.h"
#include "blokada.h"
#include "komunikat_bledu.h"
#include "ksiazki_pomocy.h"
#include "obraz_jpeg.h"
#include "platforma.h"
#include "pliki_programu.h"
#include "stan_menu_startowego.h"
#include "strony_pomocy.h"
#include "tlumaczenia_qt.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

using namespace powloka;
using namespace kartoteka;
using kosmotyp::TRodzajBledu;

namespace {

// Checks the shell's logic that needs no window: taking, refusing and taking over the lock of a
// data folder, with the pure decision OcenBlokade and the message BladBlokady tested apart from
// the file system; the start menu's reopening rule, fed as sequences of events; the mapping of
// windows to help pages, the help window's placement and links between books; failure and
// exception texts; the JPEG decoder, compared with Qt's own reader; when working copies of help
// books are refreshed; Qt's Polish translations; and the platform check made before Qt starts.
// TZmienna scopes each change to the environment to one test, so a test that redirects the lock
// folder leaves the next one as it found it. Tekst turns an error's std::string message into a
// QString for the contains checks.
QString Tekst(const kosmotyp::TBlad& b) {
  return QString::fromStdString(b.Komunikat);
}

// Sets an environment variable for one test and puts the old value back.
struct TZmienna {
  // Nazwa keeps its own copy of the name for the destructor. Byla tells an unset variable from one
  // set to empty, which qgetenv alone cannot, since it returns an empty array for both.
  QByteArray Nazwa, Stara;
  bool Byla;
  TZmienna(const char* nazwa, const QString& wartosc)
      : Nazwa(nazwa), Stara(qgetenv(nazwa)), Byla(qEnvironmentVariableIsSet(nazwa)) {
    // A null QString, as passed by QString(), unsets the variable; an empty but non-null string
    // would set it to empty instead.
    if (wartosc.isNull())
      qunsetenv(nazwa);
    else
      qputenv(nazwa, wartosc.toUtf8());
  }
  // Restores the state found at construction: the old value if the variable existed, otherwise no
  // variable at all.
  ~TZmienna() {
    if (Byla)
      qputenv(Nazwa.constData(), Stara);
    else
      qunsetenv(Nazwa.constData());
  }
};

} // namespace

TEST(Blokada, SecondLockOnTheSameFolderIsRefusedInPolishAndFreedWithTheFirst) {
  // With the lock-folder variable unset, the lock lives in the data folder itself, which the
  // existence check below relies on.
  TZmienna bez(ZmiennaFolderuBlokady, QString());
  QTemporaryDir tmp;
  const QString dane = tmp.filePath("dane");
  {
    // The data folder does not exist yet; the check on the next lines shows that locking creates
    // it together with the lock file.
    auto pierwsza = ZablokujKatalog(dane);
    ASSERT_TRUE(pierwsza);
    EXPECT_TRUE(QFile::exists(dane + "/kosmotyp.lock"));

    // A second lock in the same process, while the first is held, is refused as in use, and the
    // message names the folder.
    auto druga = ZablokujKatalog(dane);
    ASSERT_FALSE(druga);
    EXPECT_EQ(druga.Blad().Rodzaj, TRodzajBledu::WUzyciu);
    EXPECT_TRUE(Tekst(druga.Blad()).contains(QStringLiteral("już działa na folderze danych")));
    EXPECT_TRUE(Tekst(druga.Blad()).contains(dane));

    // Another data folder is independent.
    EXPECT_TRUE(ZablokujKatalog(tmp.filePath("inne")));
  }
  // pierwsza went out of scope at the closing brace, which releases the lock, so the folder can be
  // locked again.
  EXPECT_TRUE(ZablokujKatalog(dane));
}

// With the variable naming a shared folder, every data folder's lock goes there under a name of
// its own, kosmotyp-*.lock, and nothing is written into the data folder.
TEST(Blokada, PersonalFolderHoldsTheLockOfEachDataFolderUnderItsOwnName) {
  QTemporaryDir tmp;
  const QString wspolny = tmp.filePath("wspolny");
  TZmienna z(ZmiennaFolderuBlokady, wspolny);
  EXPECT_EQ(FolderBlokady(tmp.filePath("a")), wspolny);

  auto a = ZablokujKatalog(tmp.filePath("a"));
  auto b = ZablokujKatalog(tmp.filePath("b"));
  ASSERT_TRUE(a);
  ASSERT_TRUE(b);
  EXPECT_FALSE(QFile::exists(tmp.filePath("a/kosmotyp.lock")));
  // Two data folders locked, two files in the shared folder, one for each.
  EXPECT_EQ(QDir(wspolny).entryList({"kosmotyp-*.lock"}, QDir::Files).size(), 2);
  EXPECT_FALSE(ZablokujKatalog(tmp.filePath("a")));
  // The same folder written differently is the same folder.
  EXPECT_FALSE(ZablokujKatalog(tmp.filePath("b/../a/")));
}

// A lock file naming this host and a process that is not running is taken over rather than
// refused.
TEST(Blokada, LockLeftByAProgramThatNoLongerRunsIsTakenOver) {
  TZmienna bez(ZmiennaFolderuBlokady, QString());
  QTemporaryDir tmp;
  const QString dane = tmp.filePath("dane");
  QDir().mkpath(dane);
  // The lock file of a killed program: its process id, name and host.
  QFile plik(dane + "/kosmotyp.lock");
  ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
  // The lock file's layout: process id, program name and host name, each on a line of its own and
  // ending in a newline.
  plik.write("2147483000\nkosmotyp\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  plik.close();
  EXPECT_TRUE(ZablokujKatalog(dane));
}

// Whatever a crash, a kill or a user left at the lock's path: what is dead or
// no lock at all is taken over; a live holder, a holder on another computer
// and what the program must not remove are named with what to do.
TEST(Blokada, WhatLiesAtTheLockPathIsTakenOverOrNamedWithWhatToDo) {
  TZmienna bez(ZmiennaFolderuBlokady, QString());
  const QByteArray komputer = QSysInfo::machineHostName().toUtf8();
  struct TPrzypadek {
    const char* Opis;
    std::function<void(const QString& plik)> Zostaw;
    bool Przejeta;
    // Rodzaj and Slowa are read only for the refused cases; the defaults serve the cases that are
    // taken over.
    TRodzajBledu Rodzaj = TRodzajBledu::WUzyciu;
    QStringList Slowa = {}; // in the message besides the lock file's path
  };
  // Builds a Zostaw that writes the given bytes to the lock path. An ASSERT inside the inner
  // lambda returns only from that lambda.
  const auto tresc = [](const QByteArray& t) {
    return [t](const QString& plik) {
      QFile f(plik);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(t);
    };
  };
  const std::vector<TPrzypadek> przypadki = {
      {"empty (a crash between create and write)", tresc(""), true},
      {"junk", tresc("\x01\x02 nie blokada\n"), true},
      {"dead holder", tresc("2147483000\nkosmotyp\n" + komputer + "\n"), true},
      // The process id lives on in another process; nobody holds the file.
      {"reused process id",
       tresc(QByteArray::number(qint64(getppid())) + "\nkosmotyp\n" + komputer + "\n"), true},
      {"old file without a host", tresc("2147483000\nkosmotyp\n\n"), true},
      {"dangling symbolic link",
       [](const QString& plik) {
         // A link pointing to a path that does not exist, so the lock path is a link but no file.
         ASSERT_EQ(symlink("/nie/ma/takiego", QFile::encodeName(plik)), 0);
       },
       true},
      {"holder on another computer",
       tresc("4242\nkosmotyp\ninny-komputer.example\n"),
       false,
       TRodzajBledu::WUzyciu,
       {"inny-komputer.example", "4242", "usuń plik blokady"}},
      {"a folder",
       [](const QString& plik) { ASSERT_TRUE(QDir().mkpath(plik)); },
       false,
       TRodzajBledu::BladPliku,
       {"folder", "Przenieś go w inne miejsce albo usuń"}},
      {"a named pipe",
       [](const QString& plik) { ASSERT_EQ(mkfifo(QFile::encodeName(plik), 0644), 0); },
       false,
       TRodzajBledu::BladPliku,
       {"plik specjalny"}},
  };
  // Each case gets a temporary folder of its own, so what one case leaves behind cannot affect the
  // next.
  for (const auto& p : przypadki) {
    QTemporaryDir tmp;
    const QString dane = tmp.filePath("dane");
    ASSERT_TRUE(QDir().mkpath(dane));
    const QString plik = dane + "/kosmotyp.lock";
    p.Zostaw(plik);
    auto w = ZablokujKatalog(dane);
    // Once taken over, the path holds a regular file with this process's own id, name and host;
    // the link case must have been replaced, not followed.
    if (p.Przejeta) {
      ASSERT_TRUE(w) << p.Opis << ": " << w.Blad().Komunikat;
      QFile f(plik);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << p.Opis;
      EXPECT_EQ(f.readAll(),
                QByteArray::number(qint64(getpid())) + "\nkosmotyp\n" + komputer + "\n")
          << p.Opis;
      EXPECT_FALSE(QFileInfo(plik).isSymLink()) << p.Opis;
      // Held now: the next start is refused, and free again once let go.
      EXPECT_FALSE(ZablokujKatalog(dane)) << p.Opis;
      // Assigning an error to w destroys the held lock it contained, which releases it; the next
      // two checks show that the file is removed and the folder is free again.
      w = kosmotyp::Blad(TRodzajBledu::BladPliku, "");
      EXPECT_FALSE(QFileInfo::exists(plik)) << p.Opis;
      EXPECT_TRUE(ZablokujKatalog(dane)) << p.Opis;
    } else {
      // Refused cases: the right kind of error, the lock file's path and the case's words in the
      // message, and whatever lay at the path left in place.
      ASSERT_FALSE(w) << p.Opis;
      EXPECT_EQ(w.Blad().Rodzaj, p.Rodzaj) << p.Opis;
      const QString tekst = Tekst(w.Blad());
      EXPECT_TRUE(tekst.contains(plik)) << p.Opis << ": " << w.Blad().Komunikat;
      for (const QString& slowo : p.Slowa)
        EXPECT_TRUE(tekst.contains(slowo)) << p.Opis << ": " << w.Blad().Komunikat;
      EXPECT_TRUE(QFileInfo::exists(plik)) << p.Opis; // left as it was
    }
  }
}

// The decision itself, with what a file system under test cannot show as root:
// a file that cannot be opened (another user's), and one that cannot be removed.
TEST(Blokada, DecisionFromTheStateOfTheFile) {
  using R = TStanBlokady::TRodzaj;
  // The table reads the owner with an empty host name as this computer's and the one with "inny"
  // as another computer's.
  const TWlascicielBlokady tutaj{1234, QString()};
  const TWlascicielBlokady gdzieIndziej{1234, "inny"};
  struct TPrzypadek {
    const char* Opis;
    TStanBlokady Stan;
    TOcenaBlokady Ocena;
  };
  // Going by the table, any kind other than a plain file decides alone: a link is removed, a
  // folder or device is not a lock. For a file, a true third field means Dziala or
  // DzialaGdzieIndziej whatever else holds; an owner on another computer is never taken over; a
  // free local file is Przejmij when the fourth field is true and Usun when it is false.
  const TPrzypadek przypadki[] = {
      {"nothing", {}, TOcenaBlokady::Wolna},
      {"held here", {R::Plik, tutaj, true, true, true, true}, TOcenaBlokady::Dziala},
      {"held, junk being written",
       {R::Plik, std::nullopt, true, true, true, false},
       TOcenaBlokady::Dziala},
      {"held from elsewhere",
       {R::Plik, gdzieIndziej, true, true, false, false},
       TOcenaBlokady::DzialaGdzieIndziej},
      {"free, elsewhere",
       {R::Plik, gdzieIndziej, false, true, false, false},
       TOcenaBlokady::DzialaGdzieIndziej},
      {"free, dead", {R::Plik, tutaj, false, true, true, false}, TOcenaBlokady::Przejmij},
      {"free, id reused", {R::Plik, tutaj, false, true, true, true}, TOcenaBlokady::Przejmij},
      {"free, dead, read-only", {R::Plik, tutaj, false, false, true, false}, TOcenaBlokady::Usun},
      {"junk", {R::Plik, std::nullopt, false, true, true, false}, TOcenaBlokady::Przejmij},
      {"unreadable (another user's)",
       {R::Plik, std::nullopt, std::nullopt, false, true, false},
       TOcenaBlokady::Nieczytelna},
      {"unopenable, process alive",
       {R::Plik, tutaj, std::nullopt, false, true, true},
       TOcenaBlokady::Dziala},
      {"unopenable, process gone",
       {R::Plik, tutaj, std::nullopt, false, true, false},
       TOcenaBlokady::Usun},
      {"symbolic link", {.Rodzaj = R::Dowiazanie}, TOcenaBlokady::Usun},
      {"folder", {.Rodzaj = R::Folder}, TOcenaBlokady::NieJestBlokada},
      {"device", {.Rodzaj = R::Inny}, TOcenaBlokady::NieJestBlokada},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(OcenBlokade(p.Stan), p.Ocena) << p.Opis;

  // Another user's dead lock in a folder that keeps it (sticky /tmp).
  const auto b = BladBlokady(TOcenaBlokady::Usun, {R::Plik, tutaj, false, false, true, false},
                             "/dane", "/tmp/kosmotyp-abc.lock", EPERM);
  EXPECT_EQ(b.Rodzaj, TRodzajBledu::BladPliku);
  // The whole text is pinned: the lock path in Polish quotation marks, what went wrong, and what
  // the user should do.
  EXPECT_EQ(Tekst(b), "Plik blokady „/tmp/kosmotyp-abc.lock” został po programie, który już nie "
                      "działa, ale nie można go usunąć: brak uprawnień do tej operacji.\nUsuń go "
                      "jako jego właściciel albo administrator i uruchom program ponownie.");
}

// An unreadable lock is named by its path, with advice to remove the file.
TEST(Blokada, UnreadableLockIsNamedWithWhatToDo) {
  const auto b = BladBlokady(TOcenaBlokady::Nieczytelna, {.Rodzaj = TStanBlokady::TRodzaj::Plik},
                             "/dane", "/tmp/kosmotyp-abc.lock");
  EXPECT_TRUE(Tekst(b).contains("Nie można odczytać pliku blokady „/tmp/kosmotyp-abc.lock”"))
      << b.Komunikat;
  EXPECT_TRUE(Tekst(b).contains("usuń ten plik")) << b.Komunikat;
}

// The owner is read only from three complete newline-ended lines with a non-negative numeric id: a
// missing line or ending, a negative or non-numeric id, and an id of fourteen digits are all
// refused.
TEST(Blokada, HolderLineIsReadOnlyWhenWhole) {
  EXPECT_EQ(CzytajWlasciciela("1234\nkosmotyp\nhost\n")->Pid, 1234);
  EXPECT_EQ(CzytajWlasciciela("1234\nkosmotyp\nhost\n")->Komputer, "host");
  for (const char* zly : {"", "1234", "1234\nkosmotyp", "-5\nkosmotyp\nhost\n", "x\nk\nh\n",
                          "99999999999999\nkosmotyp\nhost\n"})
    EXPECT_FALSE(CzytajWlasciciela(zly)) << zly;
}

// The lock folder would lie under a regular file, so it cannot be created, and that is a file
// failure, not an in-use refusal.
TEST(Blokada, UnwritableLockFolderIsAFileFailure) {
  QTemporaryDir tmp;
  QFile zwykly(tmp.filePath("plik"));
  ASSERT_TRUE(zwykly.open(QIODevice::WriteOnly));
  zwykly.close();
  TZmienna z(ZmiennaFolderuBlokady, tmp.filePath("plik/podfolder"));
  auto w = ZablokujKatalog(tmp.filePath("dane"));
  ASSERT_FALSE(w);
  EXPECT_EQ(w.Blad().Rodzaj, TRodzajBledu::BladPliku);
}

// Each Aktywacja records whether the menu would show at that point; the other steps only change
// the state. For example, Zamknij then two activations gives false then true, since closing
// swallows only the next activation.
TEST(StanMenuStartowego, ReopensExceptRightAfterTheUserClosedIt) {
  enum Krok { Aktywacja, Zamknij, Wykres, Robocze, Nieaktywna, ZPomocy };
  struct TPrzypadek {
    const char* Opis;
    std::vector<Krok> Kroki;
    std::vector<bool> Pokazy; // one per activation
  };
  const std::vector<TPrzypadek> przypadki = {
      {"start-up", {Aktywacja}, {true}},
      {"Zamknij, then the activation it causes", {Zamknij, Aktywacja}, {false}},
      {"Zamknij, then back from another program",
       {Zamknij, Aktywacja, Nieaktywna, Aktywacja},
       {false, true}},
      {"Zamknij, then a work window from the main menu closes",
       {Zamknij, Aktywacja, Robocze, Aktywacja},
       {false, true}},
      {"a chart window closed the menu, then the chart closes", {Wykres, Aktywacja}, {true}},
      {"Zamknij swallows one activation only", {Zamknij, Aktywacja, Aktywacja}, {false, true}},
      {"Zamknij after switching away while the menu was up",
       {Nieaktywna, Zamknij, Aktywacja},
       {false}},
      {"the main window clicked from a help window", {ZPomocy, Aktywacja}, {false}},
      {"from the help, then back from another program",
       {ZPomocy, Aktywacja, Nieaktywna, Aktywacja},
       {false, true}},
  };
  // A fresh state for each case, so no case inherits what an earlier one set.
  for (const auto& p : przypadki) {
    TStanMenuStartowego stan;
    std::vector<bool> pokazy;
    for (const Krok k : p.Kroki) {
      switch (k) {
      case Aktywacja:
        pokazy.push_back(stan.PrzyAktywacjiOknaGlownego());
        break;
      case Zamknij:
        stan.MenuZamknietePrzezUzytkownika();
        break;
      case Wykres:
        stan.MenuZamknietePrzezOknoWykresu();
        break;
      case Robocze:
        stan.OknoRoboczeOtwarte();
        break;
      case Nieaktywna:
        stan.AplikacjaNieaktywna();
        break;
      case ZPomocy:
        stan.PowrotZOknaPomocy();
        break;
      }
    }
    EXPECT_EQ(pokazy, p.Pokazy) << p.Opis;
  }
}

// The expected rectangles fit an 8-pixel margin at the sides and bottom and a 32-pixel one at the
// top. At 1024 x 768, a 980-wide window is moved to x 36, so its right edge ends at 1016 = 1024 -
// 8; on the 683 x 384 area it shrinks to 667 x 344; a tiny screen still gets 320 x 240.
TEST(KsiazkiPomocy, HelpWindowStaysWithinTheWorkAreaOfASmallOrMagnifiedScreen) {
  const struct {
    const char* Opis;
    QRect Okno, Obszar, Miejsce;
  } przypadki[] = {
      {"room enough: unchanged", {100, 60, 980, 700}, {0, 0, 1366, 768}, {100, 60, 980, 700}},
      {"1024 x 768: moved in", {200, 60, 980, 700}, {0, 0, 1024, 768}, {36, 60, 980, 700}},
      {"double scale of 1366 x 768", {0, 0, 980, 700}, {0, 0, 683, 384}, {8, 32, 667, 344}},
      {"a panel above the work area", {0, 0, 980, 700}, {0, 40, 1366, 728}, {8, 72, 980, 688}},
      {"a second screen on the right", {0, 0, 980, 700}, {1366, 0, 800, 600}, {1374, 32, 784, 560}},
      {"a tiny screen keeps a usable size", {0, 0, 980, 700}, {0, 0, 200, 150}, {8, 32, 320, 240}},
  };
  // Window and area go in as rectangles in the same coordinates; a second screen at x 1366 shows
  // the area's origin is honoured.
  for (const auto& p : przypadki)
    EXPECT_EQ(MiejsceOknaPomocy(p.Okno, p.Obszar), p.Miejsce) << p.Opis;
}

// Only a qthelp address whose host is a known book other than the current one, with a page file
// under /doc/, counts; the fragment stays part of the page name.
TEST(KsiazkiPomocy, ALinkToAnotherBookNamesThatBookAndItsPage) {
  const struct {
    const char* Adres;
    TKsiazka Biezaca;
    std::optional<TStronaKsiazki> Strona;
  } przypadki[] = {
      {"qthelp://pl.kosmotyp.pomoc/doc/solariusz.html", TKsiazka::Samouczek,
       TStronaKsiazki{TKsiazka::Pomoc, QStringLiteral("solariusz.html")}},
      {"qthelp://pl.kosmotyp.samouczek/doc/aspekty.html#orby", TKsiazka::Pomoc,
       TStronaKsiazki{TKsiazka::Samouczek, QStringLiteral("aspekty.html#orby")}},
      // Within the book itself, or anywhere else: not another book's page.
      {"qthelp://pl.kosmotyp.pomoc/doc/solariusz.html", TKsiazka::Pomoc, std::nullopt},
      {"solariusz.html", TKsiazka::Samouczek, std::nullopt},
      {"qthelp://pl.kosmotyp.nieznana/doc/index.html", TKsiazka::Pomoc, std::nullopt},
      {"qthelp://pl.kosmotyp.pomoc/inny/index.html", TKsiazka::Samouczek, std::nullopt},
      {"qthelp://pl.kosmotyp.pomoc/doc/", TKsiazka::Samouczek, std::nullopt},
      {"https://pl.kosmotyp.pomoc/doc/index.html", TKsiazka::Samouczek, std::nullopt},
  };
  // An address within the current book, a relative one, an unknown book, another path, a bare
  // folder or another scheme all give nullopt.
  for (const auto& p : przypadki)
    EXPECT_EQ(StronaInnejKsiazki(QUrl(QString::fromLatin1(p.Adres)), p.Biezaca), p.Strona)
        << p.Adres;
}

// Each window's object name maps to a help page; an unknown name falls back to index.html.
TEST(StronyPomocy, F1OpensThePageAboutTheWindow) {
  const struct {
    const char* Okno;
    const char* Strona;
  } przypadki[] = {
      {"FormWykresUrodz", "wykres_urodzeniowy.html"},
      {"FormOsoba", "osoba.html"},
      {"FormMiejsceZagr", "za_granica.html"},
      {"FormUstawieniaWydruku", "drukowanie.html"},
      {"FormMenu", "pierwsze_kroki.html"},
      {"FormCzytaj", "czytanie.html"},
      {"FormPodwojnaGodzina", "strefy_czasowe.html"},
      {"FormKalendarzTranzytow", "kalendarz_tranzytow.html"},
      {"FormOsobyPrognozy1", "solariusz.html"},
      {"FormLunariusz", "solariusz.html"},
      {"FormOsobyPrognozy3", "progresje.html"},
      {"FormProgresje", "progresje.html"},
      {"FormUstawieniaObliczen", "ustawienia_obliczen.html"},
      {"FormEfemeryda", "efemeryda.html"},
      {"FormNieznane", "index.html"},
  };
  // The first loop pins particular pages; the second only checks that every window's page exists
  // in the help sources.
  for (const auto& p : przypadki)
    EXPECT_EQ(StronaPomocyOkna(QString::fromLatin1(p.Okno)), p.Strona) << p.Okno;
  // Every page named is a page of the book.
  for (const char* okno : {"FormOknoGlowne",
                           "FormMenu",
                           "FormOsoby",
                           "FormOsobyUrodz",
                           "FormOsobyPorown",
                           "FormOsoba",
                           "FormWyborStrefy",
                           "FormPrzesGMT",
                           "FormPodwojnaGodzina",
                           "FormMiejsca",
                           "FormMiejsce",
                           "FormMiejscaZagr",
                           "FormMiejsceZagr",
                           "FormPanstwo",
                           "FormWykresUrodz",
                           "FormWykresPorown",
                           "FormCzytaj",
                           "FormOsobyTranzyty",
                           "FormWykresTranzytowy",
                           "FormOsobyKalendarz",
                           "FormKalendarzTranzytow",
                           "FormOsobyPrognozy1",
                           "FormSolariusz",
                           "FormOsobyPrognozy2",
                           "FormLunariusz",
                           "FormOsobyPrognozy3",
                           "FormProgresje",
                           "FormEfemeryda",
                           "FormUstawieniaObliczen",
                           "FormUstawDruk",
                           "FormUstawieniaWydruku",
                           "FormStatusWydruku",
                           "FormPodgladWydruku",
                           "Form1",
                           "Form2",
                           "FormLegenda",
                           "FormOProgramie"}) {
    // The page name is joined to the source folder given by KOSMOTYP_ZRODLA_POMOCY and must be an
    // existing file.
    const QString strona = StronaPomocyOkna(QString::fromLatin1(okno));
    EXPECT_TRUE(QFile::exists(QStringLiteral(KOSMOTYP_ZRODLA_POMOCY "/") + strona))
        << okno << " -> " << strona.toStdString();
  }
}

// An error's own text is shown as it is; a blank one is replaced by a non-empty sentence.
TEST(KomunikatBledu, ShowsTheFailuresOwnTextOrAPlainSentence) {
  EXPECT_EQ(podstawa::TekstBleduOkna(kosmotyp::Blad(TRodzajBledu::BladBazy, "Baza jest zajęta.")),
            QStringLiteral("Baza jest zajęta."));
  EXPECT_FALSE(podstawa::TekstBleduOkna(kosmotyp::Blad(TRodzajBledu::BladBazy, "  ")).isEmpty());
  // An exception's what() text passes through; bad_alloc becomes a sentence about memory, and a
  // plain std::exception's text never shows a std:: name.
  EXPECT_EQ(TekstWyjatku(std::runtime_error("Nie można zapisać pliku „a.txt”.")),
            QStringLiteral("Nie można zapisać pliku „a.txt”."));
  EXPECT_TRUE(TekstWyjatku(std::bad_alloc()).contains(QStringLiteral("pamięci")));
  EXPECT_FALSE(TekstWyjatku(std::exception()).contains("std::"));
}

// Decodes the background picture named by KOSMOTYP_TLO_JPG, compares it with Qt's reader, and
// checks that damaged input is refused.
TEST(ObrazJpeg, DecodesTheBackgroundAndRefusesDamagedData) {
  QFile plik(QStringLiteral(KOSMOTYP_TLO_JPG));
  ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
  const QByteArray dane = plik.readAll();
  auto obraz = DekodujJpeg(dane);
  ASSERT_TRUE(obraz) << Tekst(obraz.Blad()).toStdString();
  EXPECT_EQ(obraz->size(), QSize(1920, 1200));
  // In the screen's own layout, colour for colour what Qt's reader decodes.
  EXPECT_EQ(obraz->format(), QImage::Format_RGB32);
  // Qt's reader may be unable to read JPEG; it then gives a null image and the comparison is
  // skipped.
  const QImage wzor = QImage::fromData(dane, "JPG").convertToFormat(QImage::Format_RGB32);
  if (!wzor.isNull()) {
    int najwieksza = 0, najmniejszaAlfa = 255;
    // Sampling every 37th row and every 41st column keeps the comparison short while still
    // covering the whole picture.
    for (int y = 0; y < wzor.height(); y += 37)
      for (int x = 0; x < wzor.width(); x += 41) {
        const QRgb a = obraz->pixel(x, y), b = wzor.pixel(x, y);
        najwieksza = std::max({najwieksza, std::abs(qRed(a) - qRed(b)),
                               std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        // Reading the stored word straight from the scan line shows the unused top byte as it is
        // kept, which the check below wants at 255.
        const QRgb surowy = reinterpret_cast<const QRgb*>(obraz->constScanLine(y))[x];
        najmniejszaAlfa = std::min(najmniejszaAlfa, qAlpha(surowy));
      }
    // A difference of up to 2 per colour channel is allowed between the two decoders.
    EXPECT_LE(najwieksza, 2);
    EXPECT_EQ(najmniejszaAlfa, 255); // the format's unused byte, as Qt expects it
  }
  // A night sky: the picture is dark on the whole.
  const QImage maly = obraz->scaled(8, 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Scaled down to 8 x 8 with smoothing, the top-left pixel averages its corner of the picture and
  // must be darker than grey 90.
  EXPECT_LT(qGray(maly.pixel(0, 0)), 90);

  // Empty data, plain text, and the file's first two bytes followed by 300 bytes of 0xff are each
  // refused as a file failure.
  for (const QByteArray& zle : {QByteArray(), QByteArray("to nie jest JPEG"),
                                QByteArray(dane.left(2)) + QByteArray(300, '\xff')}) {
    auto w = DekodujJpeg(zle);
    ASSERT_FALSE(w);
    EXPECT_EQ(w.Blad().Rodzaj, TRodzajBledu::BladPliku);
  }
  // A truncated file still yields a picture of the full size (the rest grey).
  auto obciety = DekodujJpeg(dane.left(dane.size() / 2));
  ASSERT_TRUE(obciety);
  EXPECT_EQ(obciety->size(), QSize(1920, 1200));
}

TEST(KsiazkiPomocy, WorkingCopyIsRefreshedOnlyWhenTheBookChanged) {
  QTemporaryDir tmp;
  const TOpisKsiazki& opis = OpisKsiazki(TKsiazka::Samouczek);
  const QString zrodlo = tmp.filePath("zrodlo"), kopia = tmp.filePath("kopia");
  QDir().mkpath(zrodlo);
  auto zapisz = [](const QString& plik, const QByteArray& tresc) {
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tresc);
  };
  // A folder without the book's files gives an empty result.
  EXPECT_TRUE(ZnajdzKsiazke(opis, {zrodlo}).isEmpty());
  zapisz(zrodlo + "/samouczek.qch", "ksiazka 1");
  zapisz(zrodlo + "/samouczek.qhc", "kolekcja 1");
  // A folder that does not exist is skipped; the first folder holding the book is returned as an
  // absolute path.
  EXPECT_EQ(ZnajdzKsiazke(opis, {tmp.filePath("brak"), zrodlo}), QDir(zrodlo).absolutePath());

  auto w = PrzygotujKopieKsiazki(opis, zrodlo, kopia);
  ASSERT_TRUE(w);
  // The result is the collection file inside the working copy.
  EXPECT_EQ(*w, kopia + "/samouczek.qhc");
  // The engine writes into its collection and keeps a search index beside it.
  zapisz(kopia + "/samouczek.qhc", "kolekcja 1 z ustawieniami");
  QDir().mkpath(kopia + "/.samouczek/fts");
  ASSERT_TRUE(PrzygotujKopieKsiazki(opis, zrodlo, kopia));
  QFile f(kopia + "/samouczek.qhc");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "kolekcja 1 z ustawieniami");
  EXPECT_TRUE(QDir(kopia + "/.samouczek").exists());

  // A new build of the book replaces the copy and drops the old index.
  zapisz(zrodlo + "/samouczek.qch", "ksiazka 2");
  ASSERT_TRUE(PrzygotujKopieKsiazki(opis, zrodlo, kopia));
  QFile g(kopia + "/samouczek.qch");
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  EXPECT_EQ(g.readAll(), "ksiazka 2");
  EXPECT_FALSE(QDir(kopia + "/.samouczek").exists());
}

TEST(TlumaczeniaQt, StandardButtonsSpeakPolishAndAMissingFileIsNamed) {
  // A folder without the file gives an error whose message names the qt6-translations-l10n
  // package.
  const auto brak = powloka::ZaladujTlumaczeniaQt(*qApp, QStringLiteral("/nie/ma/takiego"));
  ASSERT_FALSE(brak);
  EXPECT_NE(brak.Blad().Komunikat.find("qt6-translations-l10n"), std::string::npos);

  // Without a folder, the default location is used and the file loaded is qtbase_pl.qm.
  const auto plik = powloka::ZaladujTlumaczeniaQt(*qApp);
  ASSERT_TRUE(plik) << plik.Blad().Komunikat;
  EXPECT_TRUE(plik->endsWith("qtbase_pl.qm")) << plik->toStdString();
  // The same texts the file, print and message dialogs take their buttons from.
  QDialogButtonBox przyciski(QDialogButtonBox::Yes | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Open);
  // Removes the & that marks a button's shortcut letter, so the plain word can be compared.
  const auto tekst = [&](QDialogButtonBox::StandardButton p) {
    return przyciski.button(p)->text().remove('&');
  };
  EXPECT_EQ(tekst(QDialogButtonBox::Cancel), "Anuluj");
  EXPECT_EQ(tekst(QDialogButtonBox::Yes), "Tak");
  EXPECT_EQ(tekst(QDialogButtonBox::Open), "Otwórz");
}

// The lock files the program makes, in the data folder and in a shared lock
// folder, are among the files no output may replace.
TEST(Blokada, LockFilesAreProtectedFromEveryOutput) {
  // Locks made both in a data folder and in a shared lock folder are classed as lock files by
  // PlikProgramu.
  QTemporaryDir tmp;
  {
    auto a = ZablokujKatalog(tmp.filePath("a"));
    ASSERT_TRUE(a);
    EXPECT_EQ(pliki_programu::PlikProgramu(a->Plik().toStdString()),
              pliki_programu::TPlikProgramu::Blokada);
  }
  TZmienna z(ZmiennaFolderuBlokady, tmp.filePath("wspolny"));
  auto b = ZablokujKatalog(tmp.filePath("b"));
  ASSERT_TRUE(b);
  EXPECT_EQ(pliki_programu::PlikProgramu(b->Plik().toStdString()),
            pliki_programu::TPlikProgramu::Blokada);
  // Renamed it is still told by what it holds.
  const QString inna = tmp.filePath("wspolny/wydruk.pdf");
  // A copy under an output's name is still classed as a lock, so the classification goes by
  // content, not by name.
  ASSERT_TRUE(QFile::copy(b->Plik(), inna));
  EXPECT_EQ(pliki_programu::PlikProgramu(inna.toStdString()),
            pliki_programu::TPlikProgramu::Blokada);
}

// Qt would stop the process with an English line (status 134) on a platform
// it has no plugin for, or on an X display nobody serves: the program says
// it in Polish before Qt starts.
TEST(Platforma, MissingPluginOrDisplaySaidBeforeQtStarts) {
  // The offscreen plugin must be present in Qt's platforms folder, since the cases that let Qt
  // start depend on it.
  const QString wtyczki =
      QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).filePath(QStringLiteral("platforms"));
  ASSERT_TRUE(QFile::exists(QDir(wtyczki).filePath("libqoffscreen.so")));
  // Builds a choice of platform, plugin folders and display, as the check takes it.
  const auto wybor = [&](const char* platforma, const char* ekran) {
    return TWyborPlatformy{QString::fromUtf8(platforma), {wtyczki}, QString::fromUtf8(ekran)};
  };
  const struct {
    TWyborPlatformy Wybor;
    const char* Fragment; // empty: Qt may start
  } przypadki[] = {
      {wybor("offscreen", ""), ""},
      {wybor("nieistniejaca", ":0"), "nie ma platformy graficznej „nieistniejaca”; dostępne są: "},
      {wybor("nieistniejaca;offscreen", ""), ""}, // Qt takes the first that loads
      {wybor("xcb", ":999"), "nie może się połączyć z ekranem „:999”"},
      {wybor("", "unix:998.0"), "nie może się połączyć z ekranem „unix:998.0”"},
      {wybor("xcb", ""), "zmienna DISPLAY jest pusta"},
      {wybor("xcb", "zdalny.example:0"), ""}, // a remote display: Qt decides
  };
  // An empty fragment means no error is expected; otherwise the Polish message must hold the
  // fragment and point to kosmotyp-oblicz --help.
  for (const auto& p : przypadki) {
    const auto blad = BladPlatformy(p.Wybor);
    const std::string opis = (p.Wybor.Platforma + " " + p.Wybor.Ekran).toStdString();
    if (std::string_view(p.Fragment).empty()) {
      EXPECT_EQ(blad, std::nullopt) << opis << ": " << blad.value_or(QString()).toStdString();
    } else {
      ASSERT_TRUE(blad) << opis;
      EXPECT_TRUE(blad->contains(QString::fromUtf8(p.Fragment))) << blad->toStdString();
      EXPECT_TRUE(blad->contains("kosmotyp-oblicz --help")) << blad->toStdString();
    }
  }
  // -platform and -display of the command line stand before the environment.
  const auto zWiersza = WyborPlatformy("minimal", "", ":5");
  EXPECT_EQ(zWiersza.Platforma, "minimal");
  EXPECT_EQ(zWiersza.Ekran, ":5");
  EXPECT_TRUE(zWiersza.FolderyWtyczek.contains(wtyczki));
}

// The print dialog's texts Qt's Polish file lacks, and the month names of
// the date pop-up under an English LANG.
TEST(TlumaczeniaQt, DialogDrukuIKalendarzPoPolskuNiezaleznieOdLang) {
  // The default locale is kept to be put back at the end; English US stands for an English LANG.
  const QLocale dotad;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  ASSERT_TRUE(powloka::UstawJezykPolski(*qApp));
  const auto tr = [](const char* kontekst, const char* zrodlo) {
    return QCoreApplication::translate(kontekst, zrodlo);
  };
  // Texts of the print dialog that Qt's Polish file lacks come out in Polish all the same.
  EXPECT_EQ(tr("QPrintSettingsOutput", "Pages"), "Strony");
  EXPECT_EQ(tr("QPrintSettingsOutput", "Double Sided Printing"), "Druk dwustronny");
  EXPECT_EQ(tr("QPrintSettingsOutput", "Long side binding"), "Zszycie wzdłuż dłuższej krawędzi");
  EXPECT_EQ(tr("QPrintPropertiesWidget", "Advanced"), "Zaawansowane");
  // What Qt's file holds still comes from it; the rest stays as it was.
  EXPECT_EQ(tr("QPrintDialog", "Print"), "Drukowanie");
  EXPECT_EQ(tr("QPrintSettingsOutput", "Nie ma takiego tekstu"), "Nie ma takiego tekstu");
  // Setting the language also switches the default locale, so the date pop-up's month names are
  // Polish.
  EXPECT_EQ(QLocale().language(), QLocale::Polish);
  EXPECT_EQ(QLocale().standaloneMonthName(12), "grudzień");
  QLocale::setDefault(dotad);
}
