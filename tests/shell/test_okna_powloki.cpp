// The shell's windows, offscreen: the main menu as the user sees it, the start
// menu's coming and going, the help books from their menu items, the about
// window and the legend.
#include "dane_urodz.h"
#include "form_osoby.h"
#include "kopia_zapasowa.h"
#include "legenda.h"
#include "menu.h"
#include "miejsca.h"
#include "o_programie.h"
#include "okna_samodzielne.h"
#include "okna_tranzytow.h"
#include "okno_efemerydy.h"
#include "okno_glowne.h"
#include "okno_kalendarza.h"
#include "okno_pomocy.h"
#include "okno_powrotu.h"
#include "okno_progresji.h"
#include "okno_ustawien_obliczen.h"
#include "okno_wykresu_porown.h"
#include "okno_wykresu_urodz.h"
#include "opcje_wiersza.h"
#include "osoby.h"
#include "pomoc_testow.h"
#include "program.h"
#include "teksty_w_kontrolkach.h"
#include "urodzenia.h"
#include "ustawienia.h"
#include "znaki.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string_view>

using namespace powloka;
using namespace powloka::testy;

namespace {

QString BezSkrotu(QString t) {
  return t.remove('&');
}

class TOknaPowloki : public ::testing::Test {
protected:
  QTemporaryDir Tmp;
  std::unique_ptr<TProgram> Program;
  int PokazaniaMenu = 0;

  void SetUp() override {
    Program = std::make_unique<TProgram>(TUstawieniaProgramu{
        .KatalogDanych = Tmp.filePath("dane"),
        .FolderProgramu = Tmp.path(),
        .FolderKopiiPomocy = Tmp.filePath("pomoc"),
    });
    auto s = Program->Otworz();
    ASSERT_TRUE(s) << s.Blad().Komunikat;
    QObject::connect(Program->Menu(), &TFormMenu::Zamkniete, [this](bool) { ++PokazaniaMenu; });
  }
  void TearDown() override {
    if (QWidget* m = QApplication::activeModalWidget())
      m->close();
    Program.reset();
  }
};

} // namespace

TEST_F(TOknaPowloki, MainMenuHasTheItemsInOrderAndTheWindowItsCaption) {
  TFormOknoGlowne& o = *Program->OknoGlowne();
  EXPECT_EQ(o.windowTitle(), "Kosmotyp");
  const std::vector<std::pair<QString, QStringList>> oczekiwane = {
      {"Kartoteki",
       {"Osoby", "Miejscowości polskie", "Miejscowości zagraniczne", "—", "Eksport…", "Import…",
        "—", "Kopia zapasowa…", "Przywróć z kopii…"}},
      {"Kosmotyp",
       {"Urodzeniowy", "Porównawczy", "Tranzytowy", "Kalendarz tranzytów", "—", "Solariusz",
        "Lunariusz", "Progresje", "—", "Efemeryda"}},
      {"Ustawienia", {"Obliczenia", "Wydruk"}},
      {"Pomoc", {"Pomoc", "Legenda symboli astrologicznych", "—", "O programie"}},
      {"O astrologii", {"Samouczek", "Literatura"}},
  };
  const auto menu = o.menuBar()->actions();
  ASSERT_EQ(menu.size(), static_cast<qsizetype>(oczekiwane.size()));
  for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
    EXPECT_EQ(BezSkrotu(menu[i]->text()), oczekiwane[i].first);
    QStringList pozycje;
    for (QAction* a : menu[i]->menu()->actions())
      pozycje << (a->isSeparator() ? QStringLiteral("—") : BezSkrotu(a->text()));
    EXPECT_EQ(pozycje, oczekiwane[i].second) << oczekiwane[i].first.toStdString();
  }
  // The background is the decoded picture.
  EXPECT_EQ(o.ImageTlo->Obraz().size(), QSize(1920, 1200));
}

TEST_F(TOknaPowloki, StartMenuComesUpAtStartAndStaysClosedAfterZamknij) {
  GdyWidoczne<TFormMenu>([](TFormMenu* m) {
    EXPECT_EQ(m->windowTitle(), "Menu");
    EXPECT_EQ(m->size(), QSize(594, 212));
    EXPECT_TRUE(m->Label1->text().startsWith(QStringLiteral("Jeśli chcesz obliczyć kosmotyp "
                                                            "urodzeniowy")));
    EXPECT_TRUE(m->Label1->text().contains(QStringLiteral("'Kosmotyp', a następnie "
                                                          "'Porównawczy'.")));
    QTest::mouseClick(m->ButtonZamknij, Qt::LeftButton);
  });
  Program->Pokaz();
  Odczekaj(800);
  EXPECT_EQ(PokazaniaMenu, 1);
  EXPECT_FALSE(Program->Menu()->isVisible());
  EXPECT_TRUE(Program->OknoGlowne()->isVisible());
}

TEST_F(TOknaPowloki, StartMenuReturnsWhenAWorkWindowClosesBackToTheMainWindow) {
  GdyWidoczne<TFormMenu>([](TFormMenu* m) { QTest::mouseClick(m->ButtonZamknij, Qt::LeftButton); });
  Program->Pokaz();
  Odczekaj(500);
  ASSERT_EQ(PokazaniaMenu, 1);

  // Pomoc → Legenda from the main menu; closing the legend brings the menu.
  GdyWidoczne<TFormLegenda>([](TFormLegenda* l) { l->close(); });
  GdyWidoczne<TFormMenu>([](TFormMenu* m) { QTest::mouseClick(m->ButtonZamknij, Qt::LeftButton); });
  Program->OknoGlowne()->MenuLegenda->trigger();
  Odczekaj(800);
  EXPECT_EQ(PokazaniaMenu, 2);
  EXPECT_FALSE(Program->Menu()->isVisible());
}

