// The zone choice and GMT-offset dialogs, driven by key and mouse events.
#include "bledy_okien.h"
#include "czcionki.h"
#include "dialogi_stref.h"
#include "podwojna_godzina.h"
#include "przes_gmt.h"
#include "przesuniecie_albo_anulowanie.h"
#include "przesuniecie_tekst.h"
#include "teksty_w_kontrolkach.h"
#include "wybor_strefy.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using namespace strefy;

namespace {

// Decodes the view as UTF-8 using its own length, so a view into a longer buffer converts only its
// own characters, and the Polish letters in the message constants compare equal to the dialog
// texts.
QString Q(std::string_view t) {
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// Runs `akcja` once a modal window of type T is on top (polling, so that it
// also works for a window opened from inside a click).
template <typename T> void GdyOtwarte(std::function<void(T*)> akcja) {
  // The timer has no parent and is freed with deleteLater on both exits, found or timed out. It
  // only ticks once an event loop runs, so this must be called before the blocking call that opens
  // the window; the ticks then run inside that window's modal loop.
  auto* zegar = new QTimer;
  // By-value captures of a lambda are const, so the try count lives in a shared int that every
  // tick can increase.
  auto proby = std::make_shared<int>(0);
  // With 5 ms between tries and at most 2000 tries, the window has about ten seconds to appear.
  zegar->setInterval(5);
  QObject::connect(zegar, &QTimer::timeout, [zegar, proby, akcja] {
    // Only the topmost modal widget is checked, so while a message box covers the dialog the cast
    // gives null and the tick counts as a miss.
    if (auto* okno = qobject_cast<T*>(QApplication::activeModalWidget())) {
      // Stopped before the action, because the action may block in a nested modal loop, such as a
      // click that opens a message box; otherwise the timer would keep firing during that loop.
      zegar->stop();
      zegar->deleteLater();
      akcja(okno);
    } else if (++*proby > 2000) {
      zegar->stop();
      zegar->deleteLater();
      ADD_FAILURE() << "the expected window did not open";
      // Closing whatever modal is on top lets the test's blocking call return, so a window that
      // never appears fails the test instead of hanging it.
      if (QWidget* w = QApplication::activeModalWidget())
        w->close();
    }
  });
  zegar->start();
}

// Expects a message box to come up, remembers its text and closes it.
void ZamknijKomunikat(QString& tekst) {
  // The text is stored by reference, so the caller's QString must outlive the box. Callers arm
  // this before the click or call that opens the box, because that call does not return until the
  // box is gone.
  GdyOtwarte<QMessageBox>([&tekst](QMessageBox* m) {
    tekst = m->text();
    // Accepting ends the box's modal loop, so the click that opened it can return.
    m->accept();
  });
}

// Each character goes as a key event that carries only text, so the edit filters it as if it were
// typed. Characters it refuses never appear, which is how "1.5" becomes "15" and "2ąa e." becomes
// "2" in the table below.
void Wpisz(QWidget* w, const QString& tekst) {
  for (const QChar znak : tekst)
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(znak), Qt::NoModifier);
}

// A real mouse click runs the button's whole handling, including any message box it opens, before
// it returns.
void Kliknij(QPushButton* przycisk) {
  QTest::mouseClick(przycisk, Qt::LeftButton);
}

// The numbers are the area numbers the dialog returns, not list positions: picking the third entry
// yields 9.
const std::vector<TOpisStrefy> Wrzesien39{
    {"Polska", 1}, {"Okupacja niemiecka", 8}, {"Okupacja radziecka", 9}};

// The layout is checked on the window without showing it.
TEST(FormWyborStrefy, WygladOkna) {
  TFormWyborStrefy okno;
  EXPECT_EQ(okno.windowTitle(), QStringLiteral("Wybór obszaru"));
  EXPECT_EQ(okno.size(), QSize(251, 132));
  EXPECT_EQ(okno.font().family(), QStringLiteral("Tahoma"));
  EXPECT_EQ(okno.font().pointSize(), 8);
  EXPECT_EQ(okno.Label1->text(), QStringLiteral("Wybierz obszar, w którym znajdowała się"));
  EXPECT_EQ(okno.Label2->text(), QStringLiteral("miejscowość w dniu urodzenia osoby."));
  EXPECT_EQ(okno.ComboBoxStrefy->geometry().topLeft(), QPoint(16, 56));
  EXPECT_EQ(okno.ComboBoxStrefy->width(), 217);
  EXPECT_FALSE(okno.ComboBoxStrefy->isEditable());
  EXPECT_EQ(okno.ButtonOK->text(), QStringLiteral("OK"));
  EXPECT_TRUE(okno.ButtonOK->isDefault());
  EXPECT_EQ(okno.ButtonAnuluj->text(), QStringLiteral("Anuluj"));
  EXPECT_FALSE(okno.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(okno.windowFlags() & Qt::WindowMinimizeButtonHint);
}

// OK with nothing chosen shows the prompt and keeps the dialog open. A second call refills the
// list and again starts with no selection.
TEST(FormWyborStrefy, BezWyboruNieZamykaPotemWybor) {
  TFormWyborStrefy okno;
  QString komunikat;
  bool otwarteMimoOK = false;
  // Armed before WybierzObszar, which blocks in the dialog's modal loop; the callback runs inside
  // that loop.
  GdyOtwarte<TFormWyborStrefy>([&](TFormWyborStrefy* o) {
    EXPECT_EQ(o->ComboBoxStrefy->count(), 3);
    EXPECT_EQ(o->ComboBoxStrefy->itemText(2), QStringLiteral("Okupacja radziecka"));
    EXPECT_EQ(o->ComboBoxStrefy->currentIndex(), -1);
    // Armed first, because the click below does not return until the message box closes.
    ZamknijKomunikat(komunikat);
    Kliknij(o->ButtonOK);
    // Read after the box closed; a visible dialog means OK without a choice did not end it.
    otwarteMimoOK = o->isVisible();
    EXPECT_EQ(o->focusWidget(), o->ComboBoxStrefy);
    // Down from nothing selects the first area, then the next ones.
    for (int i = 0; i < 3; ++i)
      QTest::keyClick(o->ComboBoxStrefy, Qt::Key_Down);
    // Three Down presses from -1 go to 0, 1 and 2, the "Okupacja radziecka" entry.
    EXPECT_EQ(o->ComboBoxStrefy->currentIndex(), 2);
    Kliknij(o->ButtonOK);
  });
  // Returns the area number of the chosen entry, 9, not its index 2.
  EXPECT_EQ(okno.WybierzObszar(Wrzesien39), 9);
  EXPECT_EQ(komunikat, QStringLiteral("Wybierz obszar."));
  EXPECT_TRUE(otwarteMimoOK);

  // The list is refilled and nothing is selected at the next call.
  GdyOtwarte<TFormWyborStrefy>([&](TFormWyborStrefy* o) {
    // Two items, not five, so each call clears the list before it fills it.
    EXPECT_EQ(o->ComboBoxStrefy->count(), 2);
    EXPECT_EQ(o->ComboBoxStrefy->currentIndex(), -1);
    QTest::keyClick(o->ComboBoxStrefy, Qt::Key_Down);
    // Return sent to the dialog itself triggers the default OK button.
    QTest::keyClick(o, Qt::Key_Return); // the default button
  });
  // One Down from -1 selects index 0, "Polska", whose area number is 1.
  EXPECT_EQ(okno.WybierzObszar({{"Polska", 1}, {"Okupacja niemiecka", 8}}), 1);
}

// Anuluj and Escape both give -1, even when an entry is selected.
TEST(FormWyborStrefy, AnulowanieDajeMinusJeden) {
  TFormWyborStrefy okno;
  GdyOtwarte<TFormWyborStrefy>([](TFormWyborStrefy* o) {
    // Centred on the screen (give or take the window frame).
    const QPoint odSrodka = o->geometry().center() - o->screen()->availableGeometry().center();
    // The window centre may be at most 10 px (Manhattan distance) from the centre of the screen's
    // available area.
    EXPECT_LE(odSrodka.manhattanLength(), 10);
    QTest::keyClick(o->ComboBoxStrefy, Qt::Key_Down);
    Kliknij(o->ButtonAnuluj);
  });
  EXPECT_EQ(okno.WybierzObszar(Wrzesien39), -1);
  // Escape rejects the dialog.
  GdyOtwarte<TFormWyborStrefy>([](TFormWyborStrefy* o) { QTest::keyClick(o, Qt::Key_Escape); });
  EXPECT_EQ(okno.WybierzObszar(Wrzesien39), -1);
}

// Enter on a focused "Anuluj" cancels (keyboard and keypad Enter); on a
// focused "OK" or in the list it confirms.
TEST(FormWyborStrefy, EnterNaAnulujAnuluje) {
  TFormWyborStrefy okno;
  // Qt::Key_Return is the main keyboard key and Qt::Key_Enter the keypad one; both must cancel.
  for (const Qt::Key klawisz : {Qt::Key_Return, Qt::Key_Enter}) {
    GdyOtwarte<TFormWyborStrefy>([klawisz](TFormWyborStrefy* o) {
      QTest::keyClick(o->ComboBoxStrefy, Qt::Key_Down);
      // Focus is moved so the key reaches Anuluj rather than the default OK.
      o->ButtonAnuluj->setFocus();
      QTest::keyClick(o->ButtonAnuluj, klawisz);
    });
    // The key code is printed on failure, so it shows which of the two keys failed.
    EXPECT_EQ(okno.WybierzObszar(Wrzesien39), -1) << klawisz;
  }
  GdyOtwarte<TFormWyborStrefy>([](TFormWyborStrefy* o) {
    QTest::keyClick(o->ComboBoxStrefy, Qt::Key_Down);
    o->ButtonOK->setFocus();
    QTest::keyClick(o->ButtonOK, Qt::Key_Return);
  });
  // Confirmed with the first entry selected, whose area number is 1.
  EXPECT_EQ(okno.WybierzObszar(Wrzesien39), 1);
}

TEST(FormPrzesGMT, WygladOkna) {
  TFormPrzesGMT okno;
  EXPECT_EQ(okno.windowTitle(), QStringLiteral("Przesunięcie GMT"));
  EXPECT_EQ(okno.size(), QSize(283, 171));
  EXPECT_EQ(okno.font().pointSize(), 8);
  EXPECT_EQ(okno.Label2->text(), QStringLiteral("Podaj przesunięcie względem czasu GMT"));
  EXPECT_EQ(okno.Label1->text(), QStringLiteral("dla miejsca i momentu urodzenia osoby:"));
  EXPECT_EQ(okno.Label3->text(), QStringLiteral("Typowe przesunięcia GMT w Polsce:"));
  EXPECT_EQ(okno.Label4->text(), QStringLiteral("+1: czas środkowoeuropejski"));
  EXPECT_EQ(okno.Label5->text(), QStringLiteral("+2: czas wschodnioeuropejski"));
  EXPECT_EQ(okno.EditPrzes->geometry().topLeft(), QPoint(216, 32));
  EXPECT_EQ(okno.EditPrzes->width(), 41);
  // Six characters are enough for a text such as "+12:59".
  EXPECT_EQ(okno.EditPrzes->maxLength(), 6);
  EXPECT_TRUE(okno.ButtonOK->isDefault());
  EXPECT_EQ(okno.ButtonAnuluj->text(), QStringLiteral("Anuluj"));
}

// Each row types into the edit and presses OK, then checks either the minutes returned or the
// message shown. A rejected row then ends the call with Anuluj.
TEST(FormPrzesGMT, WpisywanieIZamykanie) {
  struct {
    const char* wpisane;        // nullptr: keep the preset "+1"
    const char* widoczne;       // what the edit shows after typing
    std::string_view komunikat; // empty: accepted
    std::int32_t minuty;
  } przypadki[] = {
      {nullptr, "+1", {}, 60},
      {"2", "2", {}, 120},
      {"1,5", "1,5", {}, 90},
      {"-12", "-12", {}, -720},
      {"13", "13", {}, 780},
      {"13,5", "13,5", KomunikatPozaZakresem, 0},
      {"+", "+", KomunikatNieLiczba, 0},
      {"1,2,3", "1,2,3", KomunikatNieLiczba, 0},
      {"", "", KomunikatPodajPrzesuniecie, 0},
      {"1.5", "15", KomunikatPozaZakresem, 0}, // the period never reaches the edit
      {"2ąa e.", "2", {}, 120},
  };
  // One dialog serves all rows, and each call is expected to show the preset again.
  TFormPrzesGMT okno;
  for (const auto& p : przypadki) {
    // Rows are labelled by their typed text, or by "(+1)" for the row that keeps the preset.
    SCOPED_TRACE(p.wpisane ? p.wpisane : "(+1)");
    QString komunikat;
    bool otwarteMimoOK = false;
    GdyOtwarte<TFormPrzesGMT>([&](TFormPrzesGMT* o) {
      EXPECT_EQ(o->EditPrzes->text(), QStringLiteral("+1"));
      if (p.wpisane) {
        // End and two Backspaces erase exactly the two characters of "+1"; a longer preset would
        // leave characters in front of the typed text.
        QTest::keyClick(o->EditPrzes, Qt::Key_End);
        QTest::keyClick(o->EditPrzes, Qt::Key_Backspace);
        QTest::keyClick(o->EditPrzes, Qt::Key_Backspace);
        Wpisz(o->EditPrzes, QString::fromUtf8(p.wpisane));
      }
      EXPECT_EQ(o->EditPrzes->text(), QString::fromUtf8(p.widoczne));
      // The box is watched for only when a message is expected.
      if (!p.komunikat.empty())
        ZamknijKomunikat(komunikat);
      Kliknij(o->ButtonOK);
      // Still visible after OK means the text was rejected.
      otwarteMimoOK = o->isVisible();
      if (otwarteMimoOK) {
        // After a rejection, focus goes back to the edit.
        EXPECT_EQ(o->focusWidget(), o->EditPrzes);
        Kliknij(o->ButtonAnuluj);
      }
    });
    // Blocks in the dialog's modal loop while the callback above runs.
    const TPodanePrzesuniecie wynik = okno.PodajPrzesuniecie();
    if (p.komunikat.empty()) {
      EXPECT_FALSE(otwarteMimoOK);
      EXPECT_FALSE(wynik.Anulowane);
      // For example, "1,5" gives 1.5 × 60 = 90 minutes.
      EXPECT_EQ(wynik.Minuty, p.minuty);
    } else {
      EXPECT_TRUE(otwarteMimoOK);
      // "1.5" reaches OK as "15", and 15 hours is outside the accepted range of -12 to 13.
      EXPECT_EQ(komunikat, Q(p.komunikat));
      // A rejected text followed by Anuluj is a cancellation with 0 minutes.
      EXPECT_TRUE(wynik.Anulowane);
      EXPECT_EQ(wynik.Minuty, 0);
    }
  }
}

// Escape cancels without checking the text: "+" alone would bring a message on OK, but no box is
// watched for here.
TEST(FormPrzesGMT, AnulowanieBezSprawdzania) {
  TFormPrzesGMT okno;
  GdyOtwarte<TFormPrzesGMT>([](TFormPrzesGMT* o) {
    // Selecting everything first makes the typed "+" replace the preset.
    o->EditPrzes->selectAll();
    Wpisz(o->EditPrzes, QStringLiteral("+"));
    QTest::keyClick(o, Qt::Key_Escape);
  });
  const TPodanePrzesuniecie wynik = okno.PodajPrzesuniecie();
  EXPECT_TRUE(wynik.Anulowane);
  EXPECT_EQ(wynik.Minuty, 0);
}

TEST(FormPrzesGMT, EnterNaAnulujAnuluje) {
  TFormPrzesGMT okno;
  for (const Qt::Key klawisz : {Qt::Key_Return, Qt::Key_Enter}) {
    GdyOtwarte<TFormPrzesGMT>([klawisz](TFormPrzesGMT* o) {
      // Focus is moved so the key reaches Anuluj rather than the default OK.
      o->ButtonAnuluj->setFocus();
      QTest::keyClick(o->ButtonAnuluj, klawisz);
    });
    EXPECT_TRUE(okno.PodajPrzesuniecie().Anulowane) << klawisz;
  }
  // In the edit Enter still confirms the preset "+1".
  GdyOtwarte<TFormPrzesGMT>(
      [](TFormPrzesGMT* o) { QTest::keyClick(o->EditPrzes, Qt::Key_Return); });
  const TPodanePrzesuniecie wynik = okno.PodajPrzesuniecie();
  EXPECT_FALSE(wynik.Anulowane);
  // The preset "+1" is 60 minutes.
  EXPECT_EQ(wynik.Minuty, 60);
}

// The rules asking through the real dialogs.
TEST(DialogiOkienkowe, RegulyPytajaPrzezOkna) {
  TFormWyborStrefy wybor;
  TFormPrzesGMT przes;
  TFormPodwojnaGodzina podwojna;
  // The three forms are declared before dialogi in the same scope, so they outlive it.
  const TDialogiStref dialogi = DialogiOkienkowe(wybor, przes, podwojna);

  // 1890, Austrian partition: no rule yet, so the offset is asked for.
  GdyOtwarte<TFormWyborStrefy>([](TFormWyborStrefy* o) {
    // Six areas are offered here, the same partition list the rules' own tests expect.
    EXPECT_EQ(o->ComboBoxStrefy->count(), 6);
    QTest::keyClick(o->ComboBoxStrefy, Qt::Key_Down);
    EXPECT_EQ(o->ComboBoxStrefy->currentText(), QStringLiteral("Zabór austriacki"));
    // Armed while the area dialog is still up; each poll misses until the offset dialog is the
    // topmost modal window.
    GdyOtwarte<TFormPrzesGMT>([](TFormPrzesGMT* p) {
      p->EditPrzes->selectAll();
      // "1,25" is 1.25 hours, which is 75 minutes.
      Wpisz(p->EditPrzes, QStringLiteral("1,25"));
      QTest::keyClick(p->EditPrzes, Qt::Key_Return);
    });
    // Confirming the area lets the rules go on to ask for the offset.
    Kliknij(o->ButtonOK);
  });
  const auto wynik = UstalPrzesuniecieGMT(obliczenia::ZakodujDateCzas({1890, 1, 1}), dialogi);
  ASSERT_TRUE(wynik);
  EXPECT_EQ(*wynik, 75);

  // A skipped hour comes back as a failure; the window shows its text.
  const auto pominieta =
      UstalPrzesuniecieGMT(obliczenia::ZakodujDateCzas({2004, 3, 28}, {2, 30}), dialogi);
  // No watcher is armed, because the skipped hour fails without opening any dialog.
  ASSERT_FALSE(pominieta);
  QString komunikat;
  // Armed before PokazBlad, which shows the box modally.
  ZamknijKomunikat(komunikat);
  // True means a box was shown; for a cancellation, below, it returns false.
  EXPECT_TRUE(podstawa::PokazBlad(nullptr, pominieta.Blad()));
  EXPECT_EQ(komunikat, Q(KomunikatPominietaGodzina));
}

// The hour that came twice, answered both ways and cancelled in the real dialog.
TEST(DialogiOkienkowe, PodwojnaGodzinaPrzezOkno) {
  TFormWyborStrefy wybor;
  TFormPrzesGMT przes;
  TFormPodwojnaGodzina podwojna;
  const TDialogiStref dialogi = DialogiOkienkowe(wybor, przes, podwojna);
  // The hour at this moment came twice, so every pass asks the double-hour question.
  const TDataCzas moment = obliczenia::ZakodujDateCzas({1983, 9, 25}, {1, 30});
  enum TOdpowiedz { OKBezZmian, Zimowy, StrzalkaILetni, Anuluj, Esc };
  struct {
    TOdpowiedz odpowiedz;
    std::optional<std::int32_t> minuty; // nothing: cancelled
  } przypadki[] = {
      {OKBezZmian, 120}, {Zimowy, 60}, {StrzalkaILetni, 120}, {Anuluj, {}}, {Esc, {}},
  };
  for (const auto& p : przypadki) {
    // The answer is printed as its enum value.
    SCOPED_TRACE(static_cast<int>(p.odpowiedz));
    GdyOtwarte<TFormPodwojnaGodzina>([&](TFormPodwojnaGodzina* o) {
      EXPECT_EQ(o->windowTitle(), QStringLiteral("Podwójna godzina"));
      EXPECT_EQ(
          o->LabelPytanie->text(),
          QStringLiteral("Ta godzina wystąpiła dwa razy: czas letni (+2:00) czy zimowy (+1:00)?"));
      EXPECT_EQ(o->RadioLetni->text(), QStringLiteral("czas letni (+2:00)"));
      EXPECT_EQ(o->RadioZimowy->text(), QStringLiteral("czas zimowy (+1:00)"));
      // The rules' own choice is preselected and has the focus.
      EXPECT_TRUE(o->RadioLetni->isChecked());
      EXPECT_EQ(o->focusWidget(), o->RadioLetni);
      switch (p.odpowiedz) {
      case OKBezZmian:
        // Return on the dialog presses the default OK and keeps the preselected summer time, 120.
        QTest::keyClick(o, Qt::Key_Return);
        break;
      case Zimowy:
        // A mouse click on the winter button, then OK, gives 60.
        QTest::mouseClick(o->RadioZimowy, Qt::LeftButton);
        Kliknij(o->ButtonOK);
        break;
      case StrzalkaILetni:
        // Arrow keys move the check within the radio group. Down checks winter and Up checks
        // summer again, so the result is 120.
        QTest::keyClick(o->RadioLetni, Qt::Key_Down);
        EXPECT_TRUE(o->RadioZimowy->isChecked());
        QTest::keyClick(o->RadioZimowy, Qt::Key_Up);
        Kliknij(o->ButtonOK);
        break;
      case Anuluj:
        // Anuluj cancels even after the choice was changed.
        QTest::mouseClick(o->RadioZimowy, Qt::LeftButton);
        Kliknij(o->ButtonAnuluj);
        break;
      case Esc:
        QTest::keyClick(o, Qt::Key_Escape);
        break;
      }
    });
    // An empty expected value means the rules must report a cancellation.
    SprawdzPrzesuniecie(UstalPrzesuniecieGMT(moment, dialogi), p.minuty);
  }
}

// Only the message is shown; the field name in the error's third member ("Czas" in the first row)
// is left out.
TEST(DialogiOkienkowe, TekstBleduDlaOkna) {
  using kosmotyp::TRodzajBledu;
  struct {
    kosmotyp::TBlad blad;
    const char* tekst;
  } przypadki[] = {
      {{TRodzajBledu::BledneDane, "Podana godzina nie istnieje.", "Czas"},
       "Podana godzina nie istnieje."},
      {{TRodzajBledu::BazaZajeta, "Baza danych jest zablokowana.", ""},
       "Baza danych jest zablokowana."},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(podstawa::TekstBleduOkna(p.blad), Q(p.tekst)) << p.tekst;
  // A cancelled question needs no message box.
  EXPECT_FALSE(podstawa::PokazBlad(nullptr, {TRodzajBledu::Anulowano, "Nie podano.", ""}));
}

// The dialogs are laid out for "Tahoma" 8 pt with its own widths: the bundled
// font must be the one drawn, with every Polish letter in it.
TEST(CzcionkaOkien, TahomaZPolskimiLiterami) {
  TFormPrzesGMT okno;
  const QFontInfo info(okno.font());
  EXPECT_EQ(info.family(), QStringLiteral("Tahoma"));
  EXPECT_EQ(info.pixelSize(), 11); // 8 pt at 96 dpi
  const QFontMetrics fm(okno.font());
  // Each letter, in lower and upper case, must have a glyph in the font itself rather than in a
  // fallback.
  for (const QChar z : QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"))
    EXPECT_TRUE(fm.inFont(z)) << QString(z).toStdString();
  // The bold variant must also resolve to Tahoma and actually be bold.
  QFont pogrubiona = okno.font();
  pogrubiona.setBold(true);
  EXPECT_EQ(QFontInfo(pogrubiona).family(), QStringLiteral("Tahoma"));
  EXPECT_TRUE(QFontInfo(pogrubiona).bold());
}

TEST(CzcionkaOkien, TekstyMieszczaSieWKontrolkach) {
  TFormWyborStrefy wybor;
  // Every area name the list can ever hold.
  for (int n = 1; n <= LiczbaStref; ++n)
    wybor.ComboBoxStrefy->addItem(Q(Strefy(n).Nazwa));
  // Shown before the check, so it measures the window as displayed.
  wybor.show();
  const auto bledyWyboru = testy_okien::TekstyNieMieszczaceSie(wybor);
  EXPECT_TRUE(bledyWyboru.empty()) << testy_okien::Opis(bledyWyboru);

  TFormPrzesGMT przes;
  przes.show();
  const auto bledyPrzes = testy_okien::TekstyNieMieszczaceSie(przes);
  EXPECT_TRUE(bledyPrzes.empty()) << testy_okien::Opis(bledyPrzes);

  // The longest question: two offsets with minutes, before and after a change.
  TFormPodwojnaGodzina podwojna;
  // -570 and -630 minutes are -9:30 and -10:30, each with a sign, two hour digits and minutes.
  // False picks the "sprzed zmiany … po zmianie" wording, which is longer than the summer/winter
  // one.
  const TPodwojnaGodzina najdluzsza{-570, -630, -570, false};
  podwojna.LabelPytanie->setText(Q(PytanieOPodwojnaGodzine(najdluzsza)));
  podwojna.RadioLetni->setText(Q(NazwaPrzesunieciaGodziny(najdluzsza, true)));
  podwojna.RadioZimowy->setText(Q(NazwaPrzesunieciaGodziny(najdluzsza, false)));
  podwojna.show();
  // The question wraps onto the lines its label has.
  EXPECT_LE(podwojna.LabelPytanie->heightForWidth(podwojna.LabelPytanie->width()),
            podwojna.LabelPytanie->height());
  const auto bledyPodwojnej = testy_okien::TekstyNieMieszczaceSie(podwojna);
  EXPECT_TRUE(bledyPodwojnej.empty()) << testy_okien::Opis(bledyPodwojnej);

  // KOSMOTYP_ZRZUTY=folder keeps pictures of both dialogs to look at.
  if (const QString zrzuty = qEnvironmentVariable("KOSMOTYP_ZRZUTY"); !zrzuty.isEmpty()) {
    // Index 3 is area 4, "Zabór rosyjski (Królestwo Kongresowe)", because the names were added
    // starting from area 1.
    wybor.ComboBoxStrefy->setCurrentIndex(3);
    wybor.grab().save(zrzuty + QStringLiteral("/wybor_strefy.png"));
    przes.grab().save(zrzuty + QStringLiteral("/przes_gmt.png"));
  }
}

// The check itself catches a label cut by the window edge, a label under an
// edit and a list item wider than its drop-down.
TEST(CzcionkaOkien, SprawdzenieWykrywaZaWaskieKontrolki) {
  QWidget okno;
  // A 120 × 80 window, built so that each of the three problems occurs.
  okno.setFixedSize(120, 80);
  auto* etykieta = new QLabel(QStringLiteral("Bardzo długi tekst etykiety okna"), &okno);
  etykieta->move(10, 10);
  // adjustSize makes the label as wide as its text, well past the window's right edge.
  etykieta->adjustSize();
  auto* pole = new QLineEdit(&okno);
  // The edit starts at x 60, on top of the label that begins at x 10.
  pole->setGeometry(60, 8, 40, 21);
  auto* lista = new QComboBox(&okno);
  // A drop-down 60 px wide that holds a much longer item.
  lista->setGeometry(10, 40, 60, 21);
  lista->addItem(QStringLiteral("Zabór rosyjski (Królestwo Kongresowe)"));
  okno.show();
  const auto bledy = testy_okien::TekstyNieMieszczaceSie(okno);
  // True when any reported problem carries the given reason text.
  const auto jest = [&](const QString& powod) {
    return std::any_of(bledy.begin(), bledy.end(),
                       [&](const testy_okien::TNiemieszczacySie& b) { return b.Powod == powod; });
  };
  EXPECT_TRUE(jest(QStringLiteral("wystaje poza okno"))) << testy_okien::Opis(bledy);
  EXPECT_TRUE(jest(QStringLiteral("tekst pod sąsiadem"))) << testy_okien::Opis(bledy);
  EXPECT_TRUE(jest(QStringLiteral("pozycja listy rozwijanej"))) << testy_okien::Opis(bledy);
}

} // namespace
