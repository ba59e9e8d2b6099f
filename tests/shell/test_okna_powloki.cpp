// The shell's windows, offscreen: the main menu as the user sees it, the start
// menu's coming and going, the help books from their menu items, the about
// window and the legend.
#include "form_osoby.h"
#include "legenda.h"
#include "menu.h"
#include "o_programie.h"
#include "okno_glowne.h"
#include "okno_pomocy.h"
#include "okno_ustawien_obliczen.h"
#include "okno_wykresu_porown.h"
#include "okno_wykresu_urodz.h"
#include "opcje_wiersza.h"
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
       {"Osoby", "Miejscowości polskie", "Miejscowości zagraniczne", "—", "Eksport…", "Import…"}},
      {"Kosmotyp",
       {"Urodzeniowy", "Porównawczy", "Tranzytowy", "Kalendarz tranzytów", "—", "Solariusz",
        "Lunariusz", "Progresje"}},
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
    GdyWidoczne<kartoteka::okna::TFormOsobyUrodz>([&](kartoteka::okna::TFormOsobyUrodz* l) {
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
    kartoteka::okna::TFormOsobyUrodz* lista = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (w->objectName() == QLatin1String(nazwa))
        lista = qobject_cast<kartoteka::okna::TFormOsobyUrodz*>(w);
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
    GdyWidoczne<kartoteka::okna::TFormOsobyPorown>([&](kartoteka::okna::TFormOsobyPorown* l) {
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
  for (const auto& [okno, strona] :
       {std::pair{"FormSolariusz", "solariusz.html"}, std::pair{"FormLunariusz", "solariusz.html"},
        std::pair{"FormProgresje", "progresje.html"}}) {
    auto* w = o.findChild<QDialog*>(QLatin1String(okno));
    ASSERT_NE(w, nullptr) << okno;
    w->show();
    QTest::keyClick(w->findChild<QComboBox*>(), Qt::Key_F1);
    EXPECT_EQ(pomoc->Strona().fileName(), strona) << okno;
    w->hide();
  }
  pomoc->close();
}

TEST_F(TOknaPowloki, ALinkToAPageOfAnotherBookOpensThatBooksWindowAtThePage) {
  ASSERT_TRUE(Program->OtworzPomoc(TKsiazka::Samouczek, QStringLiteral("solariusz.html")));
  TFormPomoc* samouczek = Program->Pomoc(TKsiazka::Samouczek);
  TFormPomoc* pomoc = Program->Pomoc(TKsiazka::Pomoc);
  ASSERT_FALSE(pomoc->isVisible());
  // As a click on the chapter's link to the help page of the window.
  emit samouczek->Przegladarka->anchorClicked(
      QUrl(QStringLiteral("qthelp://pl.kosmotyp.pomoc/doc/progresje.html")));
  ASSERT_TRUE(pomoc->isVisible());
  EXPECT_EQ(pomoc->Strona().fileName(), "progresje.html");
  EXPECT_TRUE(pomoc->Przegladarka->toPlainText().startsWith(QStringLiteral("Progresje")));
  // The chapter stays where it was; a link within it still opens there.
  EXPECT_EQ(samouczek->Strona().fileName(), "solariusz.html");
  emit samouczek->Przegladarka->anchorClicked(QUrl(QStringLiteral("tranzyty.html")));
  EXPECT_EQ(samouczek->Strona().fileName(), "tranzyty.html");
  pomoc->close();
  samouczek->close();
}

TEST_F(TOknaPowloki, ALinkToAnotherBookFromAModalWindowsHelpOpensBesideThatWindow) {
  TFormPomoc* pomoc = Program->Pomoc(TKsiazka::Pomoc);
  TFormPomoc* samouczek = Program->Pomoc(TKsiazka::Samouczek);
  QWidget* rodzicSamouczka = nullptr;
  QWidget* lista = nullptr;
  QTimer::singleShot(0, [&] {
    lista = QApplication::activeModalWidget();
    ASSERT_NE(lista, nullptr);
    QTest::keyClick(lista, Qt::Key_F1);
    emit pomoc->Przegladarka->anchorClicked(
        QUrl(QStringLiteral("qthelp://pl.kosmotyp.samouczek/doc/tranzyty.html")));
    // Lent to the modal list too: the list would block it otherwise.
    rodzicSamouczka = samouczek->parentWidget();
    lista->close();
  });
  Program->OknoGlowne()->MenuSolariusz->trigger();
  EXPECT_EQ(rodzicSamouczka, lista);
  EXPECT_EQ(samouczek->Strona().fileName(), "tranzyty.html");
  // Both given back once the list closed, still open.
  EXPECT_EQ(samouczek->parentWidget(), nullptr);
  EXPECT_EQ(pomoc->parentWidget(), nullptr);
  EXPECT_TRUE(samouczek->isVisible());
  EXPECT_TRUE(pomoc->isVisible());
  pomoc->close();
  samouczek->close();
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
  QString komunikat;
  QTimer::singleShot(0, [&] {
    if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      komunikat = m->text();
      m->accept();
    }
  });
  ASSERT_TRUE(KliknijOdnosnik(okno->Przegladarka, adres));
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
        // A page of another book opens in that book's window.
        const auto innej = StronaInnejKsiazki(cel, k);
        TFormPomoc* gdzie = innej ? Program->Pomoc(innej->Ksiazka) : okno;
        const QTextDocument& cel_ = *gdzie->Przegladarka->document();
        if (gdzie->Strona() != cel || !gdzie->isVisible() ||
            cel_.toPlainText().trimmed().isEmpty() ||
            (cel.hasFragment() && !MaKotwice(cel_, cel.fragment())))
          martwe << z + odnosnik;
        if (gdzie != okno)
          gdzie->close();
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
  EXPECT_NE(Program->WykresUrodz(), nullptr);
  EXPECT_NE(Program->WykresPorown(), nullptr);
}

// Ustawienia → Obliczenia: OK stores the settings and the chart windows that
// are open are computed and drawn again under them, in place.
TEST_F(TOknaPowloki, CalculationSettingsRedrawTheOpenCharts) {
  const wykres::TDaneKosmotypuUrodz d = przyklady::JanKowalski();
  auto* urodz = Program->WykresUrodz();
  auto* porown = Program->WykresPorown();
  ASSERT_TRUE(urodz->Przygotuj(d));
  ASSERT_TRUE(porown->Przygotuj(d, d));
  urodz->show();
  porown->show();
  const QRect miejsce = porown->geometry();
  EXPECT_EQ(urodz->Wykres().SystemDomow, 'P');
  bool otwarte = false;
  GdyWidoczne<kartoteka::okna::TFormUstawieniaObliczen>(
      [&](kartoteka::okna::TFormUstawieniaObliczen* u) {
        otwarte = true;
        u->ComboSystemDomow->setCurrentIndex(1); // Koch
        QTest::mouseClick(u->ButtonOK, Qt::LeftButton);
      },
      [](QDialog* o) { return o->windowTitle() == QStringLiteral("Ustawienia obliczeń"); });
  Program->OknoGlowne()->MenuObliczenia->trigger();
  EXPECT_TRUE(otwarte);
  EXPECT_EQ(urodz->Wykres().SystemDomow, 'K');
  EXPECT_EQ(porown->Porownanie().Wykres1.SystemDomow, 'K');
  EXPECT_EQ(porown->geometry(), miejsce);
  EXPECT_EQ(kartoteka::CzytajUstawienia(*Program->Magazyn())->Ustawienia.SystemDomow, 'K');
  urodz->hide();
  porown->hide();
}

// The chart windows are modal, so the main menu cannot be reached while one
// is open: a right click in any chart window offers the settings, which open
// over that window and redraw it on OK.
TEST_F(TOknaPowloki, CalculationSettingsOpenFromAChartWindowAndRedrawIt) {
  const wykres::TDaneKosmotypuUrodz d = przyklady::JanKowalski();
  for (okna::TOknoWykresu* okno : Program->OknaWykresow()) {
    ASSERT_TRUE(okno);
    EXPECT_EQ(okno->contextMenuPolicy(), Qt::ActionsContextMenu)
        << okno->objectName().toStdString();
    EXPECT_TRUE(okno->findChild<QAction*>(QStringLiteral("ActionUstawieniaObliczen")))
        << okno->objectName().toStdString();
  }
  auto* urodz = Program->WykresUrodz();
  ASSERT_TRUE(urodz->Przygotuj(d));
  urodz->show();
  auto* ustawienia = Program->UstawieniaObliczen();
  QWidget* wlasciciel = ustawienia->parentWidget();
  QWidget* rodzicPodczas = nullptr;
  GdyWidoczne<kartoteka::okna::TFormUstawieniaObliczen>(
      [&](kartoteka::okna::TFormUstawieniaObliczen* u) {
        rodzicPodczas = u->parentWidget();
        u->ComboSystemDomow->setCurrentIndex(6); // whole signs
        QTest::mouseClick(u->ButtonOK, Qt::LeftButton);
      },
      [](QDialog* o) { return o->windowTitle() == QStringLiteral("Ustawienia obliczeń"); });
  urodz->findChild<QAction*>(QStringLiteral("ActionUstawieniaObliczen"))->trigger();
  EXPECT_EQ(rodzicPodczas, urodz);
  EXPECT_EQ(ustawienia->parentWidget(), wlasciciel);
  EXPECT_EQ(urodz->Wykres().SystemDomow, 'W');
  EXPECT_TRUE(urodz->isVisible());
  urodz->hide();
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