TEST_F(TOknaPowloki, MainMenuWorksWhileTheStartMenuIsShown) {
  bool menuPrzedLegenda = false, legendaWidoczna = false;
  GdyWidoczne<TFormMenu>([&](TFormMenu* m) {
    menuPrzedLegenda = true;
    // Not modal: the main window's menu bar takes the click.
    EXPECT_EQ(m->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    GdyWidoczne<TFormLegenda>([&](TFormLegenda* l) {
      legendaWidoczna = true;
      EXPECT_FALSE(Program->Menu()->isVisible()) << "the work window takes the menu's place";
      l->close();
    });
    Program->OknoGlowne()->MenuLegenda->trigger();
  });
  GdyWidoczne<TFormMenu>([](TFormMenu* m) { QTest::mouseClick(m->ButtonZamknij, Qt::LeftButton); },
                         [&](TFormMenu*) { return legendaWidoczna; });
  Program->Pokaz();
  Odczekaj(1200);
  EXPECT_TRUE(menuPrzedLegenda);
  EXPECT_TRUE(legendaWidoczna);
  EXPECT_FALSE(Program->Menu()->isVisible());
}

TEST_F(TOknaPowloki, StartMenuOpensThePersonListOfTheTransitCalendar) {
  QStringList tytuly;
  GdyWidoczne<TFormMenu>([&](TFormMenu* m) {
    GdyWidoczne<kartoteka::TFormOsobyUrodz>([&](kartoteka::TFormOsobyUrodz* l) {
      tytuly << l->windowTitle();
      l->reject();
    });
    QTest::mouseClick(m->ButtonKalendarzTranzytow, Qt::LeftButton);
    QTest::mouseClick(m->ButtonZamknij, Qt::LeftButton);
  });
  Program->Pokaz();
  Odczekaj(800);
  EXPECT_EQ(tytuly, QStringList{QStringLiteral("Kalendarz tranzytów")});
}

// Each forecast window's person list says what it computes, in the
// instruction and in its menu item.
TEST_F(TOknaPowloki, ForecastPersonListsNameWhatTheyCompute) {
  const std::pair<const char*, const char*> listy[] = {{"FormOsobyPrognozy1", "solariusz"},
                                                       {"FormOsobyPrognozy2", "lunariusz"},
                                                       {"FormOsobyPrognozy3", "progresje"}};
  for (const auto& [nazwa, co] : listy) {
    SCOPED_TRACE(nazwa);
    kartoteka::TFormOsobyUrodz* lista = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (w->objectName() == QLatin1String(nazwa))
        lista = qobject_cast<kartoteka::TFormOsobyUrodz*>(w);
    ASSERT_NE(lista, nullptr);
    const QString instrukcja = lista->LabelInstrukcja->text();
    EXPECT_TRUE(instrukcja.contains(QStringLiteral("obliczyć %1 ").arg(co)))
        << instrukcja.toStdString();
    EXPECT_TRUE(instrukcja.contains(QStringLiteral("'Oblicz %1'").arg(co)));
    EXPECT_FALSE(instrukcja.contains(QStringLiteral("kosmotyp")));
    EXPECT_EQ(BezSkrotu(lista->ActionOblicz->text()), QStringLiteral("Oblicz %1").arg(co));
  }
}

TEST_F(TOknaPowloki, EnterRunsTheFocusedButtonAndClosesAMessageBox) {
  bool porownawcza = false;
  GdyWidoczne<TFormMenu>([&](TFormMenu* m) {
    GdyWidoczne<kartoteka::TFormOsobyPorown>([&](kartoteka::TFormOsobyPorown* l) {
      porownawcza = true;
      l->reject();
    });
    // Not the default button: the one with the focus.
    m->ButtonPorownawczy->setFocus();
    QTest::keyClick(m->ButtonPorownawczy, Qt::Key_Return);
    QTest::mouseClick(m->ButtonZamknij, Qt::LeftButton);
  });
  Program->Pokaz();
  Odczekaj(800);
  EXPECT_TRUE(porownawcza);

  // A message box over a window: Enter on its focused button closes it.
  bool zamkniete = false;
  QTimer::singleShot(0, [&] {
    QWidget* m = QApplication::activeModalWidget();
    ASSERT_NE(m, nullptr);
    QWidget* przycisk = m->focusWidget();
    ASSERT_NE(przycisk, nullptr);
    QTest::keyClick(przycisk, Qt::Key_Return);
    zamkniete = !m->isVisible();
  });
  QMessageBox::information(Program->OknoGlowne(), QStringLiteral("Kosmotyp"),
                           QStringLiteral("Próba."));
  EXPECT_TRUE(zamkniete);
}

TEST_F(TOknaPowloki, F1OpensTheHelpPageAboutTheWindowAndTheHelpStaysUsable) {
  TFormPomoc* pomoc = Program->Pomoc(TKsiazka::Pomoc);
  QWidget* rodzicPomocy = nullptr;
  bool widoczna = false;
  QString strona;
  QTimer::singleShot(0, [&] {
    QWidget* lista = QApplication::activeModalWidget();
    ASSERT_NE(lista, nullptr);
    QTest::keyClick(lista, Qt::Key_F1);
    widoczna = pomoc->isVisible();
    strona = pomoc->Strona().fileName();
    // Lent to the modal list, so the modal window does not block it.
    rodzicPomocy = pomoc->parentWidget();
    lista->close();
  });
  Program->OknoGlowne()->MenuOsoby->trigger();
  EXPECT_TRUE(widoczna);
  EXPECT_EQ(strona, "osoby.html");
  EXPECT_EQ(rodzicPomocy, static_cast<QWidget*>(Program->Osoby()));
  // Given back once the list closed, still open.
  EXPECT_EQ(pomoc->parentWidget(), nullptr);
  EXPECT_TRUE(pomoc->isVisible());
  pomoc->close();
}

TEST_F(TOknaPowloki, EphemerisItemOpensThisMonthInAWindowOfItsOwn) {
  Program->OknoGlowne()->MenuEfemeryda->trigger();
  efemeryda::TFormEfemeryda* okno = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* e = qobject_cast<efemeryda::TFormEfemeryda*>(w); e && e->isVisible())
      okno = e;
  ASSERT_NE(okno, nullptr);
  const QDate dzis = QDate::currentDate();
  EXPECT_EQ(okno->Miesiac(), (efemeryda::TMiesiac{dzis.year(), dzis.month()}));
  EXPECT_EQ(okno->windowModality(), Qt::NonModal);
  okno->close();
}

TEST_F(TOknaPowloki, F1InTheForecastAndSettingsWindowsOpensTheirPages) {
  TFormOknoGlowne& o = *Program->OknoGlowne();
  TFormPomoc* pomoc = Program->Pomoc(TKsiazka::Pomoc);
  // The modal window a menu item opens: the person lists and the settings.
  const struct {
    QAction* Pozycja;
    const char* Strona;
  } pozycje[] = {
      {o.MenuSolariusz, "solariusz.html"},
      {o.MenuLunariusz, "solariusz.html"},
      {o.MenuProgresje, "progresje.html"},
      {o.MenuObliczenia, "ustawienia_obliczen.html"},
  };
  for (const auto& p : pozycje) {
    SCOPED_TRACE(p.Strona);
    QString strona;
    QTimer::singleShot(0, [&] {
      QWidget* okno = QApplication::activeModalWidget();
      ASSERT_NE(okno, nullptr);
      QTest::keyClick(okno, Qt::Key_F1);
      strona = pomoc->Strona().fileName();
      okno->close();
    });
    p.Pozycja->trigger();
    EXPECT_EQ(strona, p.Strona);
  }
  // The windows those lists open, F1 pressed in one of their controls.
  for (const auto& [w, strona] :
       {std::pair<QDialog*, const char*>{Program->NoweOknoPowrotu(false), "solariusz.html"},
        std::pair<QDialog*, const char*>{Program->NoweOknoPowrotu(true), "solariusz.html"},
        std::pair<QDialog*, const char*>{Program->NoweOknoProgresji(), "progresje.html"}}) {
    w->show();
    QTest::keyClick(w->findChild<QComboBox*>(), Qt::Key_F1);
    EXPECT_EQ(pomoc->Strona().fileName(), strona) << w->objectName().toStdString();
    w->close();
  }
  pomoc->close();
}

