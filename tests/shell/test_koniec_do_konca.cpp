// The program end to end under a real X server, driven as a user drives it:
// the start menu comes up; a new person born in Kraków is typed in and the
// zone rules settle the offset; OK on the list opens the natal chart; the
// Sun's glyph shows its hint under the mouse; the chart prints to a PDF file
// chosen in the print dialog; the interpretation is saved through the file
// dialog; a second person is added from the comparison list and the
// comparison opens; the program closes, starts again and lists both persons.
#include "form_osoba.h"
#include "form_osoby.h"
#include "menu.h"
#include "okna_kartoteki.h"
#include "okna_wydruku.h"
#include "okno_glowne.h"
#include "okno_podpowiedzi.h"
#include "okno_wykresu_porown.h"
#include "okno_wykresu_urodz.h"
#include "program.h"
#include "punkt_w_widoku.h"
#include "scenariusz.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace powloka;
using namespace powloka::testy;
namespace ok = kartoteka;

namespace {

struct TNowaOsoba {
  QString Nazwisko, Imie, Miejsce, Data, Czas, Przesuniecie;
};

// The person editor as a user fills it: surname, first name, the Polish
// place typed into its list, date and time typed into their masks; leaving
// the time field settles the offset by the zone rules, OK saves.
void DopiszOsobe(TScenariusz& s, const TNowaOsoba& o) {
  s.Krok(
      "the person editor with its places",
      [] {
        auto* e = TScenariusz::Widoczne<ok::TFormOsoba>();
        return e && e->DBLookupComboBoxMiejsce->count() > 0;
      },
      [o] {
        auto* e = TScenariusz::Widoczne<ok::TFormOsoba>();
        TScenariusz::Pisz(e->EditNazwisko, o.Nazwisko);
        TScenariusz::Pisz(e->EditImie, o.Imie);
        EXPECT_TRUE(e->RadioButtonPolska->isChecked());
        // Type-to-find in the list starts afresh after a pause, as it does
        // between one person's typing and the next.
        QTest::qWait(QApplication::keyboardInputInterval() + 100);
        TScenariusz::Pisz(e->DBLookupComboBoxMiejsce, o.Miejsce);
        EXPECT_EQ(e->DBLookupComboBoxMiejsce->currentText(), o.Miejsce);
        TScenariusz::PiszOdPoczatku(e->DBEditData, o.Data);
        TScenariusz::PiszOdPoczatku(e->DBEditCzas, o.Czas);
        // Leaving the time settles the offset; the user reads it, then OK saves.
        QTest::keyClick(e->DBEditCzas, Qt::Key_Tab);
      });
  s.Krok(
      "the offset settled by the zone rules",
      [] {
        auto* e = TScenariusz::Widoczne<ok::TFormOsoba>();
        return e && !e->EditPrzesGMT->text().isEmpty();
      },
      [o] {
        auto* e = TScenariusz::Widoczne<ok::TFormOsoba>();
        EXPECT_EQ(e->EditPrzesGMT->text(), o.Przesuniecie);
        TScenariusz::Kliknij(e->ButtonOK);
      });
}

// The list's first column as the user reads it: surname and first name.
QStringList Wiersze(const ok::TListaOsob& lista) {
  QStringList wiersze;
  auto* model = lista.Panel->Siatka->model();
  for (int w = 0; w < model->rowCount(); ++w)
    wiersze << model->index(w, 0).data().toString();
  return wiersze;
}

void KliknijWiersz(ok::TListaOsob* lista, int wiersz, Qt::KeyboardModifiers klawisze = {}) {
  auto* siatka = lista->Panel->Siatka;
  const QRect r = siatka->visualRect(siatka->model()->index(wiersz, 0));
  TScenariusz::Kliknij(siatka->viewport(), klawisze, r.center());
}

TUstawieniaProgramu Ustawienia(const QTemporaryDir& tmp) {
  return {.KatalogDanych = tmp.filePath("dane"),
          .FolderProgramu = tmp.path(),
          .FolderKopiiPomocy = tmp.filePath("pomoc")};
}

} // namespace