TEST_F(TOknaPowloki, ALinkToAnotherBookFromAModalWindowsHelpStaysInTheLentWindow) {
  TFormPomoc* pomoc = Program->Pomoc(TKsiazka::Pomoc);
  TFormPomoc* samouczek = Program->Pomoc(TKsiazka::Samouczek);
  QWidget* rodzicPomocy = nullptr;
  QWidget* lista = nullptr;
  QTimer::singleShot(0, [&] {
    lista = QApplication::activeModalWidget();
    ASSERT_NE(lista, nullptr);
    QTest::keyClick(lista, Qt::Key_F1);
    emit pomoc->Przegladarka->anchorClicked(
        QUrl(QStringLiteral("qthelp://pl.kosmotyp.samouczek/doc/tranzyty.html")));
    // The window lent to the modal list shows it: the list blocks no other.
    rodzicPomocy = pomoc->parentWidget();
    lista->close();
  });
  Program->OknoGlowne()->MenuSolariusz->trigger();
  EXPECT_EQ(rodzicPomocy, lista);
  EXPECT_EQ(pomoc->Strona().toString(), "qthelp://pl.kosmotyp.samouczek/doc/tranzyty.html");
  EXPECT_FALSE(samouczek->isVisible());
  // Given back once the list closed, still open.
  EXPECT_EQ(pomoc->parentWidget(), nullptr);
  EXPECT_TRUE(pomoc->isVisible());
  pomoc->close();
}

TEST_F(TOknaPowloki, F1InTheMainWindowOpensItsPageWhileTheMenuItemOpensTheBook) {
  TFormOknoGlowne& o = *Program->OknoGlowne();
  TFormPomoc* pomoc = Program->Pomoc(TKsiazka::Pomoc);
  o.show();
  o.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&o));
  // Where the shortcut of the menu item would answer F1 first.
  QTest::keyClick(&o, Qt::Key_F1);
  ASSERT_TRUE(pomoc->isVisible());
  EXPECT_EQ(pomoc->Strona().fileName(), "okno_glowne.html");
  // The item still shows F1 beside it and opens the book at its first page.
  EXPECT_EQ(o.MenuPomoc->shortcut(), QKeySequence(Qt::Key_F1));
  o.MenuPomoc->trigger();
  EXPECT_EQ(pomoc->Strona().fileName(), "index.html");
  pomoc->close();
}

TEST_F(TOknaPowloki, EachHelpItemOpensItsBookInItsViewOnAPageOfThatBook) {
  TFormOknoGlowne& o = *Program->OknoGlowne();
  struct TPozycja {
    QAction* Akcja;
    TKsiazka Ksiazka;
    const char* Naglowek;
  };
  const TPozycja pozycje[] = {
      {o.MenuPomoc, TKsiazka::Pomoc, "Pomoc programu Kosmotyp"},
      {o.MenuSamouczek, TKsiazka::Samouczek, "Samouczek astrologii"},
      {o.MenuLiteratura, TKsiazka::Literatura, "Literatura o astrologii i astronomii"},
  };
  for (const TPozycja& p : pozycje) {
    const QString nazwa = OpisKsiazki(p.Ksiazka).Nazwa;
    SCOPED_TRACE(nazwa.toStdString());
    p.Akcja->trigger();
    TFormPomoc* okno = Program->Pomoc(p.Ksiazka);
    ASSERT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->windowTitle(), OpisKsiazki(p.Ksiazka).Tytul);
    // The book's own contents page, with its text.
    EXPECT_EQ(okno->Strona().host(), "pl.kosmotyp." + nazwa);
    EXPECT_EQ(okno->Strona().fileName(), "index.html");
    EXPECT_TRUE(okno->Przegladarka->toPlainText().startsWith(p.Naglowek))
        << okno->Przegladarka->toPlainText().left(200).toStdString();
    EXPECT_GT(okno->Przegladarka->toPlainText().size(), 200);
    // The book's stylesheet reached the first page shown: its heading colour.
    QTextCursor naglowek(okno->Przegladarka->document());
    naglowek.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(naglowek.charFormat().foreground().color(), QColor(0x1d, 0x2a, 0x6b));

    // Every book has its contents, index and search beside the page.
    EXPECT_TRUE(okno->PanelNawigacji->isVisible());
    QStringList zakladki;
    for (int i = 0; i < okno->PanelNawigacji->count(); ++i)
      zakladki << okno->PanelNawigacji->tabText(i);
    EXPECT_EQ(zakladki, QStringList({"Spis treści", "Indeks", "Wyszukiwanie"}));
    EXPECT_EQ(okno->PanelNawigacji->currentIndex(), 0);
    // The contents and the index fill in the background.
    auto* spis = okno->findChild<QHelpContentWidget*>("SpisTresci");
    auto* indeks = okno->findChild<QHelpIndexWidget*>("Indeks");
    ASSERT_TRUE(spis && indeks);
    QTRY_VERIFY_WITH_TIMEOUT(spis->model()->rowCount() > 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(indeks->model()->rowCount() > 5, 10000);
    // Esc closes it, as it closes every other window.
    QTest::keyClick(okno->Przegladarka, Qt::Key_Escape);
    EXPECT_FALSE(okno->isVisible());
  }
  // Each item opened its own book's window only.
  for (const TKsiazka k : {TKsiazka::Pomoc, TKsiazka::Samouczek, TKsiazka::Literatura})
    EXPECT_FALSE(Program->Pomoc(k)->isVisible());
}

namespace {

// Clicks the link to `cel` on the page shown, where the reader would.
bool KliknijOdnosnik(QTextBrowser* przegladarka, const QString& cel) {
  for (QTextBlock b = przegladarka->document()->begin(); b.isValid(); b = b.next())
    for (auto f = b.begin(); !f.atEnd(); ++f) {
      const QTextFragment kawalek = f.fragment();
      if (!kawalek.charFormat().isAnchor() || kawalek.charFormat().anchorHref() != cel)
        continue;
      // Between its first two letters: a link wrapped over two lines has
      // nothing to click at the end of its first line.
      QTextCursor kursor(przegladarka->document());
      kursor.setPosition(kawalek.position() + std::min(1, kawalek.length() - 1));
      przegladarka->setTextCursor(kursor);
      przegladarka->ensureCursorVisible();
      const QPoint punkt = przegladarka->cursorRect(kursor).center();
      QTest::mouseClick(przegladarka->viewport(), Qt::LeftButton, {}, punkt);
      return true;
    }
  return false;
}

} // namespace

TEST_F(TOknaPowloki, ALinkInEveryBookOpensItsPageInsideTheHelpWindow) {
  struct TPrzypadek {
    TKsiazka Ksiazka;
    const char* Strona;
    const char* Odnosnik;
    const char* Naglowek; // of the page the link leads to
  };
  const TPrzypadek przypadki[] = {
      {TKsiazka::Pomoc, "index.html", "za_granica.html", "Osoba urodzona za granicą"},
      {TKsiazka::Samouczek, "niebo.html", "paralele.html", "Paralele"},
      {TKsiazka::Literatura, "index.html", "astronomia.html", "Astronomia i obliczenia"},
  };
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.Odnosnik);
    ASSERT_TRUE(Program->OtworzPomoc(p.Ksiazka));
    TFormPomoc* okno = Program->Pomoc(p.Ksiazka);
    okno->Przegladarka->setSource(okno->Strona().resolved(QUrl(p.Strona)));
    ASSERT_TRUE(KliknijOdnosnik(okno->Przegladarka, p.Odnosnik));
    EXPECT_EQ(okno->Strona().scheme(), "qthelp");
    EXPECT_EQ(okno->Strona().fileName(), p.Odnosnik);
    EXPECT_TRUE(okno->Przegladarka->toPlainText().startsWith(p.Naglowek))
        << okno->Przegladarka->toPlainText().left(100).toStdString();
    // "Wstecz" returns to the page of the link.
    ASSERT_TRUE(okno->ButtonWstecz->isEnabled());
    QTest::mouseClick(okno->ButtonWstecz, Qt::LeftButton);
    EXPECT_EQ(okno->Strona().fileName(), p.Strona);
    okno->close();
  }
}

// The one web link of the books: the desktop's browser opens it; without
// one the reader learns why nothing opened and finds the address copied.
TEST_F(TOknaPowloki, AWebLinkGoesToTheDesktopOrSaysWhyNothingOpened) {
  ASSERT_TRUE(Program->OtworzPomoc(TKsiazka::Literatura, QStringLiteral("czas.html")));
  TFormPomoc* okno = Program->Pomoc(TKsiazka::Literatura);
  const QString adres = QStringLiteral("https://www.iana.org/time-zones");
  QList<QUrl> otwarte;
  bool przegladarka = true;
  okno->Przegladarka->OtworzNaPulpicie = [&](const QUrl& u) {
    otwarte << u;
    return przegladarka;
  };
  ASSERT_TRUE(KliknijOdnosnik(okno->Przegladarka, adres));
  EXPECT_EQ(otwarte, QList<QUrl>{QUrl(adres)});
  EXPECT_EQ(okno->Strona().fileName(), "czas.html");

  przegladarka = false;
  okno->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
  QString komunikat;
  QTimer::singleShot(0, [&] {
    if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      komunikat = m->text();
      m->accept();
    }
  });
  ASSERT_TRUE(KliknijOdnosnik(okno->Przegladarka, adres));
  // After the message the help window is in front again.
  EXPECT_TRUE(QTest::qWaitForWindowActive(okno));
  EXPECT_EQ(QApplication::activeWindow(), okno);
  EXPECT_TRUE(komunikat.contains(QStringLiteral("przeglądarki"))) << komunikat.toStdString();
  EXPECT_TRUE(komunikat.contains(adres)) << komunikat.toStdString();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), adres);
  EXPECT_EQ(okno->Strona().fileName(), "czas.html");
  okno->close();
}

namespace {

// Where every link of the page shown points, in the order of the text.
QStringList OdnosnikiStrony(const QTextDocument& dokument) {
  QStringList odnosniki;
  for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next())
    for (auto f = b.begin(); !f.atEnd(); ++f)
      if (const QTextCharFormat z = f.fragment().charFormat();
          z.isAnchor() && !z.anchorHref().isEmpty() && !odnosniki.contains(z.anchorHref()))
        odnosniki << z.anchorHref();
  return odnosniki;
}

QStringList ObrazyStrony(const QTextDocument& dokument) {
  QStringList obrazy;
  for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next())
    for (auto f = b.begin(); !f.atEnd(); ++f)
      if (const QTextCharFormat z = f.fragment().charFormat(); z.isImageFormat())
        obrazy << z.toImageFormat().name();
  return obrazy;
}

bool MaKotwice(const QTextDocument& dokument, const QString& kotwica) {
  for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next())
    for (auto f = b.begin(); !f.atEnd(); ++f)
      if (f.fragment().charFormat().anchorNames().contains(kotwica))
        return true;
  return false;
}

int StronySpisu(const QAbstractItemModel& model, const QModelIndex& rodzic = {}) {
  int n = 0;
  for (int w = 0; w < model.rowCount(rodzic); ++w)
    n += 1 + StronySpisu(model, model.index(w, 0, rodzic));
  return n;
}

} // namespace

// The reader's walk through every book: "Następna strona" from the first page
// to the last (and no further), and on every page each link clicked where it
// stands must show its page (and its anchor), each picture must load.
TEST_F(TOknaPowloki, EveryLinkOfEveryBookShowsItsPageAndEveryPageIsReachedInOrder) {
  for (const TKsiazka k : {TKsiazka::Pomoc, TKsiazka::Samouczek, TKsiazka::Literatura}) {
    SCOPED_TRACE(OpisKsiazki(k).Nazwa.toStdString());
    ASSERT_TRUE(Program->OtworzPomoc(k));
    TFormPomoc* okno = Program->Pomoc(k);
    auto* spis = okno->findChild<QHelpContentWidget*>("SpisTresci");
    ASSERT_TRUE(spis);
    QTRY_VERIFY_WITH_TIMEOUT(okno->ButtonNastepna->isEnabled(), 10000);
    EXPECT_FALSE(okno->ButtonPoprzednia->isEnabled()) << "na pierwszej stronie";

    QList<QUrl> strony{okno->Strona()};
    while (okno->ButtonNastepna->isEnabled() && strony.size() < 100) {
      QTest::mouseClick(okno->ButtonNastepna, Qt::LeftButton);
      ASSERT_FALSE(strony.contains(okno->Strona())) << okno->Strona().toString().toStdString();
      strony << okno->Strona();
    }
    EXPECT_EQ(strony.size(), StronySpisu(*spis->model()));
    // The last page is marked in the contents, its chapter unfolded.
    EXPECT_TRUE(spis->currentIndex().isValid());
    EXPECT_TRUE(!spis->currentIndex().parent().isValid() ||
                spis->isExpanded(spis->currentIndex().parent()));
    EXPECT_TRUE(okno->ButtonPoprzednia->isEnabled());
    for (qsizetype i = strony.size() - 2; i >= 0; --i) {
      QTest::mouseClick(okno->ButtonPoprzednia, Qt::LeftButton);
      EXPECT_EQ(okno->Strona(), strony[i]);
    }
    EXPECT_FALSE(okno->ButtonPoprzednia->isEnabled());

    QStringList martwe;
    int kliknietych = 0;
    for (const QUrl& strona : strony) {
      okno->Przegladarka->setSource(strona);
      const QString z = strona.fileName() + ": ";
      for (const QString& obraz : ObrazyStrony(*okno->Przegladarka->document()))
        if (okno->Silnik()->fileData(strona.resolved(QUrl(obraz))).isEmpty())
          martwe << z + obraz;
      for (const QString& odnosnik : OdnosnikiStrony(*okno->Przegladarka->document())) {
        const QUrl cel = strona.resolved(QUrl(odnosnik));
        if (cel.scheme() != QLatin1String("qthelp")) {
          // Web addresses go to the desktop's browser; only their form is checked here.
          if (cel.scheme() != QLatin1String("https") || cel.host().isEmpty())
            martwe << z + odnosnik;
          continue;
        }
        okno->Przegladarka->setSource(strona);
        if (!KliknijOdnosnik(okno->Przegladarka, odnosnik)) {
          martwe << z + odnosnik + " (nie da się kliknąć)";
          continue;
        }
        ++kliknietych;
        // A page of another book opens in the same window.
        const QTextDocument& cel_ = *okno->Przegladarka->document();
        if (okno->Strona() != cel || !okno->isVisible() || cel_.toPlainText().trimmed().isEmpty() ||
            (cel.hasFragment() && !MaKotwice(cel_, cel.fragment())))
          martwe << z + odnosnik;
      }
    }
    EXPECT_TRUE(martwe.isEmpty()) << martwe.join("\n").toStdString();
    EXPECT_GT(kliknietych, 0);
    okno->close();
  }
}