TEST(KoniecDoKonca, NewPersonsChartsPrintInterpretationComparisonAndRestart) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under an X server";
  QTemporaryDir tmp;
  const QString pdf = tmp.filePath("wykres.pdf");
  const QString txt = tmp.filePath("interpretacja.txt");
  QString podpowiedz;
  int menuPokazane = 0;

  auto program = std::make_unique<TProgram>(Ustawienia(tmp));
  ASSERT_TRUE(program->Otworz().Ok());
  TScenariusz s;

  // The start menu comes up over the main window.
  s.Gdy<TFormMenu>("the start menu at start-up", [&](TFormMenu* m) {
    ++menuPokazane;
    TScenariusz::Kliknij(m->ButtonNowaOsoba);
  });
  DopiszOsobe(s, {"Przykładowa", "Anna", "Kraków", "19800517", "1425", "+2:00"});
  // Back on the natal list with the new person current: OK opens the chart.
  s.Krok(
      "the natal list with the new person",
      [&] {
        auto* l = TScenariusz::Widoczne<ok::TFormOsobyUrodz>();
        return l && !TScenariusz::Widoczne<ok::TFormOsoba>() && l->Biezaca();
      },
      [&] {
        auto* l = TScenariusz::Widoczne<ok::TFormOsobyUrodz>();
        EXPECT_EQ(l->Biezaca()->Osoba.Nazwisko, "Przykładowa");
        EXPECT_EQ(l->Biezaca()->Osoba.PrzesGMT, 120);
        TScenariusz::Kliknij(l->ButtonOK);
      });

  // The natal chart: the Sun's glyph on the wheel hovered until its hint
  // shows, as a user keeps the pointer there. Under a real window manager
  // the window is made active first, as the user's click on it would (a
  // window manager need not activate a window that synthetic clicks opened),
  // and the real pointer goes there too: the hint hides in an inactive
  // window, when the window moves and when the pointer leaves the drawing.
  s.Gdy<okna::TFormWykresUrodz>("the natal chart window", [&](okna::TFormWykresUrodz* w) {
    EXPECT_FALSE(program->Menu()->isVisible()) << "a chart closes the start menu";
    w->raise();
    w->activateWindow();
  });
  int ruchy = 0;
  const auto najedzNaSlonce = [&] {
    auto* w = program->WykresUrodz();
    if (!w->isActiveWindow()) {
      w->activateWindow();
      return false;
    }
    if (w->Podpowiedz()->isVisible())
      return true;
    auto* kolo = w->findChild<QWidget*>("ImageWykresKolowy");
    const auto& r = w->ProstokatySymboli()[1];
    // A pixel to and fro: a move to where the pointer already is is no move.
    const QPoint slonce(qRound(static_cast<double>((r.X1 + r.X2) / 2) * kolo->width()) +
                            ruchy++ % 2,
                        qRound(static_cast<double>((r.Y1 + r.Y2) / 2) * kolo->height()));
    // On a small or magnified screen the window scrolls: the user brings
    // the glyph into view first.
    testy_okien::PrzewinDoPunktu(*kolo, slonce);
    QCursor::setPos(kolo->mapToGlobal(slonce));
    QTest::mouseMove(kolo, slonce);
    return false;
  };
  s.Krok("the hint under the mouse", najedzNaSlonce, [&] {
    auto* w = program->WykresUrodz();
    podpowiedz = w->Podpowiedz()->text();
    TScenariusz::Kliknij(w->findChild<QPushButton*>("ButtonDrukujWykres"));
  });
  // The print dialog: to a PDF file whose name the user types.
  s.Gdy<wydruki::TFormUstawieniaWydruku>("the print dialog", [&](QDialog* d) {
    QTest::mouseClick(d->findChild<QRadioButton*>("RadioPlik"), Qt::LeftButton);
    auto* plik = d->findChild<QLineEdit*>("EditPlik");
    plik->clear();
    TScenariusz::Pisz(plik, pdf);
    TScenariusz::Kliknij(d->findChild<QPushButton*>("ButtonOK"));
  });
  // The window says where the file went.
  s.Gdy<QMessageBox>("the note where the PDF went", [&](QMessageBox* m) {
    EXPECT_TRUE(m->text().contains(QFileInfo(pdf).fileName())) << m->text().toStdString();
    EXPECT_EQ(m->parentWidget(), program->WykresUrodz()) << "over the chart window";
    m->accept();
  });
  s.Krok(
      "the PDF written",
      [&] {
        return QFile::exists(pdf) && !TScenariusz::Widoczne<wydruki::TFormUstawieniaWydruku>() &&
               !TScenariusz::Widoczne<wydruki::TFormStatusWydruku>();
      },
      [&] {
        TScenariusz::Kliknij(
            program->WykresUrodz()->findChild<QPushButton*>("ButtonZapiszInterpretacje"));
      });
  s.Gdy<QFileDialog>("the save dialog of the interpretation", [&](QFileDialog* d) {
    auto* nazwa = d->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(nazwa, nullptr);
    nazwa->clear();
    TScenariusz::Pisz(nazwa, txt);
  });
  // The completion list that typing opened goes away, then "Zapisz".
  s.Krok(
      "the file name typed",
      [] {
        auto* d = TScenariusz::Widoczne<QFileDialog>();
        auto* nazwa = d ? d->findChild<QLineEdit*>("fileNameEdit") : nullptr;
        if (!nazwa || nazwa->text() != QFileInfo(nazwa->text()).filePath())
          return false;
        if (nazwa->completer() && nazwa->completer()->popup()->isVisible()) {
          nazwa->completer()->popup()->hide();
          return false;
        }
        return true;
      },
      [] {
        auto* d = TScenariusz::Widoczne<QFileDialog>();
        auto* nazwa = d->findChild<QLineEdit*>("fileNameEdit");
        QTest::keyClick(nazwa, Qt::Key_Return);
        TScenariusz::Kliknij(
            d->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save));
      });
  s.Gdy<QMessageBox>("the note where the interpretation went", [&](QMessageBox* m) {
    EXPECT_TRUE(m->text().contains(QFileInfo(txt).fileName())) << m->text().toStdString();
    m->accept();
  });
  s.Krok(
      "the interpretation saved",
      [&] { return QFile::exists(txt) && !TScenariusz::Widoczne<QMessageBox>(); },
      [&] {
        TScenariusz::Kliknij(program->WykresUrodz()->findChild<QPushButton*>("ButtonZamknij"));
      });

  // Closing the chart brings the start menu back: on to the comparison,
  // adding the second person from its list.
  s.Gdy<TFormMenu>("the start menu after the natal chart", [&](TFormMenu* m) {
    ++menuPokazane;
    TScenariusz::Kliknij(m->ButtonPorownawczy);
  });
  s.Gdy<ok::TFormOsobyPorown>(
      "the comparison list", [](ok::TFormOsobyPorown* l) { TScenariusz::Kliknij(l->ButtonDodaj); });
  DopiszOsobe(s, {"Przykładowy", "Tomasz", "Warszawa", "19780211", "0640", "+1:00"});
  s.Krok(
      "both persons on the comparison list",
      [] {
        auto* l = TScenariusz::Widoczne<ok::TFormOsobyPorown>();
        return l && !TScenariusz::Widoczne<ok::TFormOsoba>() && Wiersze(*l).size() == 2;
      },
      [] {
        auto* l = TScenariusz::Widoczne<ok::TFormOsobyPorown>();
        // Anna first (person 1), then Tomasz with Ctrl.
        const QStringList w = Wiersze(*l);
        KliknijWiersz(l, w.indexOf("Przykładowa Anna"));
        KliknijWiersz(l, w.indexOf("Przykładowy Tomasz"), Qt::ControlModifier);
        TScenariusz::Kliknij(l->ButtonPorownawczy);
      });
  s.Gdy<okna::TFormWykresPorown>("the comparison chart window", [&](okna::TFormWykresPorown* w) {
    const QString osoba1 = w->findChild<QLabel*>("LabelNazwa")->text();
    const QString osoba2 = w->findChild<QLabel*>("LabelNazwa2")->text();
    EXPECT_TRUE(osoba1.contains("Anna Przykładowa")) << osoba1.toStdString();
    EXPECT_TRUE(osoba2.contains("Tomasz Przykładowy")) << osoba2.toStdString();
    TScenariusz::Kliknij(w->findChild<QPushButton*>("ButtonZamknij"));
  });
  s.Gdy<TFormMenu>("the start menu after the comparison", [&](TFormMenu* m) {
    ++menuPokazane;
    TScenariusz::Kliknij(m->ButtonZamknij);
  });
  // "Zamknij" leaves the main window with its menu: the user closes it.
  s.Krok(
      "the main window alone",
      [&] { return !QApplication::activeModalWidget() && !program->Menu()->isVisible(); },
      [&] { program->OknoGlowne()->close(); });

  program->Pokaz();
  s.Uruchom();
  ASSERT_EQ(s.Wykonane(), 21u);
  EXPECT_EQ(menuPokazane, 3);
  EXPECT_TRUE(podpowiedz.contains(QStringLiteral("SŁOŃCE"))) << podpowiedz.toStdString();
  QFile plik(pdf);
  ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
  EXPECT_EQ(plik.read(5), "%PDF-");
  EXPECT_GT(plik.size(), 10000);
  QProcess tekstPdf;
  tekstPdf.start("pdftotext", {pdf, "-"});
  ASSERT_TRUE(tekstPdf.waitForFinished(30000));
  EXPECT_TRUE(QString::fromUtf8(tekstPdf.readAllStandardOutput()).contains("Anna Przykładowa"));
  EXPECT_GT(QFile(txt).size(), 2000);

  // The next run on the same data folder finds both persons.
  program.reset();
  program = std::make_unique<TProgram>(Ustawienia(tmp));
  ASSERT_TRUE(program->Otworz().Ok());
  QStringList poRestarcie;
  TScenariusz p;
  p.Gdy<TFormMenu>("the start menu after the restart",
                   [](TFormMenu* m) { TScenariusz::Kliknij(m->ButtonWpisanaOsoba); });
  p.Gdy<ok::TFormOsobyUrodz>("the natal list after the restart", [&](ok::TFormOsobyUrodz* l) {
    poRestarcie = Wiersze(*l);
    TScenariusz::Kliknij(l->ButtonAnuluj);
  });
  p.Gdy<TFormMenu>("the start menu again",
                   [](TFormMenu* m) { TScenariusz::Kliknij(m->ButtonZamknij); });
  program->Pokaz();
  p.Uruchom();
  EXPECT_EQ(poRestarcie.join(" | ").toStdString(), "Przykładowa Anna | Przykładowy Tomasz");
}