TEST_F(TOknaPowloki, LiteraturaReadsPageByPageFromItsContents) {
  ASSERT_TRUE(Program->OtworzPomoc(TKsiazka::Literatura));
  TFormPomoc* okno = Program->Pomoc(TKsiazka::Literatura);
  auto* spis = okno->findChild<QHelpContentWidget*>("SpisTresci");
  ASSERT_TRUE(spis);
  QTRY_VERIFY_WITH_TIMEOUT(spis->model()->rowCount() > 0, 10000);
  QTRY_VERIFY_WITH_TIMEOUT(okno->ButtonNastepna->isEnabled(), 10000);
  EXPECT_FALSE(okno->ButtonPoprzednia->isEnabled()); // the first page

  // One click on a title of the contents opens its page.
  const QModelIndex korzen = spis->model()->index(0, 0);
  QModelIndex historia;
  for (int w = 0; w < spis->model()->rowCount(korzen); ++w)
    if (spis->model()->index(w, 0, korzen).data().toString().startsWith("Historia"))
      historia = spis->model()->index(w, 0, korzen);
  ASSERT_TRUE(historia.isValid());
  spis->scrollTo(historia);
  QTest::mouseClick(spis->viewport(), Qt::LeftButton, {}, spis->visualRect(historia).center());
  EXPECT_EQ(okno->Strona().fileName(), "historia.html");

  // Page by page in the order of the contents, forward and back.
  QTest::mouseClick(okno->ButtonNastepna, Qt::LeftButton);
  EXPECT_EQ(okno->Strona().fileName(), "czas.html");
  // The contents follow the page read.
  EXPECT_TRUE(spis->currentIndex().data().toString().startsWith("Czas"))
      << spis->currentIndex().data().toString().toStdString();
  QTest::mouseClick(okno->ButtonPoprzednia, Qt::LeftButton);
  QTest::mouseClick(okno->ButtonPoprzednia, Qt::LeftButton);
  EXPECT_EQ(okno->Strona().fileName(), "wspolczesna.html");
  okno->close();
}

TEST_F(TOknaPowloki, HelpSearchAnswersAQuestionAskedInPlainPolish) {
  Program->OknoGlowne()->MenuPomoc->trigger();
  TFormPomoc* okno = Program->Pomoc(TKsiazka::Pomoc);
  ASSERT_TRUE(okno->isVisible());
  QSignalSpy wyniki(okno, &TFormPomoc::WynikiWyszukiwania);
  // Typed and sent as the reader does, question mark included.
  okno->PoleSzukaj->setText(QStringLiteral("Jak dodać osobę urodzoną za granicą?"));
  QTest::mouseClick(okno->ButtonSzukaj, Qt::LeftButton);
  ASSERT_TRUE(wyniki.wait(20000));
  EXPECT_EQ(okno->PanelNawigacji->currentIndex(), 2);
  ASSERT_GT(wyniki.first().first().toInt(), 0);
  QListWidgetItem* pierwszy = okno->ListaWynikow->item(0);
  EXPECT_EQ(pierwszy->text(), "Osoba urodzona za granicą");
  okno->ListaWynikow->itemClicked(pierwszy);
  EXPECT_EQ(okno->Strona().fileName(), "za_granica.html");
  EXPECT_TRUE(okno->Przegladarka->toPlainText().startsWith("Osoba urodzona za granicą"));
  okno->close();
}

TEST_F(TOknaPowloki, AboutWindowShowsTheVersionAndTheProjectsContact) {
  TFormOProgramie& o = *Program->OProgramie();
  GdyWidoczne<TFormOProgramie>([](TFormOProgramie* okno) {
    EXPECT_EQ(okno->LabelTytul->text(), "KOSMOTYP");
    EXPECT_EQ(okno->LabelWersja->text(), "wersja 4.0");
    EXPECT_TRUE(okno->LabelKontakt->text().contains("GPL-3.0-or-later"));
    EXPECT_FALSE(okno->LabelKontakt->text().contains("example"));
    EXPECT_TRUE(okno->LabelKontakt->text().contains("GeoNames"));
    QTest::mouseClick(okno->ButtonZamknij, Qt::LeftButton);
  });
  EXPECT_EQ(o.windowTitle(), "O programie");
  EXPECT_EQ(o.size(), QSize(429, 333));
  EXPECT_FALSE(o.windowIcon().isNull());
  o.exec();
  EXPECT_FALSE(o.isVisible());
}

TEST_F(TOknaPowloki, LegendShowsEachGlyphInTheScreenColourWithItsMeaning) {
  TFormLegenda& l = *Program->Legenda();
  EXPECT_EQ(l.windowTitle(), "Legenda symboli astrologicznych");
  grafika::TPaletaWykresu paleta;
  grafika::UstawPalete(paleta, false);
  struct TOczekiwany {
    const char* Nazwa;
    char Znak;
    QColor Kolor;
  };
  const std::vector<TOczekiwany> oczekiwane = {
      {"LabelZ1", '(', paleta.KolorZnakow},   {"LabelZ12", '3', paleta.KolorZnakow},
      {"LabelP1", '4', paleta.KolorSwiatel},  {"LabelP3", '6', paleta.KolorPlanet},
      {"LabelP10", '=', paleta.KolorPlanet},  {"LabelA1", '@', paleta.KolorSwiatel},
      {"LabelA3", 'A', QColor(0, 0, 0)},      {"LabelA8", 'C', paleta.KolorHarmonijny},
      {"LabelA9", 'P', QColor(0, 0, 0)},      {"LabelA15", 'G', QColor(0, 0, 0)},
      {"LabelA16", 'H', paleta.KolorNapiety}, {"LabelA18", 'K', QColor(0, 0, 0)},
      {"LabelW1", '>', paleta.KolorWezlow},   {"LabelW2", '?', paleta.KolorWezlow},
  };
  for (const auto& o : oczekiwane) {
    auto* etykieta = l.findChild<QLabel*>(o.Nazwa);
    ASSERT_NE(etykieta, nullptr) << o.Nazwa;
    EXPECT_EQ(etykieta->text(), QString(QChar::fromLatin1(o.Znak))) << o.Nazwa;
    EXPECT_EQ(etykieta->palette().color(QPalette::WindowText), o.Kolor) << o.Nazwa;
    EXPECT_EQ(etykieta->font().family(), "Redudorevi") << o.Nazwa;
    EXPECT_EQ(etykieta->font().pixelSize(), 17) << o.Nazwa;
  }
  // The underlined orb, the retrograde mark and the letters in the text font.
  auto* orb = l.findChild<QLabel*>("LabelO3");
  ASSERT_NE(orb, nullptr);
  EXPECT_TRUE(orb->font().underline());
  EXPECT_EQ(l.findChild<QLabel*>("LabelO1")->text(), "R");
  QStringList teksty;
  for (QLabel* e : l.findChildren<QLabel*>())
    teksty << e->text();
  for (const char* t :
       {"Planety", "Aspekty", "Znaki zodiaku", "Słońce", "Koziorożec", "(120°) trygon",
        "(135°) półtorakwadrat", "(72°) kwintyl", "(51,4°) septyl", "węzeł południowy",
        "kropka: dokładne miejsce punktu", "strzałka: Ascendent koła zewnętrznego",
        "w czytaniu minus: aspekt się zbliża", "ruch wsteczny (retrogradacja)", "ogień",
        "domy kątowe"})
    EXPECT_TRUE(teksty.filter(QString::fromUtf8(t)).size() > 0) << t;
  // Everything fits: no text cut, no label over another, the window on a 1024 x 768 screen.
  l.show();
  EXPECT_TRUE(testy_okien::TekstyNieMieszczaceSie(l).empty())
      << testy_okien::Opis(testy_okien::TekstyNieMieszczaceSie(l));
  EXPECT_LE(l.width(), 1000);
  EXPECT_LE(l.height(), 680);
  l.hide();
}

TEST_F(TOknaPowloki, PrintSettingsOpenFromTheMenuAndTheChartWindowsExist) {
  TFormOknoGlowne& o = *Program->OknoGlowne();
  EXPECT_TRUE(o.MenuWydruk->isEnabled());
  bool otwarte = false;
  GdyWidoczne<QDialog>(
      [&](QDialog* d) {
        otwarte = true;
        d->reject();
      },
      [](QDialog* d) { return d->windowTitle() == QStringLiteral("Ustawienia wydruku"); });
  o.MenuWydruk->trigger();
  EXPECT_TRUE(otwarte);
  // No chart window before a chart is opened.
  EXPECT_EQ(Program->WykresUrodz(), nullptr);
  EXPECT_TRUE(Program->OknaWykresow().empty());
}

namespace {

// Clicks OK in "Ustawienia obliczeń" once it shows, with the house system
// of index `system` chosen; true once it has.
void UstawSystemDomowGdyWidoczne(int system, bool& otwarte, QWidget** rodzic = nullptr) {
  GdyWidoczne<kartoteka::TFormUstawieniaObliczen>(
      [&otwarte, system, rodzic](kartoteka::TFormUstawieniaObliczen* u) {
        otwarte = true;
        if (rodzic)
          *rodzic = u->parentWidget();
        u->ComboSystemDomow->setCurrentIndex(system);
        QTest::mouseClick(u->ButtonOK, Qt::LeftButton);
      },
      [](QDialog* o) { return o->windowTitle() == QStringLiteral("Ustawienia obliczeń"); });
}

// "Przywróć z kopii…": the copy of another folder replaces the card index
// under the running program, its calculation settings act, and the person
// list opens on the copy's persons.
TEST_F(TOknaPowloki, RestoreFromTheMenuShowsTheRestoredCardIndex) {
  const QString inne = Tmp.filePath("inne");
  {
    auto mag = kartoteka::OtworzMagazyn(inne);
    ASSERT_TRUE(mag);
    const auto miejsce =
        kartoteka::ZapiszMiejsce(**mag, {0, QStringLiteral("Wieś z kopii"), -1076, 3152,
                                         kartoteka::RodzajPolski, std::nullopt});
    ASSERT_TRUE(miejsce);
    ASSERT_TRUE(kartoteka::ZapiszOsobe(
        **mag,
        {0, QStringLiteral("Z kopii"), QStringLiteral("Anna"), {1970, 1, 1}, {}, 60, *miejsce}));
    auto u = wykres::UstawieniaDomyslne();
    u.SystemDomow = 'K';
    ASSERT_TRUE(kartoteka::ZapiszUstawienia(**mag, u));
  }
  ASSERT_TRUE(kartoteka::ZapiszKopie(inne, Tmp.filePath("inne.kopia"), {}));
  QStringList pytania, powiadomienia;
  auto dialogi = podstawa::DialogiStandardowe();
  dialogi.PlikDoOdczytu = [&](QWidget*, const podstawa::TZapytaniePliku&) {
    return Tmp.filePath("inne.kopia");
  };
  dialogi.Zapytaj = [&](QWidget*, const QString& p) {
    pytania << p;
    return true;
  };
  dialogi.Powiadom = [&](QWidget*, const QString& t) { powiadomienia << t; };
  Program.reset();
  Program = std::make_unique<TProgram>(TUstawieniaProgramu{
      .KatalogDanych = Tmp.filePath("dane"),
      .FolderProgramu = Tmp.path(),
      .FolderKopiiPomocy = Tmp.filePath("pomoc"),
      .Dialogi = dialogi,
  });
  ASSERT_TRUE(Program->Otworz());
  EXPECT_TRUE(pytania.isEmpty()); // a new folder: no backup offered
  std::optional<QString> pokazana;
  GdyWidoczne<kartoteka::TFormOsoby>([&](kartoteka::TFormOsoby* o) {
    const auto b = o->Biezaca();
    pokazana = b ? b->Osoba.Nazwisko : QString();
    o->reject();
  });
  Program->OknoGlowne()->MenuPrzywroc->trigger();
  ASSERT_EQ(pytania.size(), 1);
  EXPECT_EQ(powiadomienia.size(), 1) << powiadomienia.join('\n').toStdString();
  EXPECT_EQ(pokazana, QStringLiteral("Z kopii"));
  EXPECT_EQ(kartoteka::CzytajUstawienia(*Program->Magazyn())->Ustawienia.SystemDomow, 'K');
}

} // namespace

// Charts are ordinary windows: several open side by side, none modal, so the
// main menu works while they are open; OK in the calculation settings
// computes every open chart and the calendar again, each in place; closing
// the main window closes them.
TEST_F(TOknaPowloki, SeveralChartsOpenTogetherFollowTheSettings) {
  const wykres::TDaneKosmotypuUrodz jan = przyklady::JanKowalski();
  wykres::TDaneKosmotypuUrodz anna = jan;
  anna.Nazwa = "Anna Nowak";
  anna.DataCzas = obliczenia::ZakodujDateCzas({1975, 11, 2}, {8, 10, 0, 0});
  Program->Pokaz();
  Program->Menu()->ZamknijDlaOknaWykresu();
  Program->PokazWykresUrodz(jan);
  Program->PokazWykresUrodz(anna);
  Program->PokazWykresPorown(jan, anna);
  auto* kalendarz = Program->OknaTranzytow()->NowyKalendarz();
  kalendarz->Pokaz({jan, tranzyty::TStrefaMiejsca{tranzyty::TStrefaMiejsca::RegulyPolskie, {}, 120},
                    wykres::UstawieniaDomyslne()});
  const auto urodz = Program->OknaSamodzielne().Okna<okna::TFormWykresUrodz>();
  ASSERT_EQ(urodz.size(), 2u);
  auto* porown = Program->WykresPorown();
  ASSERT_NE(porown, nullptr);
  EXPECT_EQ(Program->OknaWykresow().size(), 3u);
  EXPECT_EQ(Program->OknaSamodzielne().Okna().size(), 4u);
  for (QWidget* w : Program->OknaSamodzielne().Okna()) {
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(w->windowModality(), Qt::NonModal);
    // Dialogs of the main window to the window system: it keeps them above
    // the maximised main window when its menu bar is clicked.
    ASSERT_NE(w->windowHandle(), nullptr);
    EXPECT_EQ(w->windowHandle()->type(), Qt::Dialog) << w->objectName().toStdString();
    EXPECT_EQ(w->windowHandle()->transientParent(), Program->OknoGlowne()->windowHandle());
  }
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(urodz[0]->findChild<QLabel*>("LabelNazwa")->text(), "Jan Kowalski");
  EXPECT_EQ(urodz[1]->findChild<QLabel*>("LabelNazwa")->text(), "Anna Nowak");
  EXPECT_NE(urodz[0]->pos(), urodz[1]->pos()) << "the second one not over the first";
  EXPECT_FALSE(Program->Menu()->isVisible());

  // The main menu works meanwhile: the legend opens beside the charts.
  Program->OknoGlowne()->MenuLegenda->trigger();
  EXPECT_TRUE(Program->Legenda()->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  Program->Legenda()->close();

  // Ustawienia → Obliczenia from the main menu: Koch, every chart in place.
  const QRect miejsce = urodz[1]->geometry();
  bool otwarte = false;
  UstawSystemDomowGdyWidoczne(1, otwarte);
  Program->OknoGlowne()->MenuObliczenia->trigger();
  ASSERT_TRUE(otwarte);
  EXPECT_EQ(urodz[0]->Wykres().SystemDomow, 'K');
  EXPECT_EQ(urodz[1]->Wykres().SystemDomow, 'K');
  EXPECT_EQ(porown->Porownanie().Wykres1.SystemDomow, 'K');
  EXPECT_EQ(urodz[1]->geometry(), miejsce);
  EXPECT_EQ(kartoteka::CzytajUstawienia(*Program->Magazyn())->Ustawienia.SystemDomow, 'K');
  EXPECT_EQ(kalendarz->Dane().Ustawienia.SystemDomow, 'K');

  // Right-click in one chart: whole signs, over that chart, all of them again.
  QWidget* rodzic = nullptr;
  otwarte = false;
  UstawSystemDomowGdyWidoczne(6, otwarte, &rodzic);
  urodz[0]->findChild<QAction*>(QStringLiteral("ActionUstawieniaObliczen"))->trigger();
  ASSERT_TRUE(otwarte);
  EXPECT_EQ(rodzic, urodz[0]);
  EXPECT_EQ(Program->UstawieniaObliczen()->parentWidget(), Program->OknoGlowne());
  for (okna::TFormWykresUrodz* w : urodz)
    EXPECT_EQ(w->Wykres().SystemDomow, 'W');
  EXPECT_EQ(porown->Porownanie().Wykres2.SystemDomow, 'W');

  // "Zamknij" of one chart leaves the others; closing the main window, all.
  QPointer<okna::TFormWykresUrodz> pierwszy = urodz[0];
  QTest::mouseClick(pierwszy->findChild<QPushButton*>("ButtonZamknij"), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(pierwszy.isNull());
  EXPECT_EQ(Program->OknaSamodzielne().Okna().size(), 3u);
  EXPECT_TRUE(Program->OknoGlowne()->close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(Program->OknaSamodzielne().Okna().empty());
}

// A person edited in the card index while her chart is open: the chart is
// computed again for her new data; deleted: the window says so and keeps
// what it shows.
TEST_F(TOknaPowloki, AnOpenChartFollowsTheCardIndex) {
  kartoteka::TMagazyn& mag = *Program->Magazyn();
  const auto krakow = kartoteka::ZnajdzMiejscePolskie(mag, QStringLiteral("Kraków"));
  ASSERT_TRUE(krakow && *krakow);
  kartoteka::TOsoba o{
      0,   "Kowalski",          "Jan", {1980, 5, 17}, obliczenia::TCzasZegarowy{14, 25, 0, 0},
      120, (*krakow)->IdMiejsca};
  const auto id = kartoteka::ZapiszOsobe(mag, o);
  ASSERT_TRUE(id);
  o.IdOsoby = *id;
  const auto dane = [&] {
    return kartoteka::WypelnijDaneUrodz(**kartoteka::ZnajdzWierszOsoby(mag, *id));
  };
  Program->PokazWykresUrodz(dane(), {*id});
  Program->PokazWykresPorown(dane(), przyklady::JanKowalski(), {*id, 0});
  Program->PokazPrognoze(2, dane(), {*id});
  okna::TFormWykresUrodz* urodz = Program->WykresUrodz();
  okna::TFormWykresPorown* porown = Program->WykresPorown();
  const auto progresje = Program->OknaSamodzielne().Okna<progresje::TFormProgresje>();
  ASSERT_TRUE(urodz && porown && progresje.size() == 1);
  const QString tytul = urodz->windowTitle(), tytulProgresji = progresje[0]->windowTitle();
  const double asc = urodz->Wykres().Ascendent;

  o.Czas = obliczenia::TCzasZegarowy{20, 25, 0, 0};
  ASSERT_TRUE(kartoteka::ZapiszOsobe(mag, o));
  EXPECT_NE(urodz->Wykres().Ascendent, asc) << "computed for 20:25";
  EXPECT_TRUE(urodz->findChild<QLabel*>("LabelDataCzas")->text().contains("20:25"))
      << urodz->findChild<QLabel*>("LabelDataCzas")->text().toStdString();
  EXPECT_EQ(urodz->windowTitle(), tytul);
  EXPECT_TRUE(porown->findChild<QLabel*>("LabelDataCzas")->text().contains("20:25"));
  EXPECT_EQ(progresje[0]->Zadanie().Osoba, dane());

  ASSERT_TRUE(kartoteka::UsunOsobe(mag, *id));
  for (QWidget* w : std::initializer_list<QWidget*>{urodz, porown, progresje[0]}) {
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("„Jan Kowalski” usunięto z kartoteki")))
        << w->windowTitle().toStdString();
  }
  EXPECT_TRUE(progresje[0]->windowTitle().startsWith(tytulProgresji));
  EXPECT_NE(urodz->Wykres().Ascendent, asc) << "the last data kept";
}

TEST(OpcjeWiersza, CommandLineIsReadOrRefusedWithAReason) {
  using Z = TZadanieWiersza;
  const struct {
    QStringList Argumenty;
    Z Zadanie;
  } przypadki[] = {
      {{}, Z::Uruchom},
      {{"--dane", "/tmp/x"}, Z::Uruchom},
      {{"--dane=/tmp/x", "--sprawdz"}, Z::Sprawdz},
      {{"-platform", "xcb", "--style=fusion", "--reverse"}, Z::Uruchom}, // Qt's own
      {{"--sprawdz", "--help"}, Z::Pomoc},
      {{"-h"}, Z::Pomoc},
      {{"--wersja"}, Z::Wersja},
      {{"--dane"}, Z::Blad},
      {{"--dane", "--sprawdz"}, Z::Blad}, // the folder forgotten
      {{"--dane="}, Z::Blad},
      {{"--dame", "/tmp/x"}, Z::Blad},
  };
  for (const auto& p : przypadki) {
    const auto o = RozbierzWiersz(p.Argumenty);
    EXPECT_EQ(o.Zadanie, p.Zadanie) << p.Argumenty.join(' ').toStdString();
    EXPECT_EQ(o.Blad.isEmpty(), p.Zadanie != Z::Blad) << o.Blad.toStdString();
  }
  EXPECT_TRUE(RozbierzWiersz({"--pomiar-startu"}).PomiarStartu);
  // Qt's platform options are kept for the check before Qt starts.
  const auto qt =
      RozbierzWiersz({"-platform", "nic", "--platformpluginpath", "/w", "-display", ":9"});
  EXPECT_EQ(qt.Platforma, "nic");
  EXPECT_EQ(qt.FolderWtyczek, "/w");
  EXPECT_EQ(qt.Ekran, ":9");

  // The data folder is the one asked for, whatever Qt's options stand around
  // it; a folder that looks like an option, a single dash and a stray word are
  // refused rather than read some other way than Qt reads them.
  const struct {
    QStringList Argumenty;
    std::optional<QString> Folder; // none: refused
    const char* Slowo = "";        // in the refusal
  } foldery[] = {
      {{"--dane", "/a"}, "/a"},
      {{"--dane=/a"}, "/a"},
      {{"--dane", "/a", "--dane=/b"}, std::nullopt, "Opcję --dane podano więcej niż raz"},
      {{"--dane", "/a", "--dane", "/a"}, std::nullopt, "więcej niż raz"},
      {{"-style", "fusion", "--dane", "/a", "-reverse"}, "/a"},
      {{"--style=fusion", "--dane=/a", "--platform", "offscreen"}, "/a"},
      {{"-reverse", "--sprawdz"}, std::nullopt, ""}, // no folder given: none read
      {{"--dane", "-reverse"}, std::nullopt, "a nie opcję „-reverse”"},
      {{"--dane=-reverse"}, std::nullopt, "./-reverse"},
      {{"--dane", "-style", "fusion"}, std::nullopt, "a nie opcję „-style”"},
      {{"-dane", "/a"}, std::nullopt, "dwóch kresek: --dane"},
      {{"-sprawdz"}, std::nullopt, "dwóch kresek: --sprawdz"},
      {{"/a"}, std::nullopt, "Nieoczekiwany argument „/a”"},
      {{"--dane", "/a", "zbedne"}, std::nullopt, "Nieoczekiwany argument „zbedne”"},
      {{"-platform=offscreen"}, std::nullopt, "Nieznana opcja „-platform=offscreen”"},
      {{"-style"}, std::nullopt, "Po opcji -style podaj jej wartość"},
  };
  for (const auto& p : foldery) {
    const auto o = RozbierzWiersz(p.Argumenty);
    const std::string opis = p.Argumenty.join(' ').toStdString();
    if (p.Folder || std::string_view(p.Slowo).empty()) {
      EXPECT_NE(o.Zadanie, Z::Blad) << opis << ": " << o.Blad.toStdString();
      EXPECT_EQ(o.KatalogDanych, p.Folder) << opis;
    } else {
      EXPECT_EQ(o.Zadanie, Z::Blad) << opis;
      EXPECT_TRUE(o.Blad.contains(QString::fromUtf8(p.Slowo)))
          << opis << ": " << o.Blad.toStdString();
    }
  }
  EXPECT_TRUE(RozbierzWiersz({"--dane"})
                  .Blad.startsWith(QStringLiteral("Po opcji --dane podaj nazwę folderu danych.")));
}

// A link into another book opens its page in the same help window, with its
// pictures; the links of that page and "Wstecz" work there as well.
TEST_F(TOknaPowloki, ALinkToAPageOfAnotherBookOpensInTheSameWindow) {
  ASSERT_TRUE(Program->OtworzPomoc(TKsiazka::Samouczek, QStringLiteral("solariusz.html")));
  TFormPomoc* samouczek = Program->Pomoc(TKsiazka::Samouczek);
  TFormPomoc* pomoc = Program->Pomoc(TKsiazka::Pomoc);
  // As a click on the chapter's link to the help page of the window.
  emit samouczek->Przegladarka->anchorClicked(
      QUrl(QStringLiteral("qthelp://pl.kosmotyp.pomoc/doc/progresje.html")));
  EXPECT_FALSE(pomoc->isVisible()) << "no second window";
  EXPECT_EQ(samouczek->Strona(),
            QUrl(QStringLiteral("qthelp://pl.kosmotyp.pomoc/doc/progresje.html")));
  EXPECT_TRUE(samouczek->Przegladarka->toPlainText().startsWith(QStringLiteral("Progresje")));
  for (const QString& obraz : ObrazyStrony(*samouczek->Przegladarka->document()))
    EXPECT_FALSE(
        samouczek->Przegladarka
            ->loadResource(QTextDocument::ImageResource, samouczek->Strona().resolved(QUrl(obraz)))
            .toByteArray()
            .isEmpty())
        << obraz.toStdString();
  // A link of that page stays in its book; "Wstecz" leads back to the chapter.
  emit samouczek->Przegladarka->anchorClicked(QUrl(QStringLiteral("solariusz.html")));
  EXPECT_EQ(samouczek->Strona().toString(), "qthelp://pl.kosmotyp.pomoc/doc/solariusz.html");
  EXPECT_FALSE(samouczek->Przegladarka->toPlainText().isEmpty());
  QTest::mouseClick(samouczek->ButtonWstecz, Qt::LeftButton);
  QTest::mouseClick(samouczek->ButtonWstecz, Qt::LeftButton);
  EXPECT_EQ(samouczek->Strona().toString(), "qthelp://pl.kosmotyp.samouczek/doc/solariusz.html");
  EXPECT_FALSE(pomoc->isVisible());
  samouczek->close();
}
